// playtool YYYY-MM-DD [--script FILE] [--frames N] [--res WxH] [--quiet]
//
// Plays one game of a date on the headless backend: the level set-up, then
// frame after frame on the backend's manual clock (the frame routine paces
// it at about 60 frames a second), with player 1's controls held as the
// script says (none without one). Prints one line per frame (the box, the
// score, the camera, the minimap size, the badges held as 16 digits 0/1 for
// slots 1..16, the particles, the gem cells left, the generator state),
// then a result line; --quiet prints only the result. The game runs until
// its end code is set or N frames (default 600) have passed; the closing of
// the game is not run. The same date and script give the same output on every run and build.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/controls.h"
#include "framework/dates.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/settings.h"
#include "game/play.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "main/appfolder.h"
#include "main/tables.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "scores/result.h"
#include "tools/playtool/script.h"
#include "world/cave.h"
#include "world/images.h"
#include "world/records.h"

namespace {

struct Args {
    int y = 0, m = 0, d = 0;
    std::string script;
    int frames = 600;
    int w = 1600, h = 900;
    bool quiet = false;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: playtool YYYY-MM-DD [--script FILE] [--frames N] [--res WxH] [--quiet]\n");
    return 2;
}

bool ValidDate(int y, int m, int d) {
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= MonthDays(m, y);
}

bool ParseArgs(int argc, char** argv, Args& a) {
    if (argc < 2) return false;
    char tail = 0;
    if (std::sscanf(argv[1], "%4d-%2d-%2d%c", &a.y, &a.m, &a.d, &tail) != 3 ||
        !ValidDate(a.y, a.m, a.d)) {
        std::fprintf(stderr, "playtool: not a date: %s\n", argv[1]);
        return false;
    }
    for (int i = 2; i < argc; ++i) {
        const std::string o = argv[i];
        const bool more = i + 1 < argc;
        if (o == "--quiet") {
            a.quiet = true;
        } else if (o == "--script" && more) {
            a.script = argv[++i];
        } else if (o == "--frames" && more) {
            a.frames = std::atoi(argv[++i]);
            if (a.frames < 1) return false;
        } else if (o == "--res" && more) {
            if (std::sscanf(argv[++i], "%dx%d", &a.w, &a.h) != 2 || a.w < 320 || a.h < 200) return false;
        } else {
            std::fprintf(stderr, "playtool: unknown option %s\n", o.c_str());
            return false;
        }
    }
    return true;
}

bool ReadText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Opens the headless display at w x h with its virtual resolution, loads
// the common assets and the game's images from the week folder. The engine
// test is not run: the budgets are fixed, so every run draws alike.
bool OpenGame(const Args& a) {
    if (!EnterAppFolder() || !ChangeDir("Files/") || !ChangeDir(WeekFolder())) {
        std::fprintf(stderr, "playtool: no data folder Files/%s beside the tool\n", WeekFolder().c_str());
        return false;
    }
    headless::SetDrawLogLimit(20000);
    CreateFirstPhaseTables();
    CreateStartupTables();
    SetDefaults();
    MyScrw = a.w;
    MyScrh = a.h;
    ChooseVirtualResolution();
    if (!Graphics(a.w, a.h, 0)) return false;
    SetVirtualResolution(static_cast<float>(JScrw), static_cast<float>(JScrh));
    LoadCommon();
    UseFPS = 60;
    DrawMax[1] = 4000;
    DrawMax[2] = 4000;
    DrawMax[3] = 2000;
    LoadGameImages();
    return true;
}

// Holds player 1's bound keys for the controls of the frame, releases the rest.
void HoldControls(unsigned held, unsigned& down) {
    for (int c = 0; c < 20; ++c) {
        const unsigned bit = 1u << c;
        const int code = KeyV[c];
        if (code < 1 || code > 255) continue;
        if ((held & bit) && !(down & bit)) headless::KeyPress(code);
        if (!(held & bit) && (down & bit)) headless::KeyRelease(code);
    }
    down = held;
}

// Gem cells left in the cave.
int GemCells() {
    int n = 0;
    for (int i = 0; i < CaveCells; ++i) n += map[i] == TileGem;
    return n;
}

// The fields of a frame line, in their fixed order; `rng` comes last.
std::string FrameLine(const Game& g) {
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "frame %d px %d py %d ox %d oy %d power %d health %d score %d end %d camx %.9g "
                  "camy %.9g mapsize %d",
                  g.frame, g.px, g.py, g.ox, g.oy, g.power, g.health, score, g.endcode,
                  static_cast<double>(scrx), static_cast<double>(scry), mapsize);
    std::string line = buf;
    line += " badges ";
    for (int s = 1; s <= 16; ++s) line += GotBadge[s] != 0 ? '1' : '0';
    line += " particles " + std::to_string(particles.Count());
    line += " gems " + std::to_string(GemCells());
    line += " rng " + std::to_string(RndState());
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    if (!ParseArgs(argc, argv, a)) return Usage();
    std::vector<ScriptLine> script;
    if (!a.script.empty()) {
        std::string text, error;
        if (!ReadText(a.script, text)) {
            std::fprintf(stderr, "playtool: cannot read %s\n", a.script.c_str());
            return 1;
        }
        if (!ParseScript(text, script, error)) {
            std::fprintf(stderr, "playtool: %s: %s\n", a.script.c_str(), error.c_str());
            return 1;
        }
    }
    if (!OpenGame(a)) return 1;

    ChooseDate(a.y, a.m, a.d);
    InGame = 1;
    GameStart = MilliSecs();
    Game g;
    SetUpGame(g);
    unsigned down = 0;
    while (g.endcode == EndRunning && g.frame < a.frames) {
        HoldControls(HeldInFrame(script, g.frame + 1), down);
        GameFrame(g);
        if (!a.quiet) std::printf("%s\n", FrameLine(g).c_str());
    }
    std::printf("result end %d frames %d score %d\n", g.endcode, g.frame, score);
    return 0;
}
