#include "main/hookup.h"

#include <algorithm>

#include "framework/appstate.h"
#include "framework/hooks.h"
#include "music/player.h"
#include "scores/popups.h"
#include "scores/result.h"
#include "scores/scoretable.h"
#include "world/images.h"

void ConnectHooks() {
    hook::LoadGame = LoadGame;
    hook::LoadScores = LoadScores;
    hook::SaveScores = SaveScores;
    hook::DrawScores = DrawScores;
    hook::OSVM_Play = OSVM_Play;
}

void SetGameValues() {
    GameBadges = 16;
    std::fill(std::begin(MyBest), std::end(MyBest), 0);
}
