// The open exit reached: the end of the game, the bonus popup, the sound,
// the completed day and the date on disk at once, duplicates kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "complete_bytes.h"
#include "framestep_fixture.h"
#include "game/complete.h"
#include "game/frame/box.h"
#include "game/frame/exit.h"

namespace {

class ExitReached : public BoxStep {
protected:
    void OpenExitUnderTheBox() {
        for (int s : {1, 4, 13, 16}) GotBadge[s] = 1;
        exitx = g.px;
        exity = g.py;
        MyD = 7;
        MyM = 3;
        MyY = 2025;
    }
};

const std::string kRecord = std::string("\x07\x03", 2) + std::string("\xE9\x07\x00\x00", 4);  // 7-3-2025

TEST_F(ExitReached, EndsTheGameWithTheBonusAndTheDateOnDisk) {
    struct Res { int w, h, x, y; } res[] = {{1280, 960, 640, 240}, {1600, 900, 800, 225}, {1440, 900, 720, 225}};
    for (const Res& r : res) {
        Reset();
        JScrw = r.w;
        JScrh = r.h;
        OpenExitUnderTheBox();
        g.ox = 12;  // the tile alone counts
        DrawBoxAndExit(g);
        ExitStep(g);
        EXPECT_EQ(g.endcode, EndOver);
        EXPECT_EQ(score, 10000);
        ASSERT_EQ(scoreget.Count(), 1u);
        EXPECT_EQ(static_cast<int>(scoreget.Last()->x), r.x) << r.w;
        EXPECT_EQ(static_cast<int>(scoreget.Last()->y), r.y) << r.w;
        EXPECT_EQ(scoreget.Last()->r, 255);
        EXPECT_EQ(scoreget.Last()->g, 255);
        EXPECT_EQ(scoreget.Last()->b, 0);
        EXPECT_EQ(Effects(), std::vector<int>{33});
        EXPECT_EQ(MyBest[30], 1);
        ASSERT_EQ(complete.Count(), 1u);
        EXPECT_EQ(comp, complete.Last());
        EXPECT_EQ(comp->day, 7);
        EXPECT_EQ(comp->month, 3);
        EXPECT_EQ(comp->year, 2025);
        EXPECT_EQ(CompleteFileBytes(), kRecord) << "written when the exit is reached, not at the game's end";
    }
}

// A date completed before is recorded again: list and file hold it twice.
TEST_F(ExitReached, ACompletedDateAgainIsKeptTwice) {
    OpenExitUnderTheBox();
    RecordCompletion();
    ASSERT_EQ(SaveComplete(), 1);
    ExitStep(g);
    EXPECT_EQ(complete.Count(), 2u);
    EXPECT_EQ(CompleteFileBytes(), kRecord + kRecord);
}

TEST_F(ExitReached, NothingWithoutAllFourCornerstonesOrOffTheExit) {
    for (int missing : {1, 4, 13, 16, 0}) {
        Reset();
        OpenExitUnderTheBox();
        if (missing) GotBadge[missing] = 0;
        else exitx = g.px + 1;  // all four held, the box beside the exit
        ExitStep(g);
        EXPECT_EQ(g.endcode, EndRunning) << missing;
        EXPECT_EQ(score, 0);
        EXPECT_EQ(MyBest[30], 0);
        EXPECT_TRUE(complete.Empty());
        EXPECT_TRUE(Effects().empty());
        EXPECT_EQ(FileType(CompleteFile), 0);
    }
}

// Only the exit's own tile ends the game: its column on another row, or its
// row in another column, is not the exit.
TEST_F(ExitReached, OnlyTheExitsRowAndColumnTogetherCount) {
    const struct { int dx, dy; } offExit[] = {{0, 1}, {0, -1}, {0, 7}, {1, 0}, {-1, 0}, {1, 1}};
    for (const auto& o : offExit) {
        Reset();
        OpenExitUnderTheBox();
        exitx = g.px + o.dx;
        exity = g.py + o.dy;
        ExitStep(g);
        EXPECT_EQ(g.endcode, EndRunning) << o.dx << "," << o.dy;
        EXPECT_TRUE(complete.Empty()) << o.dx << "," << o.dy;
    }
}

}  // namespace
