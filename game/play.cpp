#include "game/play.h"

#include "game/closing.h"

#include "game/frame/attracted.h"
#include "game/frame/box.h"
#include "game/frame/cards.h"
#include "game/frame/darkness.h"
#include "game/frame/enemies.h"
#include "game/frame/ending.h"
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
    FrameStart(g);          //  1 clear, reset, camera
    DrawCaveTiles(g);       //  2 cave tiles
    DrawBoxAndExit(g);      //  3 the box and the exit
    DrawWornBadges(g);      //  4 worn badges
    MarkVisitedRegions(g);  //  5 minimap rebuild, visited regions
    MinimapSizeControl(g);  //  6 Button 4: minimap size
    MovementStep(g);        //  7 moves, caps, action pause, steps and digs
    ShotFiring(g);          //  8 shots fired
    TeleportStep(g);        //  9 teleport marker
    PulseStep(g);           // 10 attraction pulse
    AttractedGemStep(g);    // 11 attracted gems
    EnemyStep(g);           // 12 enemies
    ShotsInFlight(g);       // 13 shots in flight
    ParticleStep(g);        // 14 particles
    DrawDarkness(g);        // 15 darkness
    DrawMinimap(g);         // 16 minimap
    PickUpStep(g);          // 17 gem or badge picked up
    CardStep(g);            // 18 announcement cards
    HudStep(g);             // 19 health, power, score
    FridayTimeLimit(g);     // 20 Friday time limit
    EndOnNoHealth(g);       // 21 health used up
    EndFrame(g);            // 22 frame routine, pause menu
    GameOverDisplay(g);     // 23 Game Over banner once the game has ended
}

void PlayGame() {
    Game g;
    SetUpGame(g);
    while (g.endcode == EndRunning) GameFrame(g);
    CloseGame(g);
}
