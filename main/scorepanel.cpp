#include "main/scorepanel.h"

#include "framework/appstate.h"
#include "scores/panel.h"

// The score table's panel for the chosen date, slid in by the offset.
void ScorePanel(int offset) { Graph(offset, GameMode, GameLevel, GameFlags); }

// After a game: the graph unscrolled and nothing held.
void ResetScorePanelView() { ResetScorePanel(); }
