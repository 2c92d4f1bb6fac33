#include "main/startprompt.h"

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/fontslots.h"
#include "framework/frame.h"
#include "framework/keynames.h"
#include "framework/settings.h"
#include "game/state.h"
#include "game/play.h"
#include "main/scorepanel.h"
#include "main/title.h"
#include "platform/platform.h"

void (*PlayGameFn)() = PlayGame;

std::string StartPromptText() {
    return "Press Start (" + KeyName(KeyV[CtlButton1]) + ") To Begin";
}

int StartButtonDown() {
    for (int control = CtlButton1; control <= CtlButton4; ++control) {
        if (AnyPlayerKey(control)) return 1;
    }
    return 0;
}

namespace {
// Plays the date the calendar drew last, the one GameMode and PlayDay
// belong to, even when this frame's navigation has already moved the
// selection: the cave, the day rules and the completed date then agree.
// The selection the player moved to is given back afterwards.
void PlayDrawnDate(const TitleState& s) {
    const int movedD = MyD, movedM = MyM, movedY = MyY;
    if (s.drawnM != 0) {
        MyD = s.drawnD;
        MyM = s.drawnM;
        MyY = s.drawnY;
    }
    PlayGameFn();
    MyD = movedD;
    MyM = movedM;
    MyY = movedY;
}
}  // namespace

void StartStep(TitleState& s) {
    if (s.future) return;
    SetCol(255, 255, 255, 1);
    SetImageFont(Font[FontSecond32]);
    Text(JScrw / 2, JScrh / 2 + SlideOffset(s), StartPromptText(), 1, 1);
    if (s.startDown == 1 && s.startLatch == 0 && optin < -250) {
        InGame = 1;
        PlayDrawnDate(s);
        InGame = 0;
        s.escLatch = 1;
        s.startLatch = 1;
        s.slide = 0;
        ResetScorePanelView();
    }
    s.startDown = StartButtonDown();
    if (s.startDown == 0) s.startLatch = 0;
}
