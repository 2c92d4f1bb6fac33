#include "world/regions.h"

#include <cstdint>

#include "world/cave.h"

// The labels are those of a column-by-column scan (x outer, y inner): an
// empty cell takes the label of the empty cell above it, else of the empty
// cell to its left, else starts a label with its own index; when left and
// above carry different labels, the left one is replaced by the upper one
// everywhere. A union-find with the surviving label kept at each root gives
// exactly that result without rescanning the grid at every merge.
//
// The scan works on a column-major copy of which cells are empty, taken
// from the grid row by row: both the grid and the copy are then read in
// the order they lie in memory. Sets are numbered by their place t in the
// copy; labels are grid indices.
namespace {

constexpr int kSide = CaveLast + 1;  // cells per column of the copy
constexpr int kCells = kSide * kSide;

uint8_t emptyAt[kCells];  // t = x * kSide + y
int parent[kCells];
int setSize[kCells];
int label[kCells];

int Find(int t) {
    while (parent[t] != t) {
        parent[t] = parent[parent[t]];
        t = parent[t];
    }
    return t;
}

// Joins the set of `left` into that of `upper`; the upper label survives.
void Join(int left, int upper) {
    int rl = Find(left), ru = Find(upper);
    if (rl == ru) return;
    const int keep = label[ru];
    if (setSize[rl] > setSize[ru]) {
        int t = rl; rl = ru; ru = t;
    }
    parent[rl] = ru;
    setSize[ru] += setSize[rl];
    label[ru] = keep;
}

}  // namespace

void GetPam() {
    for (int y = 0; y <= CaveLast; ++y)
        for (int x = 0; x <= CaveLast; ++x) emptyAt[x * kSide + y] = map[CellIndex(x, y)] == TileEmpty;
    for (int x = 0, t = 0; x <= CaveLast; ++x) {
        for (int y = 0; y <= CaveLast; ++y, ++t) {
            parent[t] = t;
            setSize[t] = 1;
            label[t] = CellIndex(x, y);
        }
    }
    // Only inner cells are scanned; their neighbours above and to the left
    // may be border cells, which are in the copy too.
    for (int x = 1; x <= CaveLast - 1; ++x) {
        for (int y = 1; y <= CaveLast - 1; ++y) {
            const int t = x * kSide + y;
            if (!emptyAt[t]) continue;
            const int up = t - 1, left = t - kSide;
            if (emptyAt[up]) {
                Join(t, up);  // t is alone: it takes the upper label
                if (emptyAt[left]) Join(left, up);
            } else if (emptyAt[left]) {
                Join(t, left);
            }
        }
    }
    for (int i = 0; i < CaveCells; ++i) pamc[i] = 0;
    // A cell that is not empty was never joined: its label is its own index.
    for (int y = 0; y <= CaveLast; ++y) {
        for (int x = 0; x <= CaveLast; ++x) {
            const int c = CellIndex(x, y), t = x * kSide + y;
            if (emptyAt[t]) {
                const int value = label[Find(t)];
                pam[c] = value;
                ++pamc[value];
            } else {
                pam[c] = c;
            }
        }
    }
}

bool SameRegion(int x1, int y1, int x2, int y2) {
    if (!InGrid(x1, y1) || !InGrid(x2, y2)) return false;
    return PamAt(x1, y1) == PamAt(x2, y2);
}
