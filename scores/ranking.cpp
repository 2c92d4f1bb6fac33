#include "scores/ranking.h"

#include <climits>

#include "framework/assets.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/textutil.h"
#include "platform/platform.h"
#include "scores/panel.h"

bool ScoreMatches(const Scores& r, int mode, int level, int flags) {
    return r.GameMode == mode && r.Level == level && r.GameFlags == flags;
}

int RankScores(int mode, int level, int flags) {
    for (int i = 1; i <= 25; ++i) HighTable[i].reset();
    int64_t best = 0;
    Highscores.ForEach([&](const std::shared_ptr<Scores>& r) {
        if (!ScoreMatches(*r, mode, level, flags)) return;
        if (r->Score > best) best = r->Score;
        // The first slot with a lower score, else the first empty one.
        int p = 0;
        for (int i = 1; i <= 25 && p == 0; ++i)
            if (HighTable[i] && HighTable[i]->Score < r->Score) p = i;
        for (int i = 1; i <= 25 && p == 0; ++i)
            if (!HighTable[i]) p = i;
        if (p == 0) return;
        for (int i = 25; i > p; --i) HighTable[i] = HighTable[i - 1];
        HighTable[p] = r;
    });
    // The scaling divides by it: never below 1, never beyond 32 bits.
    if (best < 1) best = 1;
    if (best > INT_MAX) best = INT_MAX;
    return int(best);
}

namespace {
constexpr int kNameGap = 8;  // units between a ranking name and its score
}  // namespace

int RankRowTop(int baseline, int r) { return baseline - 426 + 17 * (r - 1); }

int DrawRanking(int slide) {
    const int B = JScrh - 10;
    SetImageFont(Font[3]);
    int filled = 0;
    for (int r = 1; r <= 16; ++r) {
        const std::shared_ptr<Scores> rec = HighTable[r];
        if (!rec) continue;
        ++filled;
        if (HoldMe == 1000 + r && !drawscore) drawscore = rec;
        SetCol(255, 255, 255, 1);
        const int x = JScrw - 6 - slide;
        const int y = RankRowTop(B, r);
        if (Mousein(x, y, 320, 18)) {
            drawscore = rec;
            if (MouseDown(1)) HoldMe = 1000 + r;
        }
        const std::string score = Right("000000000000" + Str(rec->Score), 12);
        // The name keeps clear of its score: cut to the room left of it.
        Text(x, y, FitText(Left(rec->Name, 24), 320 - 6 - kNameGap - TextWidth(score)), 0, 0);
        Text(JScrw + 314 - slide, y, score, 2, 0);
        if (drawscore == rec) {
            SetCol(255, 255, 255, 0.3f);
            DrawRect(float(x), float(y), 320, 17);
        }
    }
    return filled;
}
