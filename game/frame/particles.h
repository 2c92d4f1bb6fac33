// Frame step 15: the particles, and the bursts that make them.
#pragma once

#include "game/game.h"
#include "world/lists.h"

// Moves, fades and draws every particle; removes the spent and far ones.
void ParticleStep(Game& g);

// Appends a burst to `particles`: one particle per offset (i, j) of the
// square -reach..reach with (0, 0) left out, i outer and j inner, each from
// its lowest value up; at (cx, cy) + spacing * (i, j) in cave pixels,
// velocity speed * (i, j), life `life`, colour (r, g, b), frame 0.
void Burst(int cx, int cy, int reach, int spacing, float speed, float life, int r, int g, int b);

// The burst of an enemy struck by the pulse, a shot or its touch of the
// box: 24 particles about its centre, spacing 8, life 1, in its kind's
// colour, at the given speed (6 for the pulse, 8 otherwise).
void EnemyBurst(const die& e, float speed);

// The burst about the centre of the box: 8 particles, spacing 4, life 0.5,
// colour (255, 255, 50), at the given speed.
void BoxBurst(const Game& g, float speed);
