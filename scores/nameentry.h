// The name entry screen after every game: edits MyName until Enter, the
// left mouse button or Esc.
#pragma once

// 1 for the characters a name may hold: printable 8-bit text (32..126 and
// 160..255) without the score file's field separator "|".
bool NameCharAllowed(int code);
// Runs the screen; returns once the entry ended and Esc, Enter and the left
// button are released. Returns 0.
int GetPlayerName();
