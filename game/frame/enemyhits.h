// What befalls an enemy on screen in its turn of the enemy pass: where it
// shows, its touch of the box and the shots that hit it.
#pragma once

#include "game/game.h"
#include "world/lists.h"

// Top-left corner of the enemy's sprite on screen: 8 pixels into its cell
// as moved by its offsets, less the camera, truncated toward zero.
struct EnemyPoint {
    int x = 0, y = 0;
};
EnemyPoint EnemyScreenPoint(const die& e);

// True while the sprite's corner lies less than 64 pixels beyond every
// edge of the virtual screen: only then is the enemy drawn, tested for a
// touch and hit by shots.
bool EnemyOnScreen(EnemyPoint p);

// Health a touch costs: the enemy's hit points, halved (toward zero) while
// the Protection badge is held, at least 1.
int TouchDamage(int hp);

// True when the enemy's sprite at scale 1.5 overlaps the box (scale 1),
// both placed by their centre handles, pixel by pixel (alpha 128 and up).
bool TouchesBox(const Game& g, const die& e, EnemyPoint p);

// The touch: the box loses TouchDamage (not below 0), SfxEnemyTouch plays and
// the enemy bursts.
void TouchBox(Game& g, const die& e);

// Every shot of `bullets` less than 32 pixels from the enemy's centre on
// both axes hits it, in list order, with no look at the hit points between
// shots: the combo chain (while the Combo badge is held), a burst, `damage`
// off its hit points, damage * kind * 5 points, SfxShotHit, and the shot is
// used up.
void ShotHits(die& e, int damage);

// The combo chain's step for a hit on an enemy of `kind` while the Combo
// badge is held: one more hit on the chain's kind, else a new chain of this
// kind at 1. Returns the chain's popup points, 5 per hit in the chain.
int ComboHit(int kind);
