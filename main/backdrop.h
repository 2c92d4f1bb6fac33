// Title backdrop, credits panel, settings hint and the score panel call.
#pragma once

struct TitleState;

void DrawTitleBackdrop();
// Width 320 and step 10 from 900 real pixels up, else 416 and 13.
void CreditsPanelSize(int realWidth, int& width, int& step);
void DrawCreditsPanel(int slide);
void DrawSettingsHint();
void DrawScorePanel(int slide);
