// A whole game: the level set-up, then the frame loop until the game ends.
#pragma once

#include "game/game.h"

// Runs one game of the chosen date (GameMode, PlayDay) from its set-up to
// its end, then returns to the caller (the title screen).
void PlayGame();

// One pass of the frame loop: the 24 frame steps in their order.
//
// It is the table of contents of a game frame: every change of the game's
// state is one of its steps. A step named Draw... only draws (DrawBoxAndExit
// also moves on the exit's picture); a step named ...Step changes the game's
// state, and may draw as well.
//
// Drawing state carries from one step to the next: a step that draws sets
// what it needs or starts from ResetDraw (white, opaque, scale 1, no
// rotation, alpha blending), except where it takes on what the step before
// left: the worn badges draw in the reset state of the box and the exit;
// the particles keep the rotation of the last shot drawn in flight; the
// Friday time limit writes in the colour and font the HUD leaves; the card
// lines take on the colour, scale and blending the card title leaves. The
// image font carries across frames, as FrameStartStep does not set one.
//
// Steps that draw from the shared random generator, whose sequence the
// replays depend on: the box and the exit (the exit's next frame), moves
// and digs (a dig sound's rate), the enemies (their moves), the shots in
// flight (their green), and the frame routine: its music tick reseeds the
// generator from the song position at each new pattern and draws from it,
// and the pause menu draws from it and reseeds it from the clock when it
// closes.
void GameFrame(Game& g);
