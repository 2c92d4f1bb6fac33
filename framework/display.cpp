#include "framework/display.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "framework/assets.h"
#include "framework/comments.h"
#include "framework/exitseq.h"
#include "framework/hooks.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "platform/platform.h"

int ResolutionW[2500] = {};
int ResolutionH[2500] = {};
int MostResses = 0;
DisplayOpening display;
int &MyScrw = display.MyScrw, &MyScrh = display.MyScrh;
int &JScrw = display.JScrw, &JScrh = display.JScrh;
int (&Font)[20] = display.Font;
int (&BaseFont)[20] = display.BaseFont;
int (&Fontb)[100] = display.Fontb;
int &CommonIcons = display.CommonIcons, &CommonIconsF = display.CommonIconsF;
int &logo = display.logo, &BwLogo = display.BwLogo;
int &BadgeIcons = display.BadgeIcons, &BadgeGet = display.BadgeGet;
int (&DrawMax)[20] = display.DrawMax;
int FirstRun = 0;

// The mode that opened last, for the fallback when a mode fails to open.
static int LastGoodW = 0, LastGoodH = 0, LastGoodDepth = 0;

static const char* const Ruler = "-=-=-=-=-=-=-=-=-=-=-=-=-=-";

bool ListedShape(int w, int h) {
    // 64-bit products: a mode can never be large enough to overflow, but a
    // platform reporting garbage must not cause undefined behaviour.
    long long W = w;
    return (W * 10) / 16 == h || (W * 9) / 16 == h || (W * 3) / 4 == h;
}

void BuildResolutionList() {
    MostResses = 0;
    int count = CountGraphicsModes();
    for (int i = 0; i < count; ++i) {
        int w = 0, h = 0, depth = 0, hertz = 0;
        if (!GetGraphicsMode(i, w, h, depth, hertz)) continue;
        if (!ListedShape(w, h)) continue;
        bool known = false;
        for (int s = 1; s <= MostResses; ++s)
            if (ResolutionW[s] == w && ResolutionH[s] == h) known = true;
        if (known || MostResses >= 2499) continue;
        ++MostResses;
        ResolutionW[MostResses] = w;
        ResolutionH[MostResses] = h;
        if (w == Options[OptWidth] && h == Options[OptHeight]) {
            Options[OptResolution] = MostResses;
            MyScrw = w;
            MyScrh = h;
        }
    }
}

void ChooseVirtualResolution() {
    Options[OptWidescreen] = 0;
    JScrw = 1280;
    JScrh = 960;
    long long W = MyScrw;
    if ((W * 9) / 16 == MyScrh) {
        Options[OptWidescreen] = 1;
        JScrw = 1600;
        JScrh = 900;
        Debug("\tWidescreen mode!");
    }
    if ((W * 10) / 16 == MyScrh) {
        Options[OptWidescreen] = 1;
        JScrw = 1440;
        JScrh = 900;
        Debug("\tWidescreen mode B (10:16)!");
    }
}

static std::string ModeText(int w, int h, int depth) {
    return Str(w) + "x" + Str(h) + "," + Str(depth);
}

// Opens the display, falling back to the mode that opened last and then to
// an 800 x 600 window. Leaves MyScrw, MyScrh at the size that opened.
static void OpenDisplay(int depth) {
    if (Graphics(MyScrw, MyScrh, depth, 60, 0)) {
        LastGoodW = MyScrw;
        LastGoodH = MyScrh;
        LastGoodDepth = depth;
        return;
    }
    Debug("\tCould not open the display at " + ModeText(MyScrw, MyScrh, depth));
    if (LastGoodW > 0 && !(LastGoodW == MyScrw && LastGoodH == MyScrh && LastGoodDepth == depth)) {
        Debug("\tFalling back to the last mode : " + ModeText(LastGoodW, LastGoodH, LastGoodDepth));
        if (Graphics(LastGoodW, LastGoodH, LastGoodDepth, 60, 0)) {
            MyScrw = LastGoodW;
            MyScrh = LastGoodH;
            return;
        }
        Debug("\tCould not open the display at " + ModeText(LastGoodW, LastGoodH, LastGoodDepth));
    }
    Debug("\tFalling back to an 800x600 window");
    if (Graphics(800, 600, 0, 60, 0)) {
        MyScrw = 800;
        MyScrh = 600;
        LastGoodW = 800;
        LastGoodH = 600;
        LastGoodDepth = 0;
        return;
    }
    // Nothing to draw on (no X display, no GL): the game cannot run. Say so
    // where a player starting it from a terminal looks, and stop.
    Debug("\tCould not open any display");
    std::fprintf(stderr, "No display could be opened: the game needs a graphical desktop with OpenGL "
                 "(see the platform lines above).\n");
    CloseDebugLog();
    ExitProcess(1);
}

int ChangeRes() {
    if (FirstRun == 0) LastGoodW = LastGoodH = LastGoodDepth = 0;  // nothing opened yet
    BuildResolutionList();
    Options[OptWidth] = MyScrw;
    Options[OptHeight] = MyScrh;

    Debug("");
    Debug(Ruler);
    Debug("Applying Graphical Settings");
    if (FirstRun == 1) {
        EndGraphics();
        Debug("\tChanged Graphics Mode ingame.");
    }
    Options[OptEngine] = 0;
    SetGraphicsDriver(OpenGL2DDriver(), 2);
    Debug("\tUsing OpenGL Driver");

    int depth = 0;
    if (Options[OptFullscreen] == 1) {
        if (GraphicsModeExists(MyScrw, MyScrh, 32, 0)) depth = 32;
        else if (GraphicsModeExists(MyScrw, MyScrh, 24, 0)) depth = 24;
        else if (GraphicsModeExists(MyScrw, MyScrh, 16, 0)) depth = 16;
        else AddComment("Can't set to fullscreen in this resolution.", 1);
    }
    Debug("\tResolution : " + ModeText(MyScrw, MyScrh, depth));

    // "crash.dat" marks a display change in progress: written empty before
    // the display opens, deleted once every asset is loaded, and never read.
    // It is left in the week folder only when the program died on the way,
    // a trace for whoever looks there after a failed change of mode.
    int marker = WriteFile("crash.dat");
    if (marker) CloseFile(marker);

    OpenDisplay(depth);
    Options[OptWidth] = MyScrw;
    Options[OptHeight] = MyScrh;

    ChooseVirtualResolution();
    SetVirtualResolution((float)JScrw, (float)JScrh);

    LoadCommon();
    if (hook::LoadGame) hook::LoadGame();

    Debug(Ruler);
    DeleteFile("crash.dat");
    return 0;
}

void ClearResolutionList() {
    std::fill(std::begin(ResolutionW), std::end(ResolutionW), 0);
    std::fill(std::begin(ResolutionH), std::end(ResolutionH), 0);
}
