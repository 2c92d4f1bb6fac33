/*
 * Keeps one result object; the separate names are references into it, so both views always agree.
 */
#include "scores/result.h"

GameResult gameResult;

constinit int& score = gameResult.score;
constinit int& Mybadges = gameResult.Mybadges;
constinit int (&MyBest)[31] = gameResult.MyBest;

void ClearGameResult() {
    score = 0;
    Mybadges = 0;
    for (int i = 1; i <= 30; ++i) MyBest[i] = 0;
}

std::string MyName = "Player";
