#include "game/setup/reset.h"

#include "framework/display.h"
#include "game/state.h"
#include "platform/platform.h"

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
