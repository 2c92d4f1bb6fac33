// playtool YYYY-MM-DD [--script FILE] [--frames N] [--res WxH] [--quiet]
// playtool YYYY-MM-DD --bot [--record FILE] [--frames N] [--quiet]
// playtool --monkey SEED (--games N | --seconds S) [--frames N]
//
// Plays one game of a date on the headless backend: the level set-up, then
// frame after frame on the backend's manual clock (the frame routine paces
// it at about 60 frames a second), with player 1's controls held as the
// script says (none without one). Prints one line per frame (the box, the
// score, the camera, the minimap size, the badges held as 16 digits 0/1 for
// slots 1..16, the particles, the gem cells left, the cards, the shots, the
// attracted gems, the pulse, the enemies, the generator state), then a
// result line (with the score record's quit and completion marks when the
// game ended); --quiet prints only the result. The game runs until its end
// code is set or N frames (default 600) have passed; the closing of the game
// is not run. The same date and script give the same output on every run and
// build.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/controls.h"
#include "framework/settings.h"
#include "framework/dates.h"
#include "framework/weekdays.h"
#include "game/badgeslots.h"
#include "game/dayrules.h"
#include "game/play.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "scores/result.h"
#include "tools/playtool/bot.h"
#include "tools/playtool/checks.h"
#include "tools/playtool/monkey.h"
#include "tools/playtool/opengame.h"
#include "tools/playtool/script.h"
#include "tools/playtool/session.h"
#include "world/cave.h"
#include "world/images.h"
#include "world/records.h"

namespace {

struct Args {
    bool monkey = false;
    MonkeyRun monkeyRun;
    int y = 0, m = 0, d = 0;
    std::string script;
    bool bot = false;
    std::string record;  // the bot's controls written as a script
    int frames = 600;
    int w = 1600, h = 900;
    bool quiet = false;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: playtool YYYY-MM-DD [--script FILE] [--frames N] [--res WxH] [--quiet]\n"
                 "       playtool YYYY-MM-DD --bot [--record FILE] [--frames N] [--quiet]\n"
                 "       playtool --monkey SEED (--games N | --seconds S) [--frames N]\n");
    return 2;
}

bool ValidDate(int y, int m, int d) {
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= MonthDays(m, y);
}

bool ParseArgs(int argc, char** argv, Args& a) {
    if (argc < 2) return false;
    char tail = 0;
    if (std::string(argv[1]) == "--monkey") {
        if (argc < 3) return false;
        a.monkey = true;
        a.monkeyRun.seed = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
        a.frames = a.monkeyRun.framesPerGame;
        for (int i = 3; i < argc; ++i) {
            const std::string o = argv[i];
            if (i + 1 >= argc) return false;
            if (o == "--games") {
                a.monkeyRun.games = std::atoi(argv[++i]);
            } else if (o == "--seconds") {
                a.monkeyRun.seconds = std::atoi(argv[++i]);
            } else if (o == "--frames") {
                a.monkeyRun.framesPerGame = std::atoi(argv[++i]);
            } else {
                return false;
            }
        }
        return a.monkeyRun.games > 0 || a.monkeyRun.seconds > 0;
    }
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
        } else if (o == "--bot") {
            a.bot = true;
        } else if (o == "--record" && more) {
            a.record = argv[++i];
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

}  // namespace

bool OpenSession(int w, int h) { return OpenHeadlessGame("playtool", w, h); }

void StartDate(int y, int m, int d, Game& g) {
    ChooseDate(y, m, d);
    InGame = 1;
    GameStart = MilliSecs();
    g = Game{};
    SetUpGame(g);
}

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

namespace {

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
    for (int s = 1; s <= BadgeSlotCount; ++s) line += GotBadge[s] != 0 ? '1' : '0';
    line += " particles " + std::to_string(particles.Count());
    line += " gems " + std::to_string(GemCells());
    line += " cards " + std::to_string(splash.Count());
    if (PlayDay == Weekday::Friday) line += " timeleft " + std::to_string(g.timeleft);
    std::snprintf(buf, sizeof buf, " shots %zu sucks %zu pulse %d", bullets.Count(), sucks.Count(),
                  g.pulse);
    line += buf;
    line += " enemies " + std::to_string(baddies.Count());
    line += " rng " + std::to_string(RndState());
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    if (!ParseArgs(argc, argv, a)) return Usage();
    if (a.monkey) return OpenSession(a.w, a.h) ? RunMonkey(a.monkeyRun) : 1;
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
    if (!OpenSession(a.w, a.h)) return 1;

    Game g;
    StartDate(a.y, a.m, a.d, g);
    unsigned down = 0;
    Bot bot;
    std::vector<unsigned> held;  // by frame, for --record
    FrameCounts before;
    while (g.endcode == EndRunning && g.frame < a.frames) {
        held.push_back(a.bot ? BotControls(bot, g) : HeldInFrame(script, g.frame + 1));
        HoldControls(held.back(), down);
        if (a.bot) before = CountsNow();
        GameFrame(g);
        if (!a.quiet) std::printf("%s\n", FrameLine(g).c_str());
        if (a.bot) {
            const std::string fault = CheckFrame(g, before);
            if (!fault.empty()) {
                std::printf("FAULT frame %d: %s\n", g.frame, fault.c_str());
                return 1;
            }
            if (!BotStuck(bot).empty()) break;
        }
    }
    if (!a.record.empty() && !WriteScript(a.record, held)) {
        std::fprintf(stderr, "playtool: cannot write %s\n", a.record.c_str());
        return 1;
    }
    std::printf("result end %d frames %d score %d", g.endcode, g.frame, score);
    // What the closing would file for a game that ended: the quit mark and
    // the completion mark of its score record.
    if (g.endcode != EndRunning) std::printf(" quit %d best30 %d", g.endcode == EndQuit ? 1 : 0, MyBest[30]);
    if (a.bot) {
        const std::string stuck = BotStuck(bot);
        std::printf(" bot %s", g.endcode != EndRunning ? (MyBest[30] ? "won" : "lost")
                               : !stuck.empty() ? ("stuck: " + stuck).c_str() : "unfinished");
        if (g.endcode != EndRunning && !MyBest[30]) std::printf(" health %d", g.health);
    }
    std::printf("\n");
    return 0;
}
