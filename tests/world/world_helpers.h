// Helpers shared by the world tests: a reference copy of the generator
// (to count draws and read its state) and grid set-ups.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "world/cave.h"

// The minimal standard generator, stepped independently of the platform.
struct RefRng {
    int32_t state;
    explicit RefRng(int32_t seed) : state(seed) {}
    int32_t Step() {
        int32_t s = (state % 44488) * 48271 - (state / 44488) * 3399;
        if (s < 0) s += 2147483647;
        state = s;
        return s;
    }
    void Steps(int64_t n) {
        for (int64_t i = 0; i < n; ++i) Step();
    }
    double Real() {
        int32_t s1 = Step();
        int32_t s2 = Step();
        return ((double)(s1 & 0x1FFFFFFC) + (double)(s2 & 0x1FFFFFF8) / 134217728.0) / 536870912.0;
    }
};

// True when the platform generator's next draws are those of a reference
// generator in `state` (checked on three reals, i.e. six steps). Consumes
// the draws.
inline bool GeneratorAt(int32_t state) {
    RefRng ref(state);
    for (int i = 0; i < 3; ++i)
        if (RndDouble() != ref.Real()) return false;
    return true;
}

// The generator state after `draws` Rand calls from `seed`.
inline int32_t StateAfter(int32_t seed, int64_t draws) {
    RefRng ref(seed);
    ref.Steps(2 * draws);
    return ref.state;
}

// Every cell of the grid set to `code`, border rock.
inline void FillWith(int code) {
    for (int y = 0; y <= CaveLast; ++y)
        for (int x = 0; x <= CaveLast; ++x)
            map[CellIndex(x, y)] = (x == 0 || y == 0 || x == CaveLast || y == CaveLast) ? TileRock : code;
}

// Dirt everywhere inside the rock border, then `cells` emptied.
template <class F>
inline void CaveOf(F&& isEmpty) {
    FillWith(TileDirt);
    for (int y = 1; y < CaveLast; ++y)
        for (int x = 1; x < CaveLast; ++x)
            if (isEmpty(x, y)) map[CellIndex(x, y)] = TileEmpty;
}

// FNV-1a hash of map over the whole grid.
inline uint64_t MapHash() {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y <= CaveLast; ++y)
        for (int x = 0; x <= CaveLast; ++x) {
            h ^= static_cast<uint32_t>(map[CellIndex(x, y)]);
            h *= 1099511628211ull;
        }
    return h;
}
