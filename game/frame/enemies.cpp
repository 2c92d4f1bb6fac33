#include "game/frame/enemies.h"

#include <memory>
#include <string>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/draw.h"
#include "framework/fontslots.h"
#include "game/badgeslots.h"
#include "game/frame/enemyhits.h"
#include "game/frame/enemymove.h"
#include "game/state.h"
#include "platform/list.h"
#include "platform/platform.h"
#include "world/images.h"

namespace {

// The sprite of the enemy's kind with its hit points on it, a black copy
// one pixel right of and below the white one.
void DrawEnemy(const die& e, EnemyPoint p) {
    SetCol(255, 255, 255, 1);
    drawimg(badi[e.t >= 0 && e.t < 10 ? e.t : 0], p.x, p.y, 0, 1);
    const std::string label = std::to_string(e.hp);
    SetCol(0, 0, 0, 1);
    Text(p.x + 25, p.y + 25, label, 1, 1);
    SetCol(255, 255, 255, 1);
    Text(p.x + 24, p.y + 24, label, 1, 1);
}

// One enemy's turn; true when it leaves `baddies`.
bool EnemyTurn(Game& g, die& e, int damage) {
    bool kill = false;
    const int speed = EnemySpeed(e.t, PlayDay);
    MoveEnemy(e, speed, g.px, g.py, [](int low, int high) { return Rand(low, high); });
    const EnemyPoint p = EnemyScreenPoint(e);
    if (EnemyOnScreen(p)) {
        DrawEnemy(e, p);
        if (TouchesBox(g, e, p)) {
            TouchBox(g, e);
            kill = true;
        }
        ShotHits(e, damage);
    }
    if (e.hp <= 0) kill = true;
    return kill;
}

}  // namespace

void EnemyStep(Game& g) {
    ResetDraw();
    SetImageFont(Font[FontThird20]);
    SetSize(1.5f);
    const int damage = GotBadge[BadgeFlame] == 1 ? 9 : 3;
    baddies.ForEach([&](const std::shared_ptr<die>& e) {
        bad = e;
        if (EnemyTurn(g, *e, damage)) {
            ListRemove(baddies, e.get());
            bad.reset();
        }
    });
}
