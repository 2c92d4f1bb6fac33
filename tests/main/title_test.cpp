// Whole title frames: backdrop, panels, game name, and the Esc test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/dates.h"
#include "framework/appstate.h"
#include "framework/dates.h"
#include "framework/display.h"
#include "framework/frame.h"
#include "framework/keycodes.h"
#include "framework/settings.h"
#include "game/dayrules.h"
#include "game/state.h"
#include "main/backdrop.h"
#include "main/chosendate.h"
#include "main/credits.h"
#include "main/startprompt.h"
#include "main/title.h"
#include "tests/main/title_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "world/lists.h"

namespace {

using headless::DrawCall;

// Counts the runs of PressEscDuringGame. SetUp zeroes it, so a test that finds 1 knows the title
// started the game exactly once.
int games = 0;
// Takes the place of the real game through PlayGameFn and returns at once with Esc down, the state
// the Esc test needs.
void PressEscDuringGame() {
    ++games;
    headless::KeyPress(VkEsc);  // still held when the game returns
}

// Each test makes its own TitleState and passes it to frame after frame, so its slide and quit
// carry over between frames while the display, date and options are globals that SetUp puts back.
class TitleTest : public TitleScreenTest {
protected:
    void SetUp() override {
        OpenTitleScreen(15, 6, 2026);
        MyScrw = 1280;
        MyScrh = 960;
        SetDefaults();
        optin = -300;
        credits = 1;
        FillCredits();
        FillDayRules();
        // The frame has to replace this value: FirstFrameLayout finds the date code of the chosen
        // day here afterwards.
        GameMode = 1;
        PlayDay = 0;
        DebugMode = 0;  // as the start-up leaves it
        games = 0;
        // The old pointer must be saved before the next line overwrites it, as TearDown puts it
        // back for whatever runs later in the process.
        saved_ = PlayGameFn;
        PlayGameFn = PressEscDuringGame;
    }
    void TearDown() override {
        PlayGameFn = saved_;
        TitleScreenTest::TearDown();
    }
    // Clearing the log first means the returned copy holds the draws of this one frame, so counts
    // are per frame.
    std::vector<DrawCall> FrameDraws(TitleState& s) {
        headless::ClearDraws();
        TitleFrame(s);
        return headless::Draws();
    }
    void (*saved_)() = nullptr;
};

TEST_F(TitleTest, StripesAreDrawnOnceAfterEachOpeningAndShownAsOnePicture) {
    auto stripes = [](const std::vector<DrawCall>& d) {
        return std::count_if(d.begin(), d.end(), [](const DrawCall& c) { return c.kind == DrawCall::Rect && c.rot == -45; });
    };
    // The whole screen's picture, drawn unscaled over the virtual screen.
    auto pictures = [](const std::vector<DrawCall>& d) {
        // Compares the drawn size, not the scale, so it holds for any display: an 800 x 600
        // picture fills 1280 x 960 at scale 1.6.
        return std::count_if(d.begin(), d.end(), [](const DrawCall& c) {
            return c.kind == DrawCall::Image && (ImageFlagsOf(c.image) & SCREENIMAGE) && c.x == 0 && c.y == 0 &&
                   c.blend == SOLIDBLEND && c.sx * ImageWidth(c.image) == 1280 && c.sy * ImageHeight(c.image) == 960;
        });
    };
    TitleState s;
    auto d = FrameDraws(s);
    EXPECT_EQ(stripes(d), 97);
    // The opening frame shows the stripes themselves; the picture replaces them from the next
    // frame on.
    EXPECT_EQ(pictures(d), 0);
    for (int frame = 0; frame < 2; ++frame) {
        d = FrameDraws(s);
        EXPECT_EQ(stripes(d), 0);
        EXPECT_EQ(pictures(d), 1);
    }
    // A new opening of the display (another size, say) draws them anew.
    ASSERT_EQ(Graphics(800, 600, 0), 1);
    // The virtual size is 1280 x 960 on the smaller display too, so the same stripe count and
    // picture extent apply.
    SetVirtualResolution(1280, 960);
    d = FrameDraws(s);
    EXPECT_EQ(stripes(d), 97);
    d = FrameDraws(s);
    EXPECT_EQ(pictures(d), 1);
}

TEST_F(TitleTest, FirstFrameLayout) {
    TitleState s;
    const auto d = FrameDraws(s);
    EXPECT_EQ(s.slide, 1);
    // Backdrop: 97 opaque stripes for a 960 high screen, blue 50 up to 98.
    std::vector<DrawCall> stripes;
    for (const auto& c : d)
        if (c.kind == DrawCall::Rect && c.rot == -45) stripes.push_back(c);
    // Stops the test on a wrong count, since front(), [1] and back() below need a filled vector.
    ASSERT_EQ(stripes.size(), 97u);
    // Blue rises by half a step per stripe, rounded up: 50, 50.5 gives 51, 51, and the last, index
    // 96, gives 50 + 48 = 98.
    EXPECT_EQ(stripes.front().b, 50);
    EXPECT_EQ(stripes[1].b, 51);
    EXPECT_EQ(stripes[2].b, 51);
    EXPECT_EQ(stripes.back().b, 98);
    EXPECT_FLOAT_EQ(stripes.back().y, 2880);
    EXPECT_FLOAT_EQ(stripes.front().x, -100);
    EXPECT_FLOAT_EQ(stripes.front().w, 1280 + 1800);
    EXPECT_EQ(stripes.front().r + stripes.front().g, 0);
    EXPECT_FLOAT_EQ(stripes.front().alpha, 1);
    // Credits panel at its first-frame place: left edge -300.
    auto panel = std::find_if(d.begin(), d.end(), [](const DrawCall& c) {
        return c.kind == DrawCall::Rect && c.rot == 0 && c.h == 422 && c.w == 320;
    });
    // The search goes by size, not place, so a misplaced panel fails with its position; end() must
    // not be dereferenced.
    ASSERT_NE(panel, d.end());
    EXPECT_FLOAT_EQ(panel->x, -300);
    // The panel spans 530 to 952, 8 above the screen's bottom, and its first text line starts 2
    // below its top.
    EXPECT_FLOAT_EQ(panel->y, 960 - 430);
    EXPECT_NEAR(panel->alpha, 0.6, 1e-6);
    // Its first line and the settings hint.
    auto first = std::find_if(d.begin(), d.end(), [](const DrawCall& c) {
        return c.kind == DrawCall::Text && c.text == "A Game by Ostravel";
    });
    ASSERT_NE(first, d.end());
    EXPECT_FLOAT_EQ(first->y, 960 - 428);
    auto hint = std::find_if(d.begin(), d.end(), [](const DrawCall& c) {
        return c.kind == DrawCall::Text && c.text == "Hit [Tab] for settings";
    });
    ASSERT_NE(hint, d.end());
    EXPECT_FLOAT_EQ(hint->x, 4);
    EXPECT_FLOAT_EQ(hint->y, 4);
    // The first frame's day title is Monday's, whatever the date.
    auto title = std::find_if(d.begin(), d.end(), [](const DrawCall& c) {
        return c.kind == DrawCall::Text && c.text == "Manic Monday";
    });
    EXPECT_NE(title, d.end());
    EXPECT_EQ(GameMode, DateCode(15, 6, 2026));
}

// The overlay's frame rate stands where the hint does: the hint waits.
TEST_F(TitleTest, SettingsHintWaitsWhileTheOverlayShows) {
    auto has = [](const std::vector<DrawCall>& d, const std::string& text) {
        return std::any_of(d.begin(), d.end(),
                           [&](const DrawCall& c) { return c.kind == DrawCall::Text && c.text == text; });
    };
    // One state serves both frames, so the second shows the hint coming back as soon as the
    // overlay is off.
    TitleState s;
    DebugMode = 1;
    auto d = FrameDraws(s);
    EXPECT_FALSE(has(d, "Hit [Tab] for settings"));
    EXPECT_TRUE(has(d, "Hit F12 to remove this"));
    DebugMode = 0;
    d = FrameDraws(s);
    EXPECT_TRUE(has(d, "Hit [Tab] for settings"));
    EXPECT_FALSE(has(d, "Hit F12 to remove this"));
}

TEST_F(TitleTest, RestsFromTheThirtySecondFrame) {
    TitleState s;
    // With the recorded frame below this makes 41 frames, so a slide that did not stop would read
    // 41 and not 32.
    for (int i = 0; i < 40; ++i) TitleFrame(s);
    const auto d = FrameDraws(s);
    EXPECT_EQ(s.slide, 32);
    std::vector<std::string> texts;
    // A text that is not drawn leaves its -1, which then fails the position checks.
    float creditsTop = -1, lastCredit = -1, word1 = -1, word2 = -1;
    for (const auto& c : d) {
        if (c.kind != DrawCall::Text) continue;
        if (c.text == "A Game by Ostravel") creditsTop = c.y;
        if (c.text == "Sound Effects by Ostravel") lastCredit = c.y;
        if (c.text == GameName1) word1 = c.y;
        if (c.text == GameName2) word2 = c.y;
        texts.push_back(c.text);
    }
    // The difference of the two rows checks the height of the list wherever the panel stands.
    EXPECT_FLOAT_EQ(lastCredit - creditsTop, 300);
    // Both words centred on their rows: 280 and 340 on a 960 high screen.
    const int h = TextHeight("X");
    // h / 2 drops the half of an odd text height, which the tolerance of 1 allows for.
    EXPECT_NEAR(word1, 280 - h / 2, 1);
    EXPECT_NEAR(word2, 340 - h / 2, 1);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "June 2026"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Press Start (Z) To Begin"), texts.end());
    // 15 June 2026 is a Monday.
    EXPECT_EQ(PlayDay, 0);
}

// The limit is 900: that width still gets the small panel. Both sizes are 32 steps wide, 32 x 10 =
// 320 and 32 x 13 = 416, matching the slide's rest at 32.
TEST_F(TitleTest, NarrowDisplayGetsTheWiderCreditsPanel) {
    int w = 0, step = 0;
    CreditsPanelSize(900, w, step);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(step, 10);
    CreditsPanelSize(899, w, step);
    EXPECT_EQ(w, 416);
    EXPECT_EQ(step, 13);
}

TEST_F(TitleTest, EscHeldInTheFirstFrameEnds) {
    TitleState s;
    headless::KeyPress(VkEsc);
    TitleFrame(s);
    EXPECT_EQ(s.quit, 1);
}

// Esc held over from the game must not end the title as well. Only a press that follows a frame
// with the key up counts.
TEST_F(TitleTest, EscHeldAfterAGameWaitsForARelease) {
    TitleState s;
    TitleFrame(s);
    headless::KeyPress(VkZ);
    TitleFrame(s);
    headless::KeyRelease(VkZ);
    TitleFrame(s);  // the game runs and comes back with Esc held
    // Without a finished game the checks below would say nothing about a held Esc, so the test
    // stops here.
    ASSERT_EQ(games, 1);
    // The title starts over after a game, and the next frame brings slide to 1 again.
    EXPECT_EQ(s.slide, 0);
    EXPECT_EQ(s.quit, 0);
    TitleFrame(s);
    EXPECT_EQ(s.quit, 0);
    EXPECT_EQ(s.slide, 1);
    headless::KeyRelease(VkEsc);
    // This frame sees Esc up; without it the press below would look like the same long hold.
    TitleFrame(s);
    EXPECT_EQ(s.quit, 0);
    headless::KeyPress(VkEsc);
    TitleFrame(s);
    EXPECT_EQ(s.quit, 1);
}

}  // namespace
