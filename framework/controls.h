// Control codes and control reading.
//
// A control code names one input: 10..254 a keyboard key (Windows virtual-key
// numbering), 300..499 a joystick part: 300 + 50 * (joystick - 1) + part, with
// parts 0..11 the six axes in both directions (Y-, Y+, X-, X+, Z-, Z+, U-, U+,
// V-, V+, R-, R+), 20/23/25/28 the hat (up, left, right, down) and 30..49 the
// buttons 0..19. Every other code never reads as held.
#pragma once

#include <string>

// Joysticks, sampled once at start-up by the main program; entries 1..4 by
// joystick number (joystick j is platform port j - 1), entry 0 unused.
struct Joystick {
    int on = 0;        // 1 while enabled (toggled on the options panel)
    int hat = 0;       // 1 when the hat read centred at start-up
    int buttons = 0;   // button capability mask
    std::string name;  // display name
    float x = 0, y = 0, z = 0, u = 0, v = 0, r = 0;  // rest positions of the six axes
};
extern int StickCount;  // joysticks in use, 0..4
extern Joystick Stick[5];
// No joysticks: StickCount 0, every entry as at program start.
void ClearJoysticks();

// Half-width of the dead zone around an axis's rest position.
constexpr float StickDeadZone = 0.3f;

// Control numbers of a player's 20 binding slots in KeyV, as PlayKey reads
// them: the four directions and the four buttons.
enum Control : int {
    CtlUp = 0,
    CtlLeft = 3,
    CtlRight = 5,
    CtlDown = 8,
    CtlButton1 = 10,  // speed (with the Speed badge); with Button 2, the pulse
    CtlButton2 = 11,  // shots; held, it stops steps and digs
    CtlButton3 = 12,  // teleport marker
    CtlButton4 = 13,  // minimap size
};
// Players whose controls the game reads: 1..PlayerCount.
constexpr int PlayerCount = 4;
// Binding slots in KeyV per player: player p's control c is slot
// (p - 1) * SlotsPerPlayer + c.
constexpr int SlotsPerPlayer = 20;

// 1 while the control code is held, else 0.
int key(int code);
// 1 while control `control` (a Control) of player 1..PlayerCount is held,
// read through its binding in KeyV. A slot outside KeyV reads as not held.
int PlayKey(int control, int player);
// True while some player 1..PlayerCount holds control `control`.
bool AnyPlayerKey(int control);
// The code of the first held input (keys 1..255 ascending, then each enabled
// joystick's axes, hat and buttons 0..18), or 0 when none is held or while
// F11 or F12 is held.
int GetKey();
