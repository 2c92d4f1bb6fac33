// The slots of Font and BaseFont by the face and base pixel height that
// LoadCommon loads into them (the main, second and third face; the sizes
// of slots 1..9 grow on displays narrower than 900 pixels).
#pragma once

enum FontSlot : int {
    FontMain24 = 1,       // the debug overlay's first line, the thanks box, score details
    FontMain16Panel = 2,  // the options panel and its widgets, the debug overlay
    FontMain16 = 3,       // score popups, the comment feed, the scores panel, the calendar
    FontMain20 = 4,       // "Complete!" in the score details
    FontSecond96 = 5,     // the game name, the Game Over banner, name entry, screenshots
    FontSecond72 = 6,     // the game name's second line, name entry, the closing window
    FontSecond32 = 7,     // the pause menu, the start prompt, the closing window
    FontMain32 = 8,       // the month header, the closing window's heading
    FontMain14 = 9,       // the closing window's lines
    FontThird112 = 10,    // card titles
    FontThird96 = 11,
    FontThird32 = 12,     // card lines, the HUD
    FontThird20 = 13,     // enemy energy
};
