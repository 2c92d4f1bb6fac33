/*
 * The scrambler changes a copy in place, one position at a time, and its inverse repeats those
 * steps in reverse order. The run coder turns repeats into count and character pairs, which its
 * decoder expands, skipping separators.
 */
#include "scores/textcode.h"

namespace {

// Mixes the character at 1-based position n with a partner chosen by the
// character two places further on.
void ScrambleStep(std::string& t, size_t n) {
    size_t L = t.size();
    unsigned a = (unsigned char)t[n - 1];
    unsigned s = (unsigned char)t[((n + 1) % L)];
    size_t p = ((n + s) % L) + 1;
    // Moves off n, since a character XORed with itself becomes 0. From three characters up,
    // neither partner nor chooser is n, so repeating the step restores it.
    if (p == n) p = ((n + s + 1) % L) + 1;
    unsigned b = (unsigned char)t[p - 1];
    t[n - 1] = char(a ^ b);
}

char CountLetter(int r) { return char(r <= 26 ? r + 64 : r + 70); }

}  // namespace

std::string XorEncrypt(const std::string& text) {
    std::string t = text;
    for (size_t n = 1; n <= t.size(); ++n) ScrambleStep(t, n);
    return t;
}

std::string XorDecrypt(const std::string& text) {
    std::string t = text;
    // Last position first, so each step sees the characters its forward step saw.
    for (size_t n = t.size(); n >= 1; --n) ScrambleStep(t, n);
    return t;
}

std::string OSVrunch(const std::string& text) {
    if (text.empty()) return "";
    std::string out;
    char c = text[0];
    int r = 1, q = 0;
    auto counted = [&] {
        if (++q == 10) {
            out += ' ';
            q = 0;
        }
    };
    for (size_t n = 1; n < text.size(); ++n) {
        char i = text[n];
        if (i == c) {
            // The letters end at 52, so 53 times "a" becomes "zaAa".
            if (++r == 53) {
                out += CountLetter(52);
                out += c;
                r = 1;
                counted();
            }
        } else {
            out += CountLetter(r);
            out += c;
            c = i;
            r = 1;
            counted();
        }
    }
    out += CountLetter(r);
    out += c;
    return out;
}

std::string OuSVrunch(const std::string& code) {
    std::string out;
    size_t n = 1;
    do {
        // The loop body runs once even for empty code; -1 then selects the skip branch.
        int c = n <= code.size() ? (unsigned char)code[n - 1] : -1;
        if (c >= 65 && c <= 122) {
            int count = c <= 90 ? c - 64 : c - 70;
            if (n + 1 <= code.size()) out.append(size_t(count), code[n]);
            n += 2;
        } else {
            n += 1;
        }
    } while (n < code.size());
    return out;
}
