#include "scores/panel.h"

#include "scores/details.h"
#include "scores/graph.h"
#include "scores/ranking.h"

std::shared_ptr<Scores> HighTable[50];
std::shared_ptr<Scores> drawscore;
int HoldMe = 0;
int fscroll = 0;

int Graph(int slide, int mode, int level, int flags) {
    const int best = RankScores(mode, level, flags);
    DrawPanelBackdrop(slide);
    const int result = DrawHistoryGraph(slide, mode, level, flags, best);
    ScrollGraph(slide);
    const int rows = DrawRanking(slide);
    if (rows > 10) DrawThanksBox(slide);
    // A record pruned in this call stays alive through drawscore until here.
    if (drawscore) DrawDetails(slide, *drawscore);
    // Nothing is kept between calls: a reload of the score table must not
    // leave the panel holding records of the old table.
    for (auto& slot : HighTable) slot.reset();
    drawscore.reset();
    return result;
}

void ResetScorePanel() {
    fscroll = 0;
    HoldMe = 0;
}
