// The attraction pulse: its trigger, the ring frame by frame, a restart
// losing the old peak, the reach, the visited regions, and the strike of
// the destructive pulse.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "powers_fixture.h"

namespace {

using powers::Played;
using powers::Powers;

// Drives PulseStep on the crafted cave and checks what it changes: power, the pause in bashed, the
// countdown in g.pulse, the ring, the sounds, and the gems and enemies near the box. Trigger tests
// hold keys and let the step start the pulse itself. Tests of the peak plant gems and enemies
// first and then call Peak, which jumps near the end of the countdown without buttons or power.
// Results come from the shared lists (sucks, baddies, scoreget, particles) and from the headless
// logs, which must be cleared before a frame that is examined alone.
class Pulse : public Powers {
protected:
    void SetUp() override {
        Powers::SetUp();
        // Has to follow the base SetUp, whose NewGame clears every badge. For the same reason a
        // test that calls NewGame again must set this badge again before it can trigger a pulse.
        GotBadge[10] = 1;
    }
    // Every cell of the grid marked as visited.
    static void VisitAll() {
        for (int i = 0; i < CaveCells; ++i) pam[i] = 0;
    }
    // The peak comes in the frame that takes the radius from 32 to 16.
    void Peak() {
        // Setting the countdown directly skips the trigger, so no power is spent, no pause is set
        // and the start sound (31) is missing from the log: a peak alone leaves just sound 32.
        g.pulse = 32;
        PulseStep(g);
    }
    // Appends at the end of baddies, so the order of the calls is the order in which strikes are
    // later expected. The returned pointer lets a test read hp afterwards without searching the
    // list.
    static std::shared_ptr<die> Enemy(int x, int y, int kind, int hp, int ox = 0, int oy = 0) {
        auto e = std::make_shared<die>();
        e->x = x;
        e->y = y;
        e->ox = ox;
        e->oy = oy;
        e->t = kind;
        e->hp = hp;
        ListAddLast(baddies, e);
        return e;
    }
};

TEST_F(Pulse, ButtonsOneAndTwoOfAnyPlayersStartItWith40PowerLeft) {
    // The cost is 40, so power 40 is the lowest that starts a pulse and leaves 0, while 39 changes
    // nothing. The two buttons may come from different players.
    struct Case {
        const char* what;
        int button1, button2;  // player holding it, 0 none
        int power, pause, attraction;
        bool starts;
    } cases[] = {
        {"Button 1 of player 3, Button 2 of player 1", 3, 1, 40, 0, 1, true},
        {"Button 1 of player 4, Button 2 of player 2", 4, 2, 100, 0, 1, true},
        {"power 39", 1, 1, 39, 0, 1, false},
        {"Button 2 alone", 0, 2, 100, 0, 1, false},
        {"Button 1 alone", 2, 0, 100, 0, 1, false},
        {"pause running", 1, 1, 100, 1, 1, false},
        {"no Attraction badge", 1, 1, 100, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        GotBadge[10] = c.attraction;
        g.power = c.power;
        bashed = c.pause;
        if (c.button1) Hold(c.button1, CtlButton1);
        if (c.button2) Hold(c.button2, CtlButton2);
        // The step runs without ActionPauseTick, so a pause of 1 is still 1 here and blocks the
        // start; with the tick first it would have dropped to 0.
        PulseStep(g);
        EXPECT_EQ(g.power, c.starts ? c.power - 40 : c.power);
        EXPECT_EQ(bashed, c.starts ? 200 : c.pause);
        EXPECT_EQ(g.pulse, c.starts ? 1008 : 0);
        const std::vector<Played> start{{31, 1.0f}};
        EXPECT_EQ(Effects(), c.starts ? start : std::vector<Played>());
    }
}

// The steps share one pause and run in the order shot, marker, pulse. A shot sets bashed to 60 and
// a marker sets it to 360, so by the time PulseStep runs the pause is above 0 and the same held
// buttons start nothing. Moving PulseStep ahead of the others would break this.
TEST_F(Pulse, AShotOrAMarkerEarlierInTheFrameHoldsItBack) {
    struct Case {
        const char* what;
        int badge, flip;
        int control;  // held with Buttons 1 and 2
    } cases[] = {{"a shot", 7, 0, CtlDown}, {"a dropped marker", 12, 1, CtlButton3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        // NewGame has just cleared it; without this badge the pulse would stay at 0 for the wrong
        // reason and the test would prove nothing.
        GotBadge[10] = 1;
        GotBadge[c.badge] = 1;
        FlipBadge[12] = c.flip;
        Hold(1, CtlButton1);
        Hold(1, CtlButton2);
        Hold(1, c.control);
        PowerFrame();
        EXPECT_EQ(g.pulse, 0);
        EXPECT_EQ(bashed, c.badge == 7 ? 60 : 360);
        EXPECT_EQ(bullets.Count(), c.badge == 7 ? 1u : 0u);
        EXPECT_EQ(telex, c.badge == 7 ? -1 : 20);
    }
}

TEST_F(Pulse, TheRingGrowsFor64FramesWithItsPeakInThe63rd) {
    // A move under way shifts the ring with the box: its centre is expected at 20 * 64 + 8 + 32 =
    // 1320 less the camera, not at the tile's centre, 1312.
    g.ox = 8;
    Hold(1, CtlButton1);
    Hold(1, CtlButton2);
    struct Frame {
        // The countdown falls by 16 a frame and the scale is (1024 - countdown) / 128, taken
        // before the fall. Frame 2 begins at 1008, giving 16 / 128 = 0.125; frame 63 begins at 32,
        // giving 992 / 128 = 7.75, and ends at 16, which is the peak.
        int n;
        bool ring;
        float scale;
        int after;
        bool peak;
    } frames[] = {{1, true, 0.0f, 1008, false},    {2, true, 0.125f, 992, false},
                  {62, true, 7.625f, 32, false},   {63, true, 7.75f, 16, true},
                  {64, true, 7.875f, 0, false},    {65, false, 0, 0, false}};
    int n = 0;
    for (const auto& f : frames) {
        while (n < f.n) {
            // Clearing before each step leaves only the last frame's draws and sounds in the logs,
            // so a listed frame is judged without those skipped on the way to it.
            headless::ClearDraws();
            headless::ClearAudio();
            PulseStep(g);
            if (++n == 1) ReleaseAll();
        }
        SCOPED_TRACE(f.n);
        const auto rings = DrawsOf(circle);
        ASSERT_EQ(rings.size(), f.ring ? 1u : 0u);
        if (f.ring) {
            EXPECT_FLOAT_EQ(rings[0].sx, f.scale);
            EXPECT_FLOAT_EQ(rings[0].sy, f.scale);
            EXPECT_FLOAT_EQ(rings[0].x, 20 * 64 + 8 + 32 - scrx);
            EXPECT_FLOAT_EQ(rings[0].y, 20 * 64 + 32 - scry);
            EXPECT_EQ(rings[0].r, 180);
            EXPECT_EQ(rings[0].g, 180);
            EXPECT_EQ(rings[0].b, 255);
            EXPECT_FLOAT_EQ(rings[0].alpha, 0.6f);
            EXPECT_FLOAT_EQ(rings[0].rot, 0);
        }
        EXPECT_EQ(g.pulse, f.after);
        const auto played = Effects();
        const std::vector<Played> start{{31, 1.0f}}, peak{{32, 1.0f}};
        EXPECT_EQ(played, f.peak ? peak : f.n == 1 ? start : std::vector<Played>());
        // The step leaves the drawing reset.
        float sx, sy;
        GetScale(sx, sy);
        EXPECT_FLOAT_EQ(sx, 1);
        EXPECT_FLOAT_EQ(GetRotation(), 0);
        EXPECT_FLOAT_EQ(GetAlpha(), 1);
    }
}

// A peak comes 62 frames after its start, so the first pulse would peak in frame 63. The restart
// in frame 40 sets the countdown back to full, and the only peak falls in frame 40 + 62 = 102.
// Both starts are paid for: 100 - 2 * 40 = 20.
TEST_F(Pulse, ARestartBeforeThePeakLosesTheOldPeak) {
    std::vector<int> starts, peaks;
    for (int frame = 1; frame <= 110; ++frame) {
        if (frame == 1 || frame == 40) {
            bashed = 0;  // Button 1 released for a frame before the second press
            Hold(1, CtlButton1);
            Hold(1, CtlButton2);
        }
        headless::ClearAudio();
        PulseStep(g);
        ReleaseAll();
        // Only 31 and 32 are expected here, so whatever is not a start counts as a peak; a stray
        // sound would show up as an extra frame in peaks.
        for (const auto& p : Effects()) (p.effect == 31 ? starts : peaks).push_back(frame);
    }
    EXPECT_EQ(starts, (std::vector<int>{1, 40}));
    EXPECT_EQ(peaks, (std::vector<int>{102}));
    EXPECT_EQ(g.power, 20);
}

TEST_F(Pulse, HeldButtonsStartRuns200FramesApart) {
    Hold(1, CtlButton1);
    Hold(1, CtlButton2);
    std::vector<int> starts;
    // A start in frame 1 sets the pause to 200 and the tick of frame 2 makes it 199, so it reaches
    // 0 in frame 201. The loop runs to 401 because the pause is over again there, and only the
    // lack of power prevents a third start.
    for (int frame = 1; frame <= 401; ++frame) {
        headless::ClearAudio();
        ActionPauseTick();
        PulseStep(g);
        for (const auto& p : Effects())
            if (p.effect == 31) starts.push_back(frame);
    }
    EXPECT_EQ(starts, (std::vector<int>{1, 201}));  // then 20 power is left
    EXPECT_EQ(g.power, 20);
}

// Reach: tile offsets whose squared length is below 256 are within it.
TEST_F(Pulse, ThePeakReachesTilesLessThan16TilesAway) {
    // The pairs sit tightly around the limit: 15, 5 gives 225 + 25 = 250 and is reached, 15, 6
    // gives 261 and is not. Exactly 16 tiles along an axis gives 256, which is already outside.
    struct Case {
        int dx, dy;
        bool reached;
    } cases[] = {
        {0, 0, true},     {16, 0, false},   {-16, 0, false},  {0, 16, false},  {0, -16, false},
        {15, 5, true},    {-15, -5, true},  {14, 7, true},    {13, 9, true},   {11, 11, true},
        {-11, 11, true},  {15, 6, false},   {14, 8, false},   {13, 10, false}, {12, 11, false},
        {-12, -11, false}, {15, 0, true},   {0, -15, true},
    };
    CraftCave({{2, 2, 60, 60}});
    VisitAll();
    g.px = g.py = 30;
    // Striking enemies takes both values for badge 9, so gems and enemies can be tested against
    // the same offsets in one peak.
    GotBadge[9] = FlipBadge[9] = 1;
    std::vector<std::shared_ptr<die>> enemies;
    for (const auto& c : cases) {
        // The gem and the enemy share a cell, which shows that one reach applies to both. Kind 5
        // with 25 hp survives the 12 points of damage, so the hit reads as 13.
        map[CellIndex(30 + c.dx, 30 + c.dy)] = TileGem;
        enemies.push_back(Enemy(30 + c.dx, 30 + c.dy, 5, 25));
    }
    // Sixteen tiles away but carried most of the way by a move: not struck.
    auto moving = Enemy(46, 30, 5, 25, -63, 0);
    Peak();
    int pulled = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(testing::Message() << "offset " << c.dx << ", " << c.dy);
        EXPECT_EQ(map[CellIndex(30 + c.dx, 30 + c.dy)], c.reached ? TileEmpty : TileGem);
        EXPECT_EQ(enemies[i]->hp, c.reached ? 13 : 25);
        pulled += c.reached;
    }
    // Reach is measured from the tile the enemy is listed on, not from its drawn place. With ox
    // -63 it is drawn 15 tiles and 1 pixel away, yet its tile is 16 away.
    EXPECT_EQ(moving->hp, 25);
    EXPECT_EQ(static_cast<int>(sucks.Count()), pulled);
}

TEST_F(Pulse, OnlyGemsOfVisitedRegionsFlyAndTheyLeaveFromWhereTheyWereDrawn) {
    // The box's region, a visited one behind dirt, and one not yet visited.
    CraftCave({{20, 20, 30, 30}, {20, 33, 22, 35}, {33, 20, 36, 24}});
    // A pam of 0 means visited. The condition covers the box's region and the one from row 33
    // down, but leaves out the cell at 34, 22.
    for (int x = 0; x <= CaveLast; ++x)
        for (int y = 0; y <= CaveLast; ++y)
            if ((x <= 30 && y <= 30) || y >= 33) SetPam(x, y, 0);
    const int unvisited = PamAt(34, 22);
    ASSERT_NE(unvisited, 0);
    // Fractions in the camera show that a flying gem keeps its exact place: column 25 gives 25 *
    // 64 + 16 - 640.5 = 975.5, without truncation.
    scrx = 640.5f;
    scry = 300.25f;
    // All four gems are within reach. The one at 34, 22 is 14 and 2 tiles off, 196 + 4 = 200, so
    // only its unvisited region can hold it back. They are planted out of scan order, so the order
    // checked below comes from the scan.
    for (auto [x, y] : {std::pair{25, 25}, {21, 34}, {34, 22}, {24, 21}}) map[CellIndex(x, y)] = TileGem;
    map[CellIndex(26, 26)] = 57;  // a badge stays
    Peak();
    EXPECT_EQ(map[CellIndex(34, 22)], TileGem);
    EXPECT_EQ(PamAt(34, 22), unvisited);
    EXPECT_EQ(map[CellIndex(26, 26)], 57);
    // In scan order: by column, then by row.
    const auto flying = sucks.ToVector();
    ASSERT_EQ(flying.size(), 3u);
    const std::pair<int, int> order[] = {{21, 34}, {24, 21}, {25, 25}};
    for (size_t i = 0; i < 3; ++i) {
        const auto [x, y] = order[i];
        EXPECT_EQ(map[CellIndex(x, y)], TileEmpty);
        EXPECT_FLOAT_EQ(flying[i]->x, static_cast<float>(x * 64 + 16) - scrx);
        EXPECT_FLOAT_EQ(flying[i]->y, static_cast<float>(y * 64 + 16) - scry);
    }
    EXPECT_EQ(score, 0);
    EXPECT_EQ(g.power, 100);
}

// A strike takes 12 hp and scores 25. It does not remove an enemy even when hp falls below 0, so
// all four are still listed afterwards. The fourth is exactly 16 tiles away and untouched.
TEST_F(Pulse, TheDestructivePulseStrikesEveryEnemyInReach) {
    VisitAll();
    GotBadge[9] = FlipBadge[9] = 1;
    scrx = 640.75f;
    scry = -10.5f;
    auto a = Enemy(22, 20, 1, 2);
    auto b = Enemy(20, 27, 4, 15, 0, -20);
    auto c = Enemy(9, 15, 5, 25, 12, 0);  // popup left of the screen
    auto far = Enemy(36, 20, 2, 5);
    Peak();
    EXPECT_EQ(a->hp, -10);  // left for the enemy step to remove
    EXPECT_EQ(b->hp, 3);
    EXPECT_EQ(c->hp, 13);
    EXPECT_EQ(far->hp, 5);
    EXPECT_EQ(baddies.Count(), 4u);
    EXPECT_EQ(score, 75);

    const auto popups = scoreget.ToVector();
    ASSERT_EQ(popups.size(), 3u);
    const std::shared_ptr<die> struck[] = {a, b, c};
    for (size_t i = 0; i < 3; ++i) {
        const auto& e = struck[i];
        EXPECT_EQ(popups[i]->n, 25);
        // Popups take whole pixels, cut toward zero. For the enemy at column 9 with ox 12, 576 +
        // 12 - 640.75 = -52.75 must give -52; rounding down would give -53.
        EXPECT_EQ(popups[i]->x, std::trunc(e->x * 64 + e->ox - 640.75));
        EXPECT_EQ(popups[i]->y, std::trunc(e->y * 64 + e->oy + 10.5));
        EXPECT_EQ(popups[i]->r, 50);
        EXPECT_EQ(popups[i]->g, 255);
        EXPECT_EQ(popups[i]->b, 255);
    }

    // 24 particles each, in list order, flying out at 6 pixels per grid step.
    const auto sparks = particles.ToVector();
    ASSERT_EQ(sparks.size(), 72u);
    const int colour[3][3] = {{50, 50, 255}, {255, 255, 50}, {255, 50, 255}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& e = struck[i];
        const auto& first = sparks[i * 24];
        const auto& last = sparks[i * 24 + 23];
        // The first and last particles are opposite corners of the burst, 16 pixels from the
        // enemy's centre. A speed of 12 there is two grid steps of 6, and the enemy's own move
        // offset is included in the start place.
        EXPECT_FLOAT_EQ(first->x, e->x * 64 + 32 + e->ox - 16);
        EXPECT_FLOAT_EQ(first->y, e->y * 64 + 32 + e->oy - 16);
        EXPECT_FLOAT_EQ(first->gx, -12);
        EXPECT_FLOAT_EQ(last->x, e->x * 64 + 32 + e->ox + 16);
        EXPECT_FLOAT_EQ(last->gy, 12);
        for (size_t k = i * 24; k < i * 24 + 24; ++k) {
            EXPECT_EQ(sparks[k]->r, colour[i][0]);
            EXPECT_EQ(sparks[k]->g, colour[i][1]);
            EXPECT_EQ(sparks[k]->b, colour[i][2]);
            EXPECT_FLOAT_EQ(sparks[k]->t, 1.0f);
        }
    }
    // One sound for the whole peak, however many enemies it strikes.
    EXPECT_EQ(Effects(), (std::vector<Played>{{32, 1.0f}}));
}

TEST_F(Pulse, WithoutTheDestructionBadgeThePeakOnlyPullsGems) {
    struct Case {
        const char* what;
        int got, flip;
    } cases[] = {{"Combo collected", 1, 0}, {"Destruction not collected", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        VisitAll();
        // NewGame has cleared badge 10 as well, and the peak still pulls the gem: the Attraction
        // badge matters for starting a pulse, not for one already running.
        GotBadge[9] = c.got;
        FlipBadge[9] = c.flip;
        auto e = Enemy(21, 21, 1, 2);
        map[CellIndex(22, 22)] = TileGem;
        Peak();
        EXPECT_EQ(e->hp, 2);
        EXPECT_EQ(score, 0);
        EXPECT_TRUE(particles.Empty());
        EXPECT_EQ(sucks.Count(), 1u);
        EXPECT_EQ(Effects(), (std::vector<Played>{{32, 1.0f}}));
    }
}

}  // namespace
