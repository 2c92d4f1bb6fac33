// Names of the keyboard key codes the framework and the game read. Codes
// follow the Windows virtual-key numbering that KeyDown/KeyHit and the
// control slots use; letters are their upper-case ASCII codes.
#pragma once

enum KeyCode : int {
    VkBackspace = 8,
    VkTab = 9,       // options panel open/close
    VkReturn = 13,
    VkEsc = 27,      // pause menu in a game, leave on the title screen
    VkSpace = 32,
    VkLeft = 37,
    VkUp = 38,
    VkRight = 39,
    VkDown = 40,
    VkA = 65,
    VkB = 66,
    VkC = 67,
    VkV = 86,
    VkW = 87,
    VkX = 88,
    VkZ = 90,
    VkF1 = 112,
    VkF4 = 115,      // with an Alt key: leave the program
    VkF11 = 122,     // screenshot
    VkF12 = 123,     // debug overlay on/off
    VkLShift = 160,
    VkRCtrl = 163,
    VkLAlt = 164,
    VkRAlt = 165,
};
