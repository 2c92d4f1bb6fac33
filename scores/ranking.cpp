/*
 * Keeps an index of the score table by date code, level and flags, and builds the panel's ranking
 * from it. CurrentIndex rebuilds the index when the table's change count differs from the one it
 * last saw, so RecordsOf needs no scan of an unchanged table. RankScores fills HighTable and has
 * to run before DrawRanking, which reads the slots and sets drawscore and HoldMe.
 */
#include "scores/ranking.h"

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <unordered_set>

#include "framework/assets.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/fontslots.h"
#include "framework/textutil.h"
#include "platform/platform.h"
#include "scores/panel.h"

bool ScoreMatches(const Scores& r, int mode, int level, int flags) {
    return r.GameMode == mode && r.Level == level && r.GameFlags == flags;
}

namespace {

struct Shown {
    int mode, level, flags;
    bool operator==(const Shown&) const = default;
};
// Keys with the same hash are still told apart by the comparison of all three fields. The casts
// through uint32_t keep a negative field from filling the upper bits.
struct ShownHash {
    size_t operator()(const Shown& k) const {
        return std::hash<uint64_t>{}((uint64_t(uint32_t(k.mode)) << 32) ^ (uint64_t(uint32_t(k.level)) << 12) ^
                                     uint32_t(k.flags));
    }
};
// Weak references: the index never keeps a record the table let go.
using Records = std::vector<std::weak_ptr<Scores>>;
struct Index {
    std::unordered_map<Shown, Records, ShownHash> of;
    // The largest value marks an index that has not been built yet.
    unsigned long long tableChanges = ~0ull;
};
Index g_index;

Index& CurrentIndex() {
    if (g_index.tableChanges != Highscores.Changes()) {
        g_index.of.clear();
        Highscores.ForEach([](const std::shared_ptr<Scores>& r) {
            g_index.of[{r->GameMode, r->Level, r->GameFlags}].push_back(r);
        });
        g_index.tableChanges = Highscores.Changes();
    }
    return g_index;
}

}  // namespace

std::vector<std::shared_ptr<Scores>> RecordsOf(int mode, int level, int flags) {
    std::vector<std::shared_ptr<Scores>> out;
    Index& index = CurrentIndex();
    auto it = index.of.find({mode, level, flags});
    if (it == index.of.end()) return out;
    out.reserve(it->second.size());
    // Locking gives the caller a share in each record, so it stays alive while the result is in
    // use; a record already freed is left out.
    for (const std::weak_ptr<Scores>& r : it->second)
        if (auto live = r.lock()) out.push_back(std::move(live));
    return out;
}

void RemoveRecords(int mode, int level, int flags, const std::vector<const Scores*>& gone) {
    if (gone.empty()) return;
    const std::unordered_set<const Scores*> set(gone.begin(), gone.end());
    // Tested before the removal, which may move the count. Only an index that matched the table
    // until now can be patched; one out of step is left for CurrentIndex to rebuild.
    const bool inStep = g_index.tableChanges == Highscores.Changes();
    Highscores.RemoveIf([&](const Scores& r) { return set.count(&r) != 0; });
    if (!inStep) return;
    auto it = g_index.of.find({mode, level, flags});
    if (it != g_index.of.end())
        std::erase_if(it->second, [&](const std::weak_ptr<Scores>& r) { return r.expired() || set.count(r.lock().get()) != 0; });
    // Taking over the new count spares the next call a full rebuild.
    g_index.tableChanges = Highscores.Changes();
}

int RankScores(int mode, int level, int flags) {
    for (int i = 1; i <= 25; ++i) HighTable[i].reset();
    int64_t best = 0;
    for (const std::shared_ptr<Scores>& r : RecordsOf(mode, level, flags)) {
        if (r->Score > best) best = r->Score;
        // The first slot with a lower score, else the first empty one.
        int p = 0;
        // The comparison is strict, so equal scores keep their table order: with 900, 700, 700 in
        // the slots, another 700 goes to slot 4, while an 800 goes to slot 2.
        for (int i = 1; i <= 25 && p == 0; ++i)
            if (HighTable[i] && HighTable[i]->Score < r->Score) p = i;
        for (int i = 1; i <= 25 && p == 0; ++i)
            if (!HighTable[i]) p = i;
        if (p == 0) continue;
        // Runs from the bottom up so that no slot is overwritten before it has been copied; a
        // record in slot 25 drops out.
        for (int i = 25; i > p; --i) HighTable[i] = HighTable[i - 1];
        HighTable[p] = r;
    }
    // The scaling divides by it: never below 1, never beyond 32 bits.
    if (best < 1) best = 1;
    if (best > INT_MAX) best = INT_MAX;
    return int(best);
}

namespace {
constexpr int kNameGap = 8;  // units between a ranking name and its score
}  // namespace

// Rows lie 17 units apart: for a baseline of 710, row 1 starts at 284 and row 3 at 318.
int RankRowTop(int baseline, int r) { return baseline - 426 + 17 * (r - 1); }

int DrawRanking(int slide) {
    const int B = JScrh - 10;
    SetImageFont(Font[FontMain16]);
    int filled = 0;
    for (int r = 1; r <= 16; ++r) {
        const std::shared_ptr<Scores> rec = HighTable[r];
        if (!rec) continue;
        ++filled;
        // A record the graph has already selected wins over a held row, whereas hovering a row
        // replaces either.
        if (HoldMe == 1000 + r && !drawscore) drawscore = rec;
        SetCol(255, 255, 255, 1);
        const int x = JScrw - 6 - slide;
        const int y = RankRowTop(B, r);
        if (Mousein(x, y, 320, 18)) {
            drawscore = rec;
            if (MouseDown(1)) HoldMe = 1000 + r;
        }
        // Padding with zeros gives scores of equal length: 4500 becomes 000000004500.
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
