#include "main/startup.h"

#include <algorithm>

#include "game/complete.h"
#include "game/dayrules.h"
#include "framework/appstate.h"
#include "framework/display.h"
#include "framework/exitseq.h"
#include "framework/frame.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "framework/wait.h"
#include "game/state.h"
#include "main/audiochoice.h"
#include "main/chosendate.h"
#include "main/credits.h"
#include "main/hookup.h"
#include "main/tables.h"
#include "main/title.h"
#include "platform/platform.h"
#include "scores/result.h"

namespace {
const std::string kRuler(28, '-');

// A save killed part-way leaves its temporary file; the stored file itself
// is whole (the temporary is renamed over it only when complete).
void RemoveTemps(const std::string& file) {
    if (RemoveStaleTemps(file) > 0) Debug("\tRemoved the temporary file of an unfinished save of " + file);
}

// GameBadges = 16 and a cleared MyBest, once the display is open.
void SetGameValues() {
    GameBadges = 16;
    std::fill(std::begin(MyBest), std::end(MyBest), 0);
}
}  // namespace

void FirstPhase() {
    CreateFirstPhaseTables();
    ReadToday();
    GameName = BuildGameName();
    AppTitle(GameName);
    FillCredits();
    FillDayRules();
}

void StartupTables() {
    CreateStartupTables();
}

void WaitLoading(int deadline) {
    // Sleeps in short steps, taking in the window's events so a close
    // request during the wait is answered.
    const int left = deadline - MMillisecs();
    if (left > 0) SleepTakingEvents(left);
}

void StartupState() {
    DebugMode = 0;
    MouseInput = 0;
    AvailablePlayers = 4;
    InGame = 0;
    SetGameValues();
}

void StartupSequence() {
    ChangeDir("Files/");
    OpenDebugLog("Debug.txt");
    Debug("Ostravel's Pondermill Engine");
    Debug(kRuler);
    Debug("Week #" + Str(GameWeek));
    Debug(kRuler);
    Debug(GameName);
    Debug(kRuler);
    Debug("");
    Debug("Loading");
    RemoveTemps("Setup.ini");
    AuxDrivers = AudioDrivers();
    DriverGiven = 0;
    ReadIni("Setup.ini");
    ChooseAndSetAudioDriver();
    Debug("");
    Debug("\tRequested Resolution : " + Str(Options[OptWidth]) + "x" + Str(Options[OptHeight]));
    Debug("\tSetup Loaded");
    Debug("");
    Debug("Grabbing Previous Scores");
    Debug("");
    ChangeDir(WeekFolder());
    RemoveTemps("scores.dat");
    RemoveTemps(CompleteFile);
    ConnectHooks();
    const int deadline = MMillisecs() + 2500;
    ChangeRes();
    SettingsSettled();
    StartupState();
    LoadComplete();
    Debug("Finished Loading");
    WaitLoading(deadline);
}

void RunProgram() {
    FirstPhase();
    StartupTables();
    StartupSequence();
    RunTitleScreen();
}
