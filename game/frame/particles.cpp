#include "game/frame/particles.h"

#include <memory>

void ParticleStep(Game& g) { (void)g; }

void Burst(int cx, int cy, int reach, int spacing, float speed, float life, int r, int g, int b) {
    for (int i = -reach; i <= reach; ++i) {
        for (int j = -reach; j <= reach; ++j) {
            if (i == 0 && j == 0) continue;
            part = std::make_shared<icle>();
            part->x = static_cast<float>(cx + spacing * i);
            part->y = static_cast<float>(cy + spacing * j);
            part->gx = speed * static_cast<float>(i);
            part->gy = speed * static_cast<float>(j);
            part->t = life;
            part->r = r;
            part->g = g;
            part->b = b;
            ListAddLast(particles, part);
        }
    }
}

namespace {
// Burst colour by enemy kind 1..5 (black for any other kind).
constexpr int kKindColour[6][3] = {
    {0, 0, 0}, {50, 50, 255}, {50, 255, 50}, {255, 50, 50}, {255, 255, 50}, {255, 50, 255}};
}  // namespace

void EnemyBurst(const die& e, float speed) {
    const int k = e.t >= 1 && e.t <= 5 ? e.t : 0;
    Burst(e.x * 64 + 32 + e.ox, e.y * 64 + 32 + e.oy, 2, 8, speed, 1.0f, kKindColour[k][0],
          kKindColour[k][1], kKindColour[k][2]);
}

void BoxBurst(const Game& g, float speed) {
    Burst(g.px * 64 + 32 + g.ox, g.py * 64 + 32 + g.oy, 1, 4, speed, 0.5f, 255, 255, 50);
}
