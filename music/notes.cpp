#include "music/notes.h"

namespace {

struct Note {
    char letter;
    float value;
};

// One equal-tempered semitone apart, from 12 below "q" to 19 above; the
// values are the rounded decimals, "z" deliberately silent.
constexpr Note kNotes[] = {
    {'z', 0.0f},    {'s', 0.5295f}, {'x', 0.561f}, {'d', 0.5945f}, {'c', 0.63f},   {'v', 0.6675f},
    {'g', 0.707f},  {'b', 0.749f},  {'h', 0.7935f}, {'n', 0.841f},  {'j', 0.891f},  {'m', 0.944f},
    {'q', 1.0f},    {'2', 1.059f},  {'w', 1.122f}, {'3', 1.189f},  {'e', 1.26f},   {'r', 1.335f},
    {'5', 1.414f},  {'t', 1.498f},  {'6', 1.587f}, {'y', 1.682f},  {'7', 1.782f},  {'u', 1.888f},
    {'i', 2.0f},    {'9', 2.118f},  {'o', 2.244f}, {'0', 2.378f},  {'p', 2.52f},   {'[', 2.67f},
    {'=', 2.828f},  {']', 2.996f},
};

}  // namespace

float OSVM_NoteVal(const std::string& letter) {
    if (letter.size() != 1) return 0.0f;
    char c = letter[0];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    for (const Note& n : kNotes)
        if (n.letter == c) return n.value;
    return 0.0f;
}
