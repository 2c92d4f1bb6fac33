// The fourteen badges placed by distance from the start cell (slots 1..5
// and 8..16), each in a region of its own.
#include <cstdlib>

#include "game/badges.h"
#include "game/badgeslots.h"
#include "game/setup/levelgrid.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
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
            for (;;) {
                const GridCell c = findgap();
                bx = c.x;
                by = c.y;
                bool reject = Taken(PamAt(bx, by), e);
                if (byDistance) {
                    const int distance = CellDistance(px, py, bx, by);
                    if (distance < want - 2 || distance > want + 2) {
                        reject = true;
                        ++misses;
                        if (misses == kMissesPerStep) {
                            ++want;
                            misses = 0;
                            if (want > kMaxWant) want = entry - 10;
                        }
                    }
                }
                if (!reject) break;
            }
        } else if (!FallbackBadgeCell(px, py, entry, e, bx, by)) {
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
