// The engine test: measures how many sprites a frame can hold at the target
// rate and sets the draw budgets DrawMax[1..3], UseFPS and, on a slow
// machine, slow-system mode (Options[OptSlowSystem]).
#pragma once

// The engine test, named for the frame rate it aims for: runs up to 40 loads
// of 8 frames each at `target` frames per second; returns 0.
int AimFor(int target, int spriteScale);

// Budgets and slow flag that a best load gives (after the minimums).
struct EngineBudget {
    int mainSprites, glowSprites, particles;
    bool slow;  // the main budget fell below its minimum
};
EngineBudget BudgetForLoad(int bestLoad);
