/*
 * Draws the history graph from the records RecordsOf gives, from right to left, and finds the one
 * the pointer or the held column selects. The choice goes out through drawscore and HoldMe, while
 * fscroll shifts the columns sideways. RankScores must have filled HighTable before, because
 * InRanking reads it to decide which old records stay in the score table.
 */
#include "scores/graph.h"

#include <climits>
#include <cstdint>

#include "framework/assets.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/textutil.h"
#include "platform/platform.h"
#include "scores/panel.h"
#include "scores/ranking.h"

void DrawPanelBackdrop(int slide) {
    const int W = JScrw, B = JScrh - 10;
    ResetDraw();
    SetCol(0, 0, 0, 0.6f);
    DrawRect(float(W - 8 - slide), float(B - 422), 322, 422);
    SetCol(0, 0, 80, 1);
    DrawLine(float(W - 8 - slide), float(B - 150), float(W - 8), float(B - 150));
}

int GraphHeight(long long score, int best) {
    // Scores of an edited file may lie outside 0..2^31-1: the point stays
    // within the graph and the product within 64 bits.
    if (best < 1) best = 1;
    if (score < 0) score = 0;
    if (score > best) score = best;
    // With best 2000 a score of 500 gives 75000 / 2000 = 37, rounded down; a score equal to best
    // gives 150.
    return int(int64_t(score) * 150 / best);
}

namespace {

bool InRanking(const Scores* r) {
    for (int i = 1; i <= 25; ++i)
        if (HighTable[i].get() == r) return true;
    return false;
}

}  // namespace

int DrawHistoryGraph(int slide, int mode, int level, int flags, int best) {
    const int W = JScrw, B = JScrh - 10;
    // The selection starts empty. A held column claims it only while it is free, but a hovered
    // column takes it over without that test.
    drawscore.reset();
    int result = 0;
    int k = 0;
    int x = W + 306 - slide + fscroll;
    bool havePrev = false;
    int px = 0, py = 0;
    std::vector<const Scores*> pruned;
    for (const std::shared_ptr<Scores>& R : RecordsOf(mode, level, flags)) {
        if (R->Best[30] == 1) result = 1;
        if (k < INT_MAX) ++k;
        // Columns are held below 1000; 1000 + r names a ranking row.
        if (HoldMe < 1000 && k == HoldMe && !drawscore) drawscore = R;
        // From the 51st record on, a record outside the ranking is marked for removal. It can
        // still be drawn and selected in this call, since the removal waits until the loop has
        // ended.
        const bool prune = k > 50 && !InRanking(R.get());
        // Columns beyond the left edge are not drawn, but the loop runs on so that the
        // completed-day result and the pruning cover the remaining records too.
        if (x > W - 14 - slide) {
            const int v = GraphHeight(R->Score, best);
            const int y = B - v;
            SetCol(float(255 - v), 255, 80, 1);
            drawimg(CommonIconsF, x - 8, y - 8, 7, 1);
            SetCol(255, float(80 + v), 80, 1);
            if (havePrev) DrawLine(float(x), float(y), float(px), float(py));
            SetCol(0, 0, 0, 0.3f);
            DrawLine(float(x - 9), float(B - 150), float(x - 9), float(B - 1));
            px = x;
            py = y;
            havePrev = true;
            if (Mousein(x - 9, B - 150, 19, 150)) {
                drawscore = R;
                if (MouseDown(1)) HoldMe = k;
            }
            if (drawscore == R) {
                SetCol(255, 255, 255, 0.3f);
                DrawRect(float(x - 9), float(B - 150), 19, 150);
            }
            x -= 18;
        }
        if (prune) pruned.push_back(R.get());
    }
    // drawscore keeps a pruned record alive for the rest of the call.
    RemoveRecords(mode, level, flags, pruned);
    return result;
}

void ScrollGraph(int slide) {
    const int W = JScrw, B = JScrh - 10;
    // The limit is tested before the step. Starting from 0 in steps of 8, the offset goes from 992
    // to 1000 and stops there.
    if (Mousein(W - 12 - slide, B - 150, 32, 150) && fscroll < 1000) fscroll += 8;
    if (Mousein(W + 270 - slide, B - 150, 62, 150) && fscroll > 0) fscroll -= 8;
}
