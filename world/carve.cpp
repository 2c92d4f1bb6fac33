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

void dig(float x, float y) {
    const int w = Rand(3, 8);
    const int h = Rand(3, 8);
    for (int k = 0; k <= 2000; ++k) {
        ++pams;
        const int r1 = Rand(w, 1);
        const int i = DigColumn(x, r1, k);
        const int r2 = Rand(h, 1);
        const int j = DigRow(y, r2, k);
        if (InInner(i, j)) {
            SetMap(i, j, TileEmpty);
            SetPam(i, j, pams);
        }
    }
}

void Erode(int a) {
    for (int x = 1; x <= CaveLast - 1; ++x) {
        for (int y = 1; y <= CaveLast - 1; ++y) {
            int n = 0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (MapAt(x + dx, y + dy) == TileEmpty) ++n;
            SetPam(x, y, n);
        }
    }
    for (int x = 1; x <= CaveLast - 1; ++x)
        for (int y = 1; y <= CaveLast - 1; ++y)
            if (MapAt(x, y) == TileDirt && PamAt(x, y) > a) SetMap(x, y, TileEmpty);
}

void CarveLattice() {
    for (int bx = 0; bx <= 16; ++bx) {
        for (int by = 0; by <= 16; ++by) {
            const int ry = Rand(0, 16);
            const int rx = Rand(0, 16);
            dig(static_cast<float>(bx * 16 + rx), static_cast<float>(by * 16 + ry));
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
