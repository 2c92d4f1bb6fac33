#include "game/play.h"

#include "game/closing.h"

#include "game/frame/attracted.h"
#include "game/frame/box.h"
#include "game/frame/cards.h"
#include "game/frame/darkness.h"
#include "game/frame/enemies.h"
#include "game/frame/ending.h"
#include "game/frame/exit.h"
#include "game/frame/framestart.h"
#include "game/frame/friday.h"
#include "game/frame/hud.h"
#include "game/frame/minimap.h"
#include "game/frame/movement.h"
#include "game/frame/particles.h"
#include "game/frame/pickup.h"
#include "game/frame/pulse.h"
#include "game/frame/shots.h"
#include "game/frame/teleport.h"
#include "game/frame/tiles.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"

void GameFrame(Game& g) {
    ++g.frame;
    FrameStartStep(g);      //  1 clear, reset, camera
    DrawCaveTiles(g);       //  2 cave tiles
    DrawBoxAndExit(g);      //  3 the box and the exit
    ExitStep(g);            //  4 the open exit reached
    DrawWornBadges(g);      //  5 worn badges
    VisitedRegionStep(g);   //  6 minimap rebuild, visited regions
    MinimapSizeStep(g);     //  7 Button 4: minimap size
    MovementStep(g);        //  8 moves, caps, action pause, steps and digs
    ShotFiringStep(g);      //  9 shots fired
    TeleportStep(g);        // 10 teleport marker
    PulseStep(g);           // 11 attraction pulse
    AttractedGemStep(g);    // 12 attracted gems
    EnemyStep(g);           // 13 enemies
    ShotFlightStep(g);      // 14 shots in flight
    ParticleStep(g);        // 15 particles
    DrawDarkness(g);        // 16 darkness
    DrawMinimap(g);         // 17 minimap
    PickUpStep(g);          // 18 gem or badge picked up
    CardStep(g);            // 19 announcement cards
    DrawHud(g);             // 20 health, power, score
    FridayLimitStep(g);     // 21 Friday time limit
    NoHealthStep(g);        // 22 health used up
    FrameRoutineStep(g);    // 23 frame routine, pause menu
    GameOverStep(g);        // 24 Game Over banner once the game has ended
}

void PlayGame() {
    Game g;
    SetUpGame(g);
    while (g.endcode == EndRunning) GameFrame(g);
    CloseGame(g);
}
