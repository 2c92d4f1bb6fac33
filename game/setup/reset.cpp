#include "game/setup/reset.h"

#include "framework/display.h"
#include "game/badges.h"
#include "game/state.h"
#include "platform/platform.h"

void StartGame(Game& g) {
    GameEntry();                // GotBadge, FlipBadge, IsDark
    WriteBadgeTable(PlayDay);   // the day's badge names, reaches and uses
    LevelStartReset();          // combo chain, minimap, pointer, dig stamps, cards, shots
    EmptyGameLists();           // shots, sucks, enemies, particles, a fresh card
    AddDayCard(g);              // the day card: the only card
    g.endcode = EndRunning;
    ClearGameResult();          // score, Mybadges, MyBest
    g.ox = 0;
    g.oy = 0;
    LevelFallbacks = 0;         // what the level set-up found
    for (int s = 0; s <= 16; ++s) {
        BadgeCellX[s] = 0;
        BadgeCellY[s] = 0;
    }
}

void GameEntry() {
    for (int i = 0; i <= 64; ++i) {
        GotBadge[i] = 0;
        FlipBadge[i] = 0;
    }
    IsDark = DarknessOfDay(PlayDay);
}

void LevelStartReset() {
    combo = 0;
    combocount = 0;
    mapsize = 256;
    MoveVirtualMouse(static_cast<float>(JScrw + 1), static_cast<float>(JScrh + 1));
    pams = 0;
    EmptyList(splash, sp);
    EmptyList(bullets, bul);
}

void EmptyGameLists() {
    EmptyList(bullets, bul);
    EmptyList(sucks, su);
    EmptyList(baddies, bad);
    EmptyList(particles, part);
    sp = std::make_shared<lash>();
}

void AddDayCard(const Game& g) {
    if (!sp) sp = std::make_shared<lash>();
    sp->x = g.px * 64;
    sp->y = g.py * 64;
    sp->t = 1;
    sp->b = static_cast<float>(PlayDay + 30);
    ListAddLast(splash, sp);
}
