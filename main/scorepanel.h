// The score panel along the right edge of the title screen.
#pragma once

// Draws the score panel for the chosen date's records, slid in by offset.
void ScorePanel(int offset);
// After a game: the graph unscrolled and no record held.
void ResetScorePanelView();
