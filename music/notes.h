// Note letters: a piano keyboard laid over the typewriter keyboard. Each
// letter gives the rate multiplier at which a sample recorded at the pitch
// of "q" plays that note.
#pragma once

#include <string>

// 0 for anything that is not a single note letter (and for "z").
float OSVM_NoteVal(const std::string& letter);
