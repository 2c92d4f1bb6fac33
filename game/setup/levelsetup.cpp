#include "game/setup/levelsetup.h"

#include <cmath>

#include "framework/dates.h"
#include "framework/frame.h"
#include "framework/sfx.h"
#include "game/setup/levelgrid.h"
#include "game/setup/reset.h"
#include "game/soundeffects.h"
#include "game/state.h"
#include "platform/platform.h"
#include "world/carve.h"
#include "world/cave.h"
#include "world/queries.h"
#include "world/regions.h"

std::string LevelFallbackNames(int flags) {
    static const char* const kNames[7] = {"exit", "water", "badge-reach", "badge-region",
                                          "enemy-far", "enemy-skip", "start-gems"};
    std::string out;
    for (int i = 0; i < 7; ++i) {
        if (!(flags & (1 << i))) continue;
        if (!out.empty()) out += ' ';
        out += kNames[i];
    }
    return out.empty() ? "NONE" : out;
}

int CellDistance(int x1, int y1, int x2, int y2) {
    const int dx = x1 - x2;
    const int dy = y1 - y2;
    return static_cast<int>(Sqr(static_cast<double>(dx * dx + dy * dy)));
}

void ChooseDate(int year, int month, int day) {
    MyY = year;
    MyM = month;
    MyD = day;
    GameMode = DateCode(day, month, year);
    PlayDay = WeekdayIndex(day, month, year);
}

void SeedLevel() { SeedRnd(GameMode * 3); }

void BuildCave() {
    FillCave();
    CarveLattice();
    ErodeForDay(PlayDay);
    GetPam();
}

void PlaceStart(Game& g) {
    // The carving always leaves empty cells, so this search ends.
    const GridCell c = findgap();
    g.px = c.x;
    g.py = c.y;
    grip[1] = PamAt(g.px, g.py);
}

void DrawLevelColour(Game& g) {
    levelred = Rand(1, 10) * 25;
    levelgreen = Rand(1, 10) * 25;
    levelblue = Rand(1, 10) * 25;
    if (levelred < 150 && levelgreen < 150 && levelblue < 150) levelgreen = 250;
    if (levelred >= 150 && levelgreen >= 150 && levelblue >= 150) {
        levelred = 100;
        levelblue = 100;
    }
    // The floor's tint is the level colour moved one channel on (its green
    // as red, its blue as green, no blue), so the open floor stands apart
    // from the walls drawn in the level colour itself.
    g.tintr = levelgreen;
    g.tintg = levelblue;
    g.tintb = 0;
    // Christmas Day has colours of its own; the draws above are still made.
    if (MyD == 25 && MyM == 12) {
        levelred = 0;
        levelgreen = 255;
        levelblue = 0;
        g.tintr = 255;
        g.tintg = 0;
        g.tintb = 0;
    }
}

void SetGameTimers() {
    PlaySFX(SfxBadge, 1, 1, 0);
    countdown = 11000;
    const int r = Rand(0, 5);
    endoftime = (20 + 5 * r) * 60 * 1000;
}

void LevelSetup(Game& g) {
    SeedLevel();
    BuildCave();
    PlaceStart(g);
    DrawLevelColour(g);
    SetGameTimers();
    PlaceExit(g);
    PlaceClawAndWater(g);
    PlaceBadges(g);
    PlaceEnemies(g);
    PlaceGems(g);
    StartOfPlay(g);
}

void SetUpGame(Game& g) {
    StartGame(g);
    LevelSetup(g);
}
