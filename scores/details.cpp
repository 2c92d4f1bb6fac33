/*
 * Draws two boxes at the right edge of the screen, both moved left by slide: a fixed text of
 * thanks and the fields of one score record. Each function sets its own colours and fonts and
 * changes no score data. The details box is laid out upwards from a baseline 10 units above the
 * bottom of the screen.
 */
#include "scores/details.h"

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/dates.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/fontslots.h"
#include "framework/frame.h"
#include "platform/platform.h"
#include "scores/flags.h"

const std::string MakerAddress = "www.ostravel.example";

void DrawThanksBox(int slide) {
    SetCol(0, 0, 80, 0.6f);
    // The brighter colour holds for the second half of each 10000 counts: 12000 leaves 2000 and
    // keeps the first one, 17000 leaves 7000 and takes this one.
    if (MMillisecs() % 10000 > 5000) SetCol(0, 0, 110, 0.7f);
    DrawRect(float(JScrw - 12 - slide), 0, 330, 200);
    SetImageFont(BaseFont[FontMain24]);
    // The text moves half as far as the box: at slide 320 x is JScrw - 171, near the middle of a
    // box reaching from JScrw - 332 to JScrw - 2.
    const int x = JScrw - 10 - (slide + 2) / 2;
    struct Line {
        int y, r, g, b;
        std::string text;
    } lines[] = {
        {20, 255, 255, 0, "You've been enjoying"},
        {38, 255, 255, 0, GameName1},
        {56, 255, 255, 0, GameName2},
        {90, 255, 128, 0, "Why not thank Ostravel"},
        {108, 255, 128, 0, "for making yet another"},
        {126, 255, 128, 0, "free downloadable game!"},
        {165, 0, 128, 255, MakerAddress},
    };
    for (const Line& l : lines) {
        SetCol(float(l.r), float(l.g), float(l.b), 1);
        Text(x, l.y, l.text, 1, 1);
    }
}

void DrawDetails(int slide, const Scores& r) {
    const int B = JScrh - 10;
    const int x = JScrw - 6 - slide;
    SetCol(255, 255, 255, 0.6f);
    DrawRect(float(JScrw - 12 - slide), float(B - 566), 330, 140);
    SetImageFont(Font[FontMain24]);
    SetCol(80, 80, 0, 1);
    // The name stays inside the box, which reaches 324 units right of x.
    Text(x, B - 562, FitText(r.Name, 324 - 4), 0, 0);
    SetCol(0, 0, 80, 1);
    Text(JScrw + 314 - slide, B - 541, Str(r.Score), 2, 0);
    if (r.Best[30] == 1) {
        SetImageFont(Font[FontMain20]);
        SetCol(0, 80, 0, 1);
        Text(x, B - 516, "Complete!", 0, 1);
    }
    SetImageFont(Font[FontMain16]);
    SetCol(0, 0, 0, 1);
    Text(x, B - 430, StampDate(r.Timestamp) + ", " + StampTime(r.Timestamp), 0, 2);
    SetSize(0.28f, 0.28f);
    SetCol(255, 255, 255, 1);
    const int badges = GameBadges;
    // Badge n keeps its own place, 20 units per number, so a missing badge leaves a gap. The limit
    // of 32 is the number of bits in the word.
    for (int n = 1; n <= badges && n <= 32; ++n)
        if (GetFlag(r.Badges, n) == 1) drawimg(BadgeIcons, JScrw - 4 - slide + 20 * (n - 1), B - 476, n - 1, 1);
    // The scale is drawing state, so it goes back to 1 for whatever is drawn next.
    SetSize(1, 1);
}
