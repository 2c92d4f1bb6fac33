// The start of play, the last step of the level set-up: the values with
// which play begins, and the clock the game's time is counted from.
#include "framework/appstate.h"
#include "framework/frame.h"
#include "game/frame/framestart.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "world/images.h"

void StartOfPlay(Game& g) {
    g.health = 100;
    g.power = 100;
    g.targety = CameraTargetY(g);
    scry = g.targety;
    g.targetx = CameraTargetX(g);
    scrx = g.targetx;
    redomap = 1;
    g.pulse = 0;
    telex = -1;
    // The one place a game's start time is set: after the set-up, so its
    // time is not counted; the frame routine moves it on by every pause.
    GameStart = MMillisecs();
}
