#include "main/scorepanel.h"

#include "framework/display.h"
#include "framework/draw.h"
#include "platform/platform.h"

// Stand-in until the score table's Graph exists: the empty black panel at
// its place, slid in by the offset. To be replaced by Graph(offset,
// GameMode, GameLevel, GameFlags).
void ScorePanel(int offset) {
    SetCol(0, 0, 0, 0.6f);
    DrawRect(static_cast<float>(JScrw - 8 - offset), static_cast<float>(JScrh - 10 - 422), 322, 422);
    SetCol(255, 255, 255, 1);
}

// Stand-in: resets the score panel's scroll and held record once it exists.
void ResetScorePanelView() {}
