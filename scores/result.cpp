#include "scores/result.h"

int score = 0;
int Mybadges = 0;
int MyBest[31] = {};
std::string MyName = "Player";
