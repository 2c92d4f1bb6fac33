// The box, the exit with its flicker counter, and the worn badge marks.
#include <gtest/gtest.h>

#include "../world/world_helpers.h"
#include "frame_fixture.h"
#include "game/frame/box.h"

namespace {

class BoxAndExit : public FrameStep {
protected:
    void OpenExit() { GotBadge[1] = GotBadge[4] = GotBadge[13] = GotBadge[16] = 1; }
    // The exit's frame in each of `frames` frames, and whether the
    // generator was drawn from in that frame.
    std::vector<int> ExitFrames(int frames) {
        std::vector<int> out;
        for (int i = 0; i < frames; ++i) {
            headless::ClearDraws();
            DrawBoxAndExit(g);
            const auto d = ImageDraws(box);
            out.push_back(d.size() == 2 ? d[1].frame : -1);
        }
        return out;
    }
};

TEST_F(BoxAndExit, NoExitUntilAllFourCornerstones) {
    exits = 7;
    exitt = 3;
    for (int held : {1, 4, 13, 16}) {
        for (int s : {1, 4, 13, 16}) GotBadge[s] = s == held ? 0 : 1;
        SeedRnd(99);
        headless::ClearDraws();
        DrawBoxAndExit(g);
        EXPECT_EQ(ImageDraws(box).size(), 1u) << "without slot " << held;
        EXPECT_EQ(exitt, 3);
        EXPECT_TRUE(GeneratorAt(99));
    }
}

// The first exit of a run shows frame 0 for 14 frames; the 15th draws a
// frame from 4 to 15 (two generator steps) and shows it at once.
TEST_F(BoxAndExit, FlickerCounter) {
    struct Case {
        int exits, exitt;  // as an earlier game left them
        int firstChoice;   // the showing frame (1-based) that draws anew
    } cases[] = {{0, 0, 15}, {9, 5, 10}, {12, 14, 1}};
    for (const Case& c : cases) {
        OpenExit();
        exits = c.exits;
        exitt = c.exitt;
        SeedRnd(4242);
        RefRng ref(4242);
        const auto frames = ExitFrames(c.firstChoice + 15);
        for (int i = 0; i < c.firstChoice - 1; ++i) ASSERT_EQ(frames[i], c.exits) << "frame " << i + 1;
        const int chosen = 4 + static_cast<int>(ref.Real() * 12);
        for (int i = c.firstChoice - 1; i < c.firstChoice + 14; ++i) EXPECT_EQ(frames[i], chosen) << "frame " << i + 1;
        EXPECT_EQ(frames[c.firstChoice + 14], 4 + static_cast<int>(ref.Real() * 12));
        EXPECT_EQ(exitt, 0);
        EXPECT_GE(chosen, 4);
        EXPECT_LE(chosen, 15);
    }
}

// Positions truncate toward zero; the exit comes after the box and far off
// the screen is drawn all the same.
TEST_F(BoxAndExit, PositionsAndOrder) {
    OpenExit();
    exitt = 0;
    struct Case {
        float cam;
        int exitColumn;
        float at;
    } cases[] = {{74.5f, 1, -10}, {53.5f, 1, 10}, {0, 250, 16000}};
    for (const Case& c : cases) {
        exitx = c.exitColumn;
        exity = 3;
        scrx = c.cam;
        headless::ClearDraws();
        DrawBoxAndExit(g);
        const auto d = ImageDraws(box);
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[0].frame, 0);
        EXPECT_EQ(d[1].x, c.at);
    }
}

// Slot s sits at column (s - 1) mod 4, row (s - 1) div 4 of the box, each
// mark truncating its own position.
TEST_F(BoxAndExit, WornBadgeMarks) {
    for (int s = 1; s <= 16; ++s) GotBadge[s] = 1;
    DrawWornBadges(g);
    const auto d = ImageDraws(boxO);
    ASSERT_EQ(d.size(), 16u);
    const float bx = 800, by = 450;  // the box's corner with the camera on its target
    for (int s = 1; s <= 16; ++s) {
        EXPECT_EQ(d[s - 1].frame, s - 1);
        EXPECT_EQ(d[s - 1].x, bx + (s - 1) % 4 * 16) << "slot " << s;
        EXPECT_EQ(d[s - 1].y, by + (s - 1) / 4 * 16) << "slot " << s;
    }

    for (int s = 1; s <= 16; ++s) GotBadge[s] = s == 6 || s == 13 ? 1 : 0;
    g.ox = 8;
    headless::ClearDraws();
    DrawWornBadges(g);
    const auto two = ImageDraws(boxO);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].x, bx + 8 + 16);
    EXPECT_EQ(two[1].y, by + 48);

    // The box half off the left edge: -16.5 puts the row's marks at -16, 0, 15, 31.
    for (int s = 1; s <= 16; ++s) GotBadge[s] = s <= 4 ? 1 : 0;
    g.ox = 0;
    scrx = static_cast<float>(g.px * 64) + 16.5f;
    headless::ClearDraws();
    DrawWornBadges(g);
    const auto row = ImageDraws(boxO);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0].x, -16);
    EXPECT_EQ(row[1].x, 0);
    EXPECT_EQ(row[2].x, 15);
    EXPECT_EQ(row[3].x, 31);

    for (int s = 1; s <= 16; ++s) GotBadge[s] = 0;
    headless::ClearDraws();
    const int before = DrawCount[1];
    DrawWornBadges(g);
    EXPECT_TRUE(ImageDraws(boxO).empty());
    EXPECT_EQ(DrawCount[1], before);
}

// A spent budget hides neither the box, the exit nor the marks: the slow
// system's floor of 1000 is below what the tile pass can use at 1600 x 900.
TEST_F(BoxAndExit, SpentBudgetKeepsWhatThePlayerSteers) {
    OpenExit();
    GotBadge[2] = 1;
    DrawMax[1] = 1000;
    DrawCount[1] = 1000;
    DrawBoxAndExit(g);
    DrawWornBadges(g);
    EXPECT_EQ(ImageDraws(box).size(), 2u);
    EXPECT_EQ(ImageDraws(boxO).size(), 5u);
    EXPECT_EQ(DrawCount[1], 1007);
}

}  // namespace
