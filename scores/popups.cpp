/*
 * Raises the score and keeps a list of popups for the points: Gimme appends one, and DrawScores
 * ages, moves and draws them and drops those whose time has run out. sc refers to the popup last
 * added or handled and is emptied when that one is removed.
 */
#include "scores/popups.h"

#include "framework/assets.h"
#include "framework/draw.h"
#include "framework/fontslots.h"
#include "platform/platform.h"
#include "scores/result.h"

TList<ore> scoreget;
std::shared_ptr<ore> sc;

int Gimme(int points, int x, int y, int r, int g, int b) {
    score = int(uint32_t(score) + uint32_t(points));  // plain 32-bit addition, wrapping
    auto p = std::make_shared<ore>();
    sc = p;
    p->t = 120;
    p->x = float(x);
    p->y = float(y);
    p->n = points;
    p->r = r;
    p->g = g;
    p->b = b;
    scoreget.AddLast(p);
    return 0;
}

int DrawScores() {
    SetImageFont(Font[FontMain16]);
    ResetDraw();
    scoreget.ForEach([](const std::shared_ptr<ore>& p) {
        sc = p;
        p->t -= 1;
        p->y -= 0.25f;
        // Opacity follows the time left: at t = 60 it is 0.5, and the popup has risen 15 units by
        // then.
        SetCol(float(p->r), float(p->g), float(p->b), float(p->t) / 120.0f);
        Text(int(p->x), int(p->y), Str(p->n), 1, 1);
        if (p->t <= 0) {
            scoreget.Remove(p.get());
            sc.reset();
        }
    });
    return 0;
}
