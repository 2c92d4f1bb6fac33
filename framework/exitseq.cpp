#include "framework/exitseq.h"

#include <cstdlib>
#include <string>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/comments.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/fontslots.h"
#include "framework/hooks.h"
#include "framework/keycodes.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "framework/storedfile.h"
#include "platform/platform.h"

namespace {

[[noreturn]] void ExitNow(int status) { std::exit(status); }

// Any input that ends the closing screen's wait.
bool InputHeld() { return GetKey() > 0 || MouseDown(1) || MouseDown(2) || AltF4Held(); }

// Between two polls of the closing screen's wait. Taking in the window's
// events costs the X connection a round of reads: a thousand polls a second
// kept half a core busy on a screen that never changes, a hundred answer a
// key within a hundredth of a second.
constexpr int kPollMs = 10;

// The closing screen's wait, until an input is held or a terminate request
// comes. A key still held from the way here (Esc on the title screen)
// answers it at once.
void WaitForAnswer() {
    for (;;) {
        PollSystem();
        if (InputHeld()) return;
        if (AppTerminate()) return;
        Delay(kPollMs);
    }
}

// The closing window's layout is in its own 640 x 480 pixels, drawn for the
// fonts at their base sizes, whatever display the game ran at.
void ClosingText(int slot, int x, int y, const std::string& text) {
    SetImageFont(BaseFont[slot]);
    Text(x, y, text, 0, 0);
}

}  // namespace

bool AltF4Held() { return KeyDown(VkF4) && (KeyDown(VkLAlt) || KeyDown(VkRAlt)); }

void (*ExitProcess)(int status) = ExitNow;

void DrawClosingScreen() {
    Cls();
    SetCol(0, 0, 80, 1);
    DrawRect(0, 0, 640, 480);
    ChangeDir("../");
    ChangeDir("Common/");
    Blend(BlendAlpha);
    SetCol(255, 255, 255, 1);
    AutoMidHandle(false);
    logo = LoadImage("logo.png", MASKEDIMAGE | FILTEREDIMAGE);
    BwLogo = LoadImage("Brindleway.png", MASKEDIMAGE | FILTEREDIMAGE);
    SetImageHandle(logo, 0, 0);
    SetImageHandle(BwLogo, 0, 0);
    SetSize(0.5f);
    DrawImage(logo, 0, 0, 0);
    DrawImage(BwLogo, 384, 224, 0);
    SetSize(1);

    SetRot(0);
    SetCol(0, 0, 0, 0.8f);
    ClosingText(FontSecond72, 2, 222, "Thanks for Playing");
    ClosingText(FontSecond32, 52, 276, "Send Feedback!");
    SetCol(255, 255, 255, 1);
    ClosingText(FontSecond72, 0, 220, "Thanks for Playing");
    ClosingText(FontSecond32, 50, 274, "Send Feedback!");
    SetCol(180, 255, 255, 1);
    ClosingText(FontMain32, 320, 4, "This Game is Free");
    ClosingText(FontMain14, 270, 44, "I do not ask for money.");
    ClosingText(FontMain14, 270, 64, "I create these games for fun.");
    ClosingText(FontMain14, 270, 84, "All I ask is that players send some feedback.");
    ClosingText(FontMain14, 270, 104, "A comment, an email, a vote.");
    ClosingText(FontMain14, 270, 134, "Do the right thing.");
    ClosingText(FontMain14, 270, 164, "Support Homebrew games by");
    ClosingText(FontMain14, 270, 184, "saying thanks to their developers.");
}

void Finish() {
    ShowMouse();
    SaveIni();
    hook::SaveScores();
    // Status 1 tells whoever started the game that some of the player's data
    // could not be saved: any save of the run that failed, at the end or
    // earlier (the completion file when a game ended), each told as it came.
    const int status = SaveFailures() > 0 ? 1 : 0;
    if (status) Debug("Saves that failed in this run : " + Str(SaveFailures()));
    Debug("Closing Up");
    Debug("");
    Debug("Bye!");
    Debug("");
    Debug("Play again, soon!!");
    EndGraphics();

    Graphics(640, 480, 0, 60, 0);
    DrawClosingScreen();
    Flip(-1);

    WaitForAnswer();

    EndGraphics();
    CloseDebugLog();
    ExitProcess(status);
    // ExitProcess must not come back; make sure the process ends regardless.
    std::_Exit(status);
}
