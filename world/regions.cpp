#include "world/regions.h"

#include "world/cave.h"

// The labels are those of a row-major scan (x outer, y inner): an empty cell
// takes the label of the empty cell above it, else of the empty cell to its
// left, else starts a label with its own index; when left and above carry
// different labels, the left one is replaced by the upper one everywhere.
// A union-find with the surviving label kept at each root gives exactly
// that result without rescanning the grid at every merge.
namespace {

int parent[CaveCells];
int setSize[CaveCells];
int label[CaveCells];

int Find(int c) {
    while (parent[c] != c) {
        parent[c] = parent[parent[c]];
        c = parent[c];
    }
    return c;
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
    for (int y = 0; y <= CaveLast; ++y) {
        for (int x = 0; x <= CaveLast; ++x) {
            const int c = CellIndex(x, y);
            parent[c] = c;
            setSize[c] = 1;
            label[c] = c;
        }
    }
    for (int x = 1; x <= CaveLast - 1; ++x) {
        for (int y = 1; y <= CaveLast - 1; ++y) {
            if (MapAt(x, y) != TileEmpty) continue;
            const int c = CellIndex(x, y);
            const bool leftEmpty = MapAt(x - 1, y) == TileEmpty;
            const bool upEmpty = MapAt(x, y - 1) == TileEmpty;
            if (upEmpty) {
                Join(c, CellIndex(x, y - 1));  // c is alone: it takes the upper label
                if (leftEmpty) Join(CellIndex(x - 1, y), CellIndex(x, y - 1));
            } else if (leftEmpty) {
                Join(c, CellIndex(x - 1, y));
            }
        }
    }
    for (int i = 0; i < CaveCells; ++i) pamc[i] = 0;
    for (int y = 0; y <= CaveLast; ++y) {
        for (int x = 0; x <= CaveLast; ++x) {
            const int c = CellIndex(x, y);
            const int value = label[Find(c)];
            SetPam(x, y, value);
            if (MapAt(x, y) == TileEmpty) ++pamc[value];
        }
    }
}

bool SameRegion(int x1, int y1, int x2, int y2) {
    if (!InGrid(x1, y1) || !InGrid(x2, y2)) return false;
    return PamAt(x1, y1) == PamAt(x2, y2);
}
