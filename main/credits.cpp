#include "main/credits.h"

std::string Credit[100];
int credits = 1;

namespace {
// Lines 9 to 11 name the three faces the asset generator ships as the
// framework's main, second and third face (DejaVu Sans Condensed, League Spartan,
// Bebas Neue) and who designed them.
const char* const kCreditLines[16] = {
    "A Game by Ostravel",
    "brindleway.example | zavirezuz.example",
    "",
    "Game",
    "Made with Quillex",
    "using Ostravel's Framework",
    "",
    "Graphics",
    "Font : DejaVu Sans Condensed by the DejaVu team",
    "Font : League Spartan by The League",
    "Font : Bebas Neue by R. Tsunekawa",
    "All other graphics by Ostravel",
    "",
    "Sound",
    "Title Music by Ostravel",
    "Sound Effects by Ostravel",
};
}  // namespace

void FillCredits() {
    for (auto& c : Credit) c.clear();
    for (const char* line : kCreditLines) {
        Credit[credits] = line;
        ++credits;
    }
}
