// The game's sound effects by number: effect n is the week folder's
// "00n.wav" as PlaySFX (framework/sfx.h) plays it.
#pragma once

enum SoundEffect : int {
    SfxGemGain = 1,       // a gem that raised power or health
    SfxGem = 2,           // a gem that raised neither; also the title's date step
    SfxBadge = 3,         // a badge picked up; also the start of a game and a teleport
    SfxDigHit1 = 4,       // the first of four dig hits, 4..7 by the cell's hits so far
    SfxWaterShot = 8,
    SfxFireball = 9,      // also the teleport marker, at double rate
    SfxShotHit = 10,      // a shot hits an enemy
    // A card of text slot s sounds effect SfxCardBase + s: 11..26 for the
    // badge slots, 27 and 28 for the alternates, 41..47 for the day cards.
    SfxCardBase = 10,
    SfxEnemyTouch = 30,
    SfxPulseStart = 31,
    SfxPulsePeak = 32,
    SfxExit = 33,
    SfxHealthGone = 34,
    SfxFridayBeep = 35,
    SfxGameOver = 36,
};
