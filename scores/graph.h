// The history graph of the score panel: one column per matching record,
// newest at the right, with hover, hold, highlight bar and the pruning of
// the score table, and the two scroll strips.
#pragma once

// Panel backdrop and the line at the height of the best score.
void DrawPanelBackdrop(int slide);
// Columns of the matching records; sets drawscore and HoldMe, removes the
// pruned records. Gives 1 when a matching record completed its day.
int DrawHistoryGraph(int slide, int mode, int level, int flags, int best);
// Hovering the strips at the graph's ends scrolls it by 8 per call.
void ScrollGraph(int slide);
// Height of a score's point above the baseline, 0..150 for any score.
int GraphHeight(long long score, int best);
