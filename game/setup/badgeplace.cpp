// The fourteen badges placed by distance from the start cell (slots 1..5
// and 8..16), each in a region of its own.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "game/badges.h"
#include "game/badgeslots.h"
#include "game/setup/levelgrid.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "platform/platform.h"
#include "world/cave.h"
#include "world/queries.h"

namespace {

constexpr int kMaxWant = 150;
constexpr int kMissesPerStep = 2000;
// Farthest two inner cells can lie apart: Int(Sqr(254^2 + 254^2)) = 359.
constexpr int kMaxDist = 360;

// The distances the search of a slot can ever accept: the band want - 2 ..
// want + 2 for every wanted distance it passes through (its entry up to
// 150, then entry - 10 up to 150, and round again). reach[d] for d 0..kMaxDist.
void ReachOf(int entry, bool reach[kMaxDist + 1]) {
    for (int d = 0; d <= kMaxDist; ++d) reach[d] = false;
    static bool seenWant[512];
    for (int i = 0; i < 512; ++i) seenWant[i] = false;
    int w = entry;
    for (;;) {
        const int slot = w + 256;
        if (slot < 0 || slot >= 512 || seenWant[slot]) break;
        seenWant[slot] = true;
        for (int d = w - 2; d <= w + 2; ++d)
            if (d >= 0 && d <= kMaxDist) reach[d] = true;
        ++w;
        if (w > kMaxWant) w = entry - 10;
    }
}

bool Taken(int label, int e) {
    for (int i = 1; i <= e; ++i)
        if (label == grip[i]) return true;
    return false;
}

// A slot whose search could not end: the empty cell of a free region whose
// distance is nearest to the slot's entry; with no free region left, the
// dirt cell nearest to that distance (not the exit's), where the box digs
// for it. Ties go to the first cell of the column-by-column scan.
bool FallbackBadgeCell(int px, int py, int entry, int e, int& bx, int& by) {
    auto offEntry = [&](int x, int y) {
        return static_cast<long>(std::abs(CellDistance(px, py, x, y) - entry));
    };
    if (BestCell(TileEmpty, [&](int x, int y) { return !Taken(PamAt(x, y), e); },
                 offEntry, bx, by)) {
        LevelFallbacks |= FallbackBadgeReach;
        return true;
    }
    LevelFallbacks |= FallbackBadgeRegion;
    auto notExit = [](int x, int y) { return x != exitx || y != exity; };
    if (BestCell(TileDirt, notExit, offEntry, bx, by)) return true;
    return false;
}

// The squared distances of the band want - 2 .. want + 2: a cell's distance
// Int(Sqr(n)) lies in the band exactly when lo <= n < hi (the square root
// of an integer this small rounds to no whole number above its own).
struct Band {
    long lo = 0, hi = 0;
    explicit Band(int want) {
        const long low = want - 2, high = want + 2;
        lo = low > 0 ? low * low : 0;
        hi = high >= 0 ? (high + 1) * (high + 1) : 0;
    }
    bool Has(long n) const { return n >= lo && n < hi; }
};

// The empty inner cells of the grid, a bit per cell index: small enough to stay in
// the nearest cache while the searches test hundreds of thousands of random
// tries. PlaceBadges keeps it in step with the badges it sets down.
struct EmptyBits {
    static constexpr int kWords = (CaveCells + 63) / 64;
    uint64_t word[kWords];

    // Only the inner square: the border and the row ends are never tried.
    void Fill() {
        for (uint64_t& w : word) w = 0;
        for (int y = 1; y <= CaveLast - 1; ++y)
            for (int x = 1; x <= CaveLast - 1; ++x) {
                const int c = CellIndex(x, y);
                word[c >> 6] |= static_cast<uint64_t>(map[c] == TileEmpty) << (c & 63);
            }
    }
    bool Has(int c) const { return (word[c >> 6] >> (c & 63)) & 1; }
    void Clear(int c) { word[c >> 6] &= ~(uint64_t{1} << (c & 63)); }
};

EmptyBits empties;

// The labels of the regions already holding a start, exit or badge.
struct TakenLabels {
    int label[std::size(gs.grip)];
    int n = 0;

    explicit TakenLabels(int e) {
        for (int i = 1; i <= e; ++i) label[n++] = grip[i];
    }
    bool Has(int l) const {
        for (int i = 0; i < n; ++i)
            if (l == label[i]) return true;
        return false;
    }
};

// Whether the search of a slot can end: an empty cell outside the taken
// regions at a distance the slot can reach (any distance for a slot not by
// distance).
bool SearchEnds(int px, int py, const bool* reach, const TakenLabels& taken) {
    for (int w = 0; w < EmptyBits::kWords; ++w) {
        for (uint64_t bits = empties.word[w]; bits; bits &= bits - 1) {
            const int c = w * 64 + std::countr_zero(bits);
            if (reach) {
                const int dx = px - c % CaveStride, dy = py - c / CaveStride;
                if (!reach[static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)))]) continue;
            }
            if (!taken.Has(pam[c])) return true;
        }
    }
    return false;
}

// Repeats findgap until its cell is free (and, for a slot by distance, in the
// band of the wanted distance, which the misses move on), with the very same
// draws and cells: the tries are looked at in blocks and drawn up to the
// one that ends the search. Returns the end cell. Only called when some
// cell ends it.
GridCell SearchBadgeGap(int px, int py, int entry, const TakenLabels& taken, int& want, int& misses) {
    constexpr int kBlock = 64;
    const bool byDistance = entry > 0;
    Band band(want);
    int cells[kBlock];
    for (;;) {
        PeekGapTries(cells, kBlock);
        uint64_t hits = 0;
        for (int t = 0; t < kBlock; ++t) hits |= static_cast<uint64_t>(empties.Has(cells[t])) << t;
        for (; hits; hits &= hits - 1) {
            const int t = std::countr_zero(hits);
            const int c = cells[t];
            const int x = c % CaveStride, y = c / CaveStride;
            if (byDistance) {
                const long dx = px - x, dy = py - y;
                if (!band.Has(dx * dx + dy * dy)) {
                    if (++misses == kMissesPerStep) {
                        ++want;
                        misses = 0;
                        if (want > kMaxWant) want = entry - 10;
                        band = Band(want);
                    }
                    continue;
                }
            }
            if (taken.Has(pam[c])) continue;
            RndSkip(2 * (t + 1));
            return {x, y};
        }
        RndSkip(2 * kBlock);
    }
}

}  // namespace

int PlaceBadges(const Game& g) {
    const int px = g.px, py = g.py;
    // The wanted distance and the miss count carry over from slot to slot.
    int want = 10;
    int misses = 0;
    int e = 4;
    empties.Fill();
    for (int m = 1; m <= BadgeSlotCount; ++m) {
        if (foundnear[m] > 0) want = foundnear[m];
        if (m == BadgeClaw || m == BadgeWater) continue;
        const int entry = foundnear[m];
        const bool byDistance = entry > 0;

        bool reach[kMaxDist + 1];
        if (byDistance) ReachOf(entry, reach);
        const TakenLabels taken(e);

        int bx = 0, by = 0;
        if (SearchEnds(px, py, byDistance ? reach : nullptr, taken)) {
            const GridCell c = SearchBadgeGap(px, py, entry, taken, want, misses);
            bx = c.x;
            by = c.y;
        } else if (!FallbackBadgeCell(px, py, entry, e, bx, by)) {
            continue;  // a cave without a single free or dirt cell
        }
        ++e;
        grip[e] = PamAt(bx, by);
        SetMap(bx, by, m + TileBadge1 - 1);
        empties.Clear(CellIndex(bx, by));
        BadgeCellX[m] = bx;
        BadgeCellY[m] = by;
    }
    return want;
}
