#include "game/state.h"

#include "game/badges.h"
#include "game/reset.h"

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
int gameover = 0;

int px = 0, py = 0;
int ox = 0, oy = 0;
int power = 0, powermax = 0, health = 0, healthmax = 0;
int pulse = 0;
float targetx = 0, targety = 0;
int tintr = 0, tintg = 0, tintb = 0;
int step = 0, digcost = 0, digpause = 0, hasclaw = 0;
int freeup = 0, freedown = 0, freeleft = 0, freeright = 0;
float cardfade = 0, shotalpha = 0;
int want = 0, misses = 0, enemycount = 0, distance = 0;

int DarknessOfDay(int playDay) { return playDay == 6 ? 2 : 0; }

void GameEntry() {
    px = 0;
    py = 0;
    tintb = 0;
    distance = 0;
    for (int i = 0; i <= 64; ++i) {
        GotBadge[i] = 0;
        FlipBadge[i] = 0;
    }
    IsDark = DarknessOfDay(PlayDay);
}

void StartGame() {
    GameEntry();
    WriteBadgeTable(PlayDay);
    LevelStartReset();
    EmptyGameLists();
    AddDayCard();
    gameover = 0;
    score = 0;
    Mybadges = 0;
    for (int i = 1; i <= 30; ++i) MyBest[i] = 0;
    ox = 0;
    oy = 0;
}
