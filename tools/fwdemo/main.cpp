// fwdemo DATA_FOLDER [FRAMES]
// fwdemo DATA_FOLDER pause
//
// Starts like the game does as far as the framework goes (defaults, debug
// log, settings file, audio driver, week folder, display set-up with the
// splash and its jingle), keeps the splash up for 2.5 s, then runs FRAMES
// frames (default 600) of a simple picture through the frame routine,
// posting a comment every 60 frames and holding frame 150 for 1.5 s. Prints what it opened and what it ran
// on stdout, writes the settings file and ends.
//
// With "pause" it opens the display the same way, skips the splash hold and
// runs a loop that stands in for a running game until its pause menu
// returns "Quit" (see pauseloop.h).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/comments.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/fontslots.h"
#include "framework/frame.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "platform/platform.h"
#include "pauseloop.h"

static void ChooseAudioDriver() {
    if (!DriverGiven) {
        Options[OptAudioDriver] = 0;
        for (size_t i = 0; i < AuxDrivers.size(); ++i)
            if (Upper(Left(AuxDrivers[i], 4)) == "FREE") Options[OptAudioDriver] = (int)i;
    }
    const std::string driver = ChosenAudioDriver();
    if (!driver.empty()) SetAudioDriver(driver);
}

static void DrawPicture(int frame) {
    SetClsColor(100, 100, 100);
    CLS3d(1);
    ResetDraw();
    SetCol(40, 60, 160);
    DrawRect(JScrw * 0.25f, JScrh * 0.25f, JScrw * 0.5f, JScrh * 0.5f);
    ResetDraw();
    for (int i = 0; i < 16; ++i) drawimg(BadgeIcons, JScrw / 2 - 8 * 70 + i * 70, JScrh / 2 - 32, i, 1);
    SetImageFont(Font[FontSecond32]);
    SetCol(255, 255, 255);
    Text(JScrw / 2, JScrh / 4 + 40, "Framework " + Str(frame), 1, 1);
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fwdemo DATA_FOLDER [FRAMES | pause]\n");
        return 2;
    }
    const bool pauseMode = argc > 2 && std::string(argv[2]) == "pause";
    int frames = argc > 2 && !pauseMode ? std::atoi(argv[2]) : 600;

    GameName = BuildGameName();
    AppTitle(GameName);
    HideMouse();
    LastFrame = MMillisecs();
    SetDefaults();
    if (!ChangeDir(argv[1])) {
        std::fprintf(stderr, "fwdemo: no folder %s\n", argv[1]);
        return 1;
    }
    OpenDebugLog();
    Debug("Framework demo");
    AuxDrivers = AudioDrivers();
    ReadIni();
    ChooseAudioDriver();
    Debug("\tAudio driver : " + CurrentAudioDriver());
    ChangeDir(WeekFolder());

    int opened = MMillisecs();
    ChangeRes();
    DebugMode = 0;
    std::printf("display %d %d virtual %d %d window %d %d\n", MyScrw, MyScrh, JScrw, JScrh, GraphicsWidth(),
                GraphicsHeight());
    if (pauseMode) {
        RunPauseLoop();
        SaveIni();
        EndGraphics();
        Debug("Demo ended");
        CloseDebugLog();
        return 0;
    }
    std::printf("splash\n");
    std::fflush(stdout);
    // The splash stays up while the program would load the rest (2.5 s from
    // the opening), and at least 2 s from here so that it can be looked at.
    int shown = MMillisecs();
    while (MMillisecs() - opened < 2500 || MMillisecs() - shown < 2000) Delay(5);

    std::printf("running\n");
    std::fflush(stdout);
    for (int f = 0; f < frames; ++f) {
        DrawPicture(f);
        if (f % 60 == 0) AddComment("Comment number " + Str(f / 60 + 1), 1);
        fps(UseFPS, 1, 1);
        // Holds the picture of frame 150 (three comments up, the newest
        // highlighted) for 1.5 s, so that it can be looked at.
        if (f == 150) {
            std::printf("hold\n");
            std::fflush(stdout);
            Delay(1500);
        }
    }
    std::printf("frames %d average %d\n", frames, FramesPerSec);
    std::fflush(stdout);
    SaveIni();
    EndGraphics();
    Debug("Demo ended");
    CloseDebugLog();
    return 0;
}
