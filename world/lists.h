// The record types of a game and their program-wide lists. Records are
// plain data: creating one sets every field to 0. Each type's name is the
// tail of its list's name in the singular: complete, splash, suck(s),
// bullet(s), particle(s), baddie(s). Each list owns its
// records; the current-element global is the record being made or visited
// (empty after a removal until it is set again).
#pragma once

#include <memory>

#include "platform/list.h"

// `lete` (of "complete"): a completed date, one record of the completion file.
struct lete {
    int day = 0;    // 1..31 (0..255 when read back from the file)
    int month = 0;  // 1..12 (0..255 when read back)
    int year = 0;   // four digits as the calendar shows it
};

// `lash` (of "splash"): an announcement card, the day card or a badge card.
struct lash {
    int x = 0;      // cave pixel x of the badge's tile (column * 64); 0 for the day card
    int y = 0;      // cave pixel y (row * 64)
    float t = 0;    // age in frames: 1 when made; ends once past 540
    float b = 0;    // badge slot - 1 (0..15), or PlayDay + 30 for the day card
};

// `ck` (of "sucks"): a gem pulled to the box by the attraction pulse (screen pixels).
struct ck {
    float x = 0;
    float y = 0;
};

// `let` (of "bullets"): a shot of the box (cave pixels).
struct let {
    int x = 0, y = 0;     // position
    int gx = 0, gy = 0;   // velocity in pixels per frame
    int span = 0;         // age in frames; ends once past 600
    int rot = 0;          // spin in degrees, +6 a frame
};

// `icle` (of "particles"): a particle (cave pixels).
struct icle {
    float x = 0, y = 0;   // centre
    float gx = 0, gy = 0; // velocity
    float t = 0;          // life and alpha; -0.02 a frame; ends below 0
    int n = 0;            // frame of `white` (always 0)
    int r = 0, g = 0, b = 0;
};

// `die` (of "baddies"): an enemy.
struct die {
    int x = 0, y = 0;     // tile column and row, 1..255
    int ox = 0, oy = 0;   // pixel offset during a step, -63..63
    int d = 0;            // 0 none, 1 up, 2 right, 3 down, 4 left
    int t = 0;            // kind 1..5
    int hp = 0;           // hit points (and the damage of a touch)
    int rot = 0;          // never set
};

extern TList<lete> complete;  extern std::shared_ptr<lete> comp;
extern TList<lash> splash;    extern std::shared_ptr<lash> sp;
extern TList<ck>   sucks;     extern std::shared_ptr<ck>   su;
extern TList<let>  bullets;   extern std::shared_ptr<let>  bul;
extern TList<icle> particles; extern std::shared_ptr<icle> part;
extern TList<die>  baddies;   extern std::shared_ptr<die>  bad;

// Empties one list in place and leaves its current-element global empty
// (the visit that hands every record to the global, then ClearList).
template <class T>
void EmptyList(TList<T>& list, std::shared_ptr<T>& current) {
    list.ForEach([&](const std::shared_ptr<T>& r) { current = r; current.reset(); });
    ClearList(list);
}

// The six lists emptied, as at program start.
void CreateRecordLists();
