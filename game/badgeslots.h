// The sixteen badge slots of a game by name. A slot indexes GotBadge and
// FlipBadge, its tile code is TileBadge1 + slot - 1, its icon frame slot - 1
// and its mark on the box the cell (slot - 1) mod 4, (slot - 1) div 4 of a
// four-by-four grid: the four Cornerstones take the corners of that grid.
#pragma once

enum BadgeSlot : int {
    BadgeCornerTopLeft = 1,
    BadgeVerocity = 2,        // faster digging
    BadgeFlame = 3,           // fireballs; wins over Water when both are held
    BadgeCornerTopRight = 4,
    BadgeMetalClaw = 5,       // cheaper dig hits
    BadgeClaw = 6,            // digging at all
    BadgeWater = 7,           // water shots
    BadgeStamina = 8,         // power cap 150
    BadgeCombo = 9,           // flipped: the Badge of Destruction
    BadgeAttraction = 10,     // the attraction pulse
    BadgeSpeed = 11,          // double speed while Button 1 is held
    BadgeProtection = 12,     // flipped: the Badge of Teleportation
    BadgeCornerBottomLeft = 13,
    BadgeVisibility = 14,     // badges on the minimap, lighter darkness
    BadgeHealing = 15,        // health cap 150
    BadgeCornerBottomRight = 16,
};

// The two slots that hold an alternate while FlipBadge[slot] is 1, and the
// card text slots of those alternates.
inline constexpr int BadgeDestruction = BadgeCombo;
inline constexpr int BadgeTeleportation = BadgeProtection;
inline constexpr int TextSlotDestruction = 17;
inline constexpr int TextSlotTeleportation = 18;

inline constexpr int BadgeSlotCount = 16;

// The Cornerstones, all four held open the exit.
inline constexpr int CornerstoneSlots[4] = {BadgeCornerTopLeft, BadgeCornerTopRight, BadgeCornerBottomLeft,
                                            BadgeCornerBottomRight};
