#include "world/carve.h"

#include "framework/weekdays.h"
#include "platform/platform.h"
#include "world/cave.h"

namespace {

struct SinCos { double s, c; };
// Correctly rounded sine and cosine for every point of dig (tools/digtrig).
constexpr SinCos kDigTrig[2001] = {
#include "world/digtrig.inc"
};

}  // namespace

// Int of a point coordinate. Values that cannot be a cell (beyond the grid,
// or not finite) give -1, which is skipped like any point off the inner
// square, without an out-of-range conversion.
static int TruncToCell(double v) {
    if (!(v > -1.0 && v < 1000.0)) return -1;
    return static_cast<int>(v);
}

double DigSin(int k) { return (k >= 0 && k <= 2000) ? kDigTrig[k].s : 0.0; }
double DigCos(int k) { return (k >= 0 && k <= 2000) ? kDigTrig[k].c : 1.0; }

// The product is stored to a volatile double so that it is rounded on its
// own even where a compiler would fuse it into the sum.
int DigColumn(float x, int r1, int k) {
    volatile double across = r1 * DigSin(k);
    return TruncToCell(static_cast<double>(x) + across);
}

int DigRow(float y, int r2, int k) {
    volatile double up = r2 * DigCos(k);
    return TruncToCell(static_cast<double>(y) - up);
}

namespace {

constexpr int kDigPoints = 2001;
constexpr int kDigReals = 2 * kDigPoints;  // r1 and r2 of every point

// The points of one dig from its reals, two per point in draw order (r1,
// then r2). First the cell of every point, in a loop without branches:
// Rand(w, 1) of a real r is 1 + Int(r * w) for these small w, and a point is
// on an inner cell exactly when both coordinates lie in [1, CaveLast), which
// is TruncToCell followed by InInner (NaN and far values fail the same way).
// The products and sums are those of DigColumn and DigRow, each rounded on
// its own (no contraction in this file). Then the stamps, in point order so
// that the last point on a cell leaves its stamp.
void CarvePoints(float x, float y, int w, int h, const double* r) {
    const double xd = static_cast<double>(x), yd = static_cast<double>(y);
    const double wd = w, hd = h;
    int cell[kDigPoints];
    for (int k = 0; k < kDigPoints; ++k) {
        const int r1 = 1 + static_cast<int>(r[2 * k] * wd);
        const int r2 = 1 + static_cast<int>(r[2 * k + 1] * hd);
        const double cx = xd + r1 * kDigTrig[k].s;
        const double cy = yd - r2 * kDigTrig[k].c;
        const bool inner = (cx >= 1.0) & (cx < CaveLast) & (cy >= 1.0) & (cy < CaveLast);
        cell[k] = inner ? CellIndex(static_cast<int>(cx), static_cast<int>(cy)) : -1;
    }
    const int stamp = pams;
    for (int k = 0; k < kDigPoints; ++k) {
        if (cell[k] < 0) continue;
        map[cell[k]] = TileEmpty;
        pam[cell[k]] = stamp + k + 1;
    }
    pams = stamp + kDigPoints;
}

}  // namespace

// All reals of the points are drawn ahead in one go: their count is fixed,
// so they do not depend on the cave.
void dig(float x, float y) {
    const int w = Rand(3, 8);
    const int h = Rand(3, 8);
    double r[kDigReals];
    RndDoubles(r, kDigReals);
    CarvePoints(x, y, w, h, r);
}

// Both passes row by row, in the grid's memory order; neither pass reads a
// cell the same pass writes, so the order does not change the result.
void Erode(int a) {
    for (int y = 1; y <= CaveLast - 1; ++y) {
        for (int x = 1; x <= CaveLast - 1; ++x) {
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (MapAt(x + dx, y + dy) == TileEmpty) ++n;
            SetPam(x, y, n);
        }
    }
    for (int y = 1; y <= CaveLast - 1; ++y)
        for (int x = 1; x <= CaveLast - 1; ++x)
            if (MapAt(x, y) == TileDirt && PamAt(x, y) > a) SetMap(x, y, TileEmpty);
}

// Each lattice cell's reals in one go: ry, rx, then its dig's w, h and points.
void CarveLattice() {
    double r[4 + kDigReals];
    for (int bx = 0; bx <= 16; ++bx) {
        for (int by = 0; by <= 16; ++by) {
            RndDoubles(r, 4 + kDigReals);
            const int ry = RandOf(r[0], 0, 16);
            const int rx = RandOf(r[1], 0, 16);
            const int w = RandOf(r[2], 3, 8);
            const int h = RandOf(r[3], 3, 8);
            CarvePoints(static_cast<float>(bx * 16 + rx), static_cast<float>(by * 16 + ry), w, h, r + 4);
        }
    }
}

void ErodeForDay(int playDay) {
    if (playDay == Weekday::Thursday) {
        Erode(7);
        return;
    }
    Erode(2);
    Erode(5);
    if (playDay == Weekday::Wednesday) Erode(4);
}
