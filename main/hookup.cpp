/*
 * Assigns functions of the music, score and world layers to the framework's hooks; the start-up
 * does so before it changes the resolution.
 */
#include "main/hookup.h"

#include "framework/hooks.h"
#include "music/player.h"
#include "scores/popups.h"
#include "scores/scoretable.h"
#include "world/images.h"

void ConnectHooks() {
    hook::LoadGame = LoadGame;
    hook::LoadScores = LoadScores;
    hook::SaveScores = SaveScores;
    hook::DrawScores = DrawScores;
    hook::OSVM_Play = OSVM_Play;
}
