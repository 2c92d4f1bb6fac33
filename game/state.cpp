#include "game/state.h"

#include "framework/weekdays.h"
#include "game/badges.h"
#include "game/setup/reset.h"

int MyD = 0, MyM = 0, MyY = 0;

int GotBadge[65];
int FlipBadge[65];
int IsDark = 0;
int grip[50];
int combo = 0, combocount = 0;
int mapsize = 0;
int levelred = 0, levelgreen = 0, levelblue = 0;
int countdown = 0, endoftime = 0;
int exitx = 0, exity = 0;
float scrx = 0, scry = 0;
int telex = 0, teley = 0;
int bashed = 0;
int exits = 0, exitt = 0;

int DarknessOfDay(int playDay) { return playDay == Weekday::Sunday ? 2 : 0; }

void GameEntry() {
    for (int i = 0; i <= 64; ++i) {
        GotBadge[i] = 0;
        FlipBadge[i] = 0;
    }
    IsDark = DarknessOfDay(PlayDay);
}

void StartGame(Game& g) {
    GameEntry();
    WriteBadgeTable(PlayDay);
    LevelStartReset();
    EmptyGameLists();
    AddDayCard(g);
    g.endcode = EndRunning;
    score = 0;
    Mybadges = 0;
    for (int i = 1; i <= 30; ++i) MyBest[i] = 0;
    g.ox = 0;
    g.oy = 0;
}
