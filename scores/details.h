// The thanks box and the details box of the score panel.
#pragma once

#include <string>

#include "scores/scoretable.h"

extern const std::string MakerAddress;

// The box of thanks at the top right, shown once more than 10 rows are filled.
void DrawThanksBox(int slide);
// Name, score, "Complete!", date and time, and badge icons of one record.
void DrawDetails(int slide, const Scores& r);
