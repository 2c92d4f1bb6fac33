// The name entry screen driven by scripted input: typed characters and
// their filter, Backspace, the three ways out, the waits for release (which
// sleep, keep taking in events and honour the quit request), and its frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/display.h"
#include "framework/exitseq.h"
#include "framework/frame.h"
#include "framework/hooks.h"
#include "framework/keycodes.h"
#include "framework/settings.h"
#include "framework/storedfile.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "scores/nameentry.h"
#include "scores/result.h"

namespace fs = std::filesystem;
using headless::DrawCall;

namespace {

struct ExitCalled {
    int status;
};
[[noreturn]] void ThrowExit(int status) { throw ExitCalled{status}; }
int g_saved = 0;
int CountSave() {
    ++g_saved;
    return 0;
}

class NameEntry : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        old_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("nameentry_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "237");
        fs::current_path(dir_ / "237");
        Graphics(1280, 960, 0, 60, 0);
        MyScrw = 1280;
        MyScrh = 960;
        JScrw = 1280;
        JScrh = 960;
        SetVirtualResolution(1280, 960);
        SetDefaults();
        for (int& f : Font) f = 0;
        OptionScreen = 0;
        optin = -300;
        InGame = 0;
        ExitProcess = ThrowExit;
        hook::SaveScores = CountSave;
        g_saved = 0;
        delays_ = 0;
        onDelay_ = nullptr;
        headless::OnDelay([this](int) {
            if (++delays_ > 100000) throw std::runtime_error("wait did not end");
            if (onDelay_) onDelay_(delays_);
        });
        MyName = "Player";
    }
    void TearDown() override {
        headless::OnDelay(nullptr);
        headless::OnFlip(nullptr);
        ResetHooks();
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    // Runs the screen with a script called at every flip (1 for its first).
    void Run(std::function<void(int)> script) {
        const int base = headless::FlipCount();
        headless::OnFlip([script, base](int flip) {
            if (flip - base > 500) throw std::runtime_error("the entry did not end");
            script(flip - base);
        });
        EXPECT_EQ(GetPlayerName(), 0);
        headless::OnFlip(nullptr);
    }
    int delays_ = 0;
    std::function<void(int)> onDelay_;
    fs::path old_, dir_;
};

}  // namespace

TEST_F(NameEntry, TypesOnePrintableCharacterPerFrameAndBackspaces) {
    MyName = "Pl";
    // Typed and held during the game: forgotten.
    headless::TypeChar('x');
    headless::KeyPress(VkReturn);
    headless::KeyPress(VkEsc);
    Run([](int flip) {
        if (flip == 1) {
            // Only printable 8-bit text without "|" joins the name.
            for (int c : {int('a'), int('|'), 127, 200, 159, 160, int(' '), 9, int('b')}) headless::TypeChar(c);
            headless::KeyRelease(VkReturn);
            headless::KeyRelease(VkEsc);
        }
        if (flip == 12) {
            headless::KeyTap(VkBackspace);  // two presses in one frame remove one
            headless::KeyTap(VkBackspace);
        }
        if (flip == 14) headless::KeyTap(VkReturn);
    });
    EXPECT_EQ(headless::FlipCount(), 15);
    EXPECT_EQ(MyName, "Pla\xC8\xA0 ");

    // Backspace empties a one-character name and then changes nothing.
    MyName = "Q";
    Run([](int flip) {
        if (flip <= 2) headless::KeyTap(VkBackspace);
        if (flip == 3) headless::KeyTap(VkReturn);
    });
    EXPECT_EQ(MyName, "");
    for (int c = 0; c < 300; ++c)
        EXPECT_EQ(NameCharAllowed(c), c != '|' && ((c >= 32 && c <= 126) || (c >= 160 && c <= 255))) << c;
}

TEST_F(NameEntry, FrameDrawsStripesTitleAndCentredName) {
    MyName = "Ann";
    std::vector<DrawCall> frame;
    headless::SetTime(6000);  // 6000 mod 600 = 0: the cursor shows
    Run([&](int flip) {
        if (flip == 1) {
            frame = headless::Draws();
            headless::KeyTap(VkReturn);
        }
    });
    std::vector<DrawCall> stripes;
    const DrawCall *title = nullptr, *name = nullptr;
    for (auto& d : frame) {
        if (d.kind == DrawCall::Rect && d.rot == -45) stripes.push_back(d);
        if (d.kind == DrawCall::Text && d.text == "Enter Your Name") title = &d;
        if (d.kind == DrawCall::Text && d.text.rfind("Ann", 0) == 0) name = &d;
    }
    ASSERT_EQ(stripes.size(), 97u);
    EXPECT_EQ(stripes[0].x, -100);
    EXPECT_EQ(stripes[0].w, 1280 + 1800);
    EXPECT_EQ(stripes[1].y, 30);
    EXPECT_EQ(stripes[0].r, 49);
    EXPECT_EQ(stripes[0].b, 50);
    EXPECT_EQ(stripes[96].r, 1);
    EXPECT_EQ(stripes[96].b, 98);
    EXPECT_EQ(stripes[96].g, 0);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->g, 255);
    EXPECT_EQ(title->r, 0);
    EXPECT_EQ(title->x, 640 - TextWidth("Enter Your Name") / 2);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text, "Ann_");
    EXPECT_EQ(name->x, 640 - TextWidth("Ann") / 2);
    EXPECT_EQ(name->y, 480 - TextHeight("Ann_") / 2);
    bool cls = false;
    for (auto& d : frame) cls = cls || d.kind == DrawCall::Cls;
    EXPECT_TRUE(cls);
}

TEST_F(NameEntry, WaitsSleepUntilReleaseAndEndOnClickOrEsc) {
    // A button held from the game holds the screen, undrawn, while the wait
    // sleeps and keeps taking in events.
    headless::MouseButton(1, true);
    int flipsAtRelease = -1, clockAtRelease = 0;
    onDelay_ = [&](int n) {
        if (n == 40 && flipsAtRelease < 0) {
            flipsAtRelease = headless::FlipCount();
            clockAtRelease = MilliSecs();
            headless::MouseButton(1, false);
        }
    };
    int clickDelays = -1;
    Run([&](int flip) {
        if (flip == 2) {
            headless::MouseButton(1, true);  // a click ends the entry
            clickDelays = delays_;
            onDelay_ = [&](int n) {
                if (n == clickDelays + 25) headless::MouseButton(1, false);
            };
        }
    });
    EXPECT_EQ(flipsAtRelease, 0);
    EXPECT_GE(clockAtRelease, 40);
    EXPECT_EQ(headless::FlipCount(), 3);
    EXPECT_GE(delays_, clickDelays + 25);  // returned only after the release
    EXPECT_EQ(MouseDown(1), 0);

    // Esc ends with the name as edited and is released before returning.
    MyName = "Bo";
    int escFlip = 0, seedClock = 0;
    Run([&](int flip) {
        if (flip == 1) headless::TypeChar('b');
        if (flip == 3) {
            headless::KeyPress(VkEsc);
            escFlip = delays_;
            onDelay_ = [&](int n) {
                if (n == escFlip + 30) headless::KeyRelease(VkEsc);
            };
        }
        if (flip == 4) seedClock = MilliSecs();
    });
    EXPECT_EQ(MyName, "Bob");
    EXPECT_EQ(KeyDown(VkEsc), 0);
    EXPECT_EQ(RndSeed(), seedClock);  // reseeded from the clock at the end
}

TEST_F(NameEntry, QuitRequestDuringTheWaitEndsTheProgram) {
    headless::MouseButton(1, true);
    ClearSaveFailures();  // the saves of earlier tests are not this run's
    onDelay_ = [](int n) {
        if (n == 10) headless::Terminate();
    };
    int status = -1;
    try {
        GetPlayerName();
    } catch (const ExitCalled& e) {
        status = e.status;
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(g_saved, 1);  // the exit sequence wrote the scores
    EXPECT_EQ(headless::FlipCount() > 0 ? 1 : 0, 1);  // only the closing screen
}
