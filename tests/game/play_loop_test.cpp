// The frame loop: a whole game of a date runs frame after frame until "Quit"
// in the pause menu ends it; after its closing (the banner, the name entry)
// PlayGame returns to its caller.
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "framework/appstate.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/settings.h"
#include "game/play.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/scratch_folder.h"

namespace {

// Esc at a frame of the game opens the pause menu; Down then Space chooses
// "Quit"; Return ends the name entry that follows. Returns the number of
// flips up to the game's last frame.
class PlayLoop : public FrameStep {
protected:
    int QuitAt(int frame);
};

int PlayLoop::QuitAt(int frame) {
    Open(1280, 960);
    ChooseDate(2026, 12, 13);
    int menuAt = 0, lastFrame = 0, nameAt = 0;
    headless::OnFlip([&](int flip) {
        if (flip == frame) headless::KeyPress(27);
        if (InGame == 2 && menuAt == 0) menuAt = flip;
        if (menuAt == 0) return;
        if (InGame == 1) lastFrame = flip;
        if (InGame == 0 && nameAt == 0) nameAt = flip;  // the name entry
        if (nameAt != 0) {
            if (flip == nameAt + 2) headless::KeyPress(13);
            if (flip == nameAt + 3) headless::KeyRelease(13);
            return;
        }
        const int k = flip - menuAt;
        if (k == 2) headless::KeyPress(40);
        if (k == 3) headless::KeyRelease(40);
        if (k == 5) headless::KeyPress(32);
        if (k == 6) headless::KeyRelease(32);
    });
    headless::OnDelay([](int) {
        if (InGame == 2) headless::KeyRelease(27);  // Esc let go once the menu waits for it
    });
    InGame = 1;
    GameStart = MilliSecs();
    ScratchFolder files("play_loop_");  // the closing writes the game's files here
    files.Enter();
    PlayGame();
    files.Leave();
    EXPECT_NE(nameAt, 0) << "no name entry after the game";
    const int flips = lastFrame;
    headless::OnFlip(nullptr);
    headless::OnDelay(nullptr);
    InGame = 0;
    return flips;
}

TEST_F(PlayLoop, QuitFromThePauseMenuEndsTheGame) {
    for (int frame : {1, 40}) {
        const int flips = QuitAt(frame);
        // The game's frames up to the Esc, then the menu's own few frames.
        EXPECT_GE(flips, frame + 6) << "Esc at frame " << frame;
        EXPECT_LE(flips, frame + 12) << "Esc at frame " << frame;
    }
}

}  // namespace
