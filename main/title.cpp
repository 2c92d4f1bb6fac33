/*
 * Runs the title screen one frame at a time until Esc sets quit, with TitleState carrying the
 * latches and the drawn date between frames.
 */
#include "main/title.h"

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/exitseq.h"
#include "framework/fontslots.h"
#include "framework/frame.h"
#include "framework/keycodes.h"
#include "game/state.h"
#include "main/backdrop.h"
#include "main/calendar.h"
#include "main/datenav.h"
#include "main/startprompt.h"
#include "platform/platform.h"

namespace {
void DrawGameName(const TitleState& s) {
    SetCol(255, 255, 255, 1);
    SetImageFont(BaseFont[FontSecond96]);
    Text(JScrw / 2, JScrh / 2 - 200 - SlideOffset(s), GameName1, 1, 1);
    SetImageFont(BaseFont[FontSecond72]);
    Text(JScrw / 2, JScrh / 2 - 140 + SlideOffset(s), GameName2, 1, 1);
}

void EscTest(TitleState& s) {
    // An Esc still held from a game must be released before it can quit here.
    if (KeyDown(VkEsc) == 0) s.escLatch = 0;
    if (s.escLatch == 0 && KeyDown(VkEsc) == 1) s.quit = 1;
}
}  // namespace

void TitleFrame(TitleState& s) {
    DrawTitleBackdrop();
    if (s.slide < 32) ++s.slide;
    DrawCreditsPanel(s.slide);
    DrawSettingsHint();
    DrawScorePanel(s.slide);
    StartStep(s);
    DrawMonthHeader(s);
    DrawCalendar(s);
    // Runs before NavigateDate so that GameMode belongs to the date just drawn; a step taken below
    // shows in the next frame.
    UpdateDateCode();
    NavigateDate(s);
    DrawGameName(s);
    fps(UseFPS, 1, 1);
    EscTest(s);
}

void RunTitleScreen() {
    TitleState s;
    GameMode = 1;
    s.slide = 0;
    while (s.quit == 0) TitleFrame(s);
    Finish();
}
