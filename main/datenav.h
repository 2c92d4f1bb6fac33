// The date code of the chosen date and the date navigation.
#pragma once

struct TitleState;

// SetSize(1); GameMode = the date code of MyD/MyM/MyY.
void UpdateDateCode();
// Frees the latch when no direction is held; while the options panel is
// in, takes at most one step and carries the date over.
void NavigateDate(TitleState& s);
