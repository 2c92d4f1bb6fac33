/*
 * Reads and changes single bits of a flag word, working on unsigned values so that the sign bit
 * shifts like the others.
 */
#include "scores/flags.h"

#include <cstdint>

int GetFlag(int word, int n) {
    if (n < 1 || n > 32) return 0;
    return int((uint32_t(word) >> (n - 1)) & 1u);
}

int SetFlag(int word, int n, int on) {
    // A number outside 1..30 sets no flag, yet bits 30 and 31 are still cleared.
    if (n < 1 || n > 30) return int(uint32_t(word) & 0x3FFFFFFFu);
    uint32_t bit = 1u << (n - 1);
    uint32_t w = uint32_t(word) & (0x3FFFFFFFu - bit);
    return int(w + uint32_t(on ? 1 : 0) * bit);
}
