// The fourteen badges placed by distance from the start cell (slots 1..5
// and 8..16), each in a region of its own.
#include <cstdlib>
#include <iterator>

#include "framework/frame.h"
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

// Repeats findgap until its cell is free (and, for a slot by distance, in the
// band of the wanted distance, which the misses move on), with the very same
// draws and cells: the tries are looked at in blocks and drawn up to the
// one that ends the search. The end cell lands in mx, my. Only called when
// some cell ends it.
void SearchBadgeGap(int px, int py, int entry, int e, int& want, int& misses) {
    constexpr int kBlock = 64;
    const bool byDistance = entry > 0;
    int taken[std::size(grip)];
    for (int i = 1; i <= e; ++i) taken[i - 1] = grip[i];
    auto isTaken = [&](int label) {
        for (int i = 0; i < e; ++i)
            if (label == taken[i]) return true;
        return false;
    };
    Band band(want);
    int cells[kBlock];
    for (;;) {
        PeekGapTries(cells, kBlock);
        for (int t = 0; t < kBlock; ++t) {
            const int c = cells[t];
            if (map[c] != TileEmpty) continue;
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
            if (isTaken(pam[c])) continue;
            RndSkip(2 * (t + 1));
            mx = x;
            my = y;
            return;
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
    for (int m = 1; m <= BadgeSlotCount; ++m) {
        if (foundnear[m] > 0) want = foundnear[m];
        if (m == BadgeClaw || m == BadgeWater) continue;
        const int entry = foundnear[m];
        const bool byDistance = entry > 0;

        bool reach[kMaxDist + 1];
        if (byDistance) ReachOf(entry, reach);
        const bool searchEnds = AnyEmptyWhere([&](int x, int y) {
            if (Taken(PamAt(x, y), e)) return false;
            return !byDistance || reach[CellDistance(px, py, x, y)];
        });

        int bx = 0, by = 0;
        if (searchEnds) {
            SearchBadgeGap(px, py, entry, e, want, misses);
            bx = mx;
            by = my;
        } else if (FallbackBadgeCell(px, py, entry, e, bx, by)) {
            mx = bx;
            my = by;
        } else {
            continue;  // a cave without a single free or dirt cell
        }
        ++e;
        grip[e] = PamAt(bx, by);
        SetMap(bx, by, m + TileBadge1 - 1);
        BadgeCellX[m] = bx;
        BadgeCellY[m] = by;
    }
    return want;
}
