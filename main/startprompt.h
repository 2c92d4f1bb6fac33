// The start prompt, the start of a game and the start-button sample.
#pragma once

#include <string>

struct TitleState;

// Runs one game: the game layer's PlayGame (tests swap it).
extern void (*PlayGameFn)();

std::string StartPromptText();
// 1 when Button 1..4 of any player 1..4 is down.
int StartButtonDown();
// The start step of a title frame: the start prompt (unless the calendar
// shows a future day) and, on a start button pressed afresh with the
// options panel closed, one game of the drawn date.
void StartStep(TitleState& s);
