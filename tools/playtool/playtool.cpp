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
//
// The game runs on a scratch copy of the data folder (scratchdata.h): what
// it saves, as the exit step's completion file, never reaches the player's
// files. FILE paths are taken from the folder the tool was started in. A bad
// argument or script ends the tool with status 2 and a line saying why.
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "tools/playtool/args.h"
#include "tools/playtool/bot.h"
#include "tools/playtool/checks.h"
#include "tools/playtool/monkey.h"
#include "tools/playtool/opengame.h"
#include "tools/playtool/script.h"
#include "tools/playtool/session.h"
#include "world/cave.h"
#include "world/images.h"
#include "world/lists.h"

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

// False with a line naming what is wrong (the caller prints the usage).
bool Refuse(const std::string& why) {
    std::fprintf(stderr, "playtool: %s\n", why.c_str());
    return false;
}

// A count option's value: a whole number from 1 up.
bool Count(const std::string& option, const char* value, int& out) {
    if (ParseWhole(value, 1, 2000000000, out)) return true;
    return Refuse(option + " needs a whole number from 1, not \"" + value + "\"");
}

bool ParseMonkey(int argc, char** argv, Args& a) {
    a.monkey = true;
    if (argc < 3) return Refuse("--monkey needs a seed");
    if (!ParseWhole(argv[2], 0u, 4294967295u, a.monkeyRun.seed))
        return Refuse(std::string("--monkey needs a whole number as its seed, not \"") + argv[2] + "\"");
    for (int i = 3; i < argc; ++i) {
        const std::string o = argv[i];
        if (o != "--games" && o != "--seconds" && o != "--frames") return Refuse("unknown option " + o);
        if (i + 1 >= argc) return Refuse(o + " needs a value");
        int& field = o == "--games" ? a.monkeyRun.games : o == "--seconds" ? a.monkeyRun.seconds
                                                                           : a.monkeyRun.framesPerGame;
        if (!Count(o, argv[++i], field)) return false;
    }
    if (a.monkeyRun.games == 0 && a.monkeyRun.seconds == 0) return Refuse("--monkey needs --games or --seconds");
    return true;
}

bool ParseArgs(int argc, char** argv, Args& a) {
    if (argc < 2) return false;
    if (std::string(argv[1]) == "--monkey") return ParseMonkey(argc, argv, a);
    if (!ParseDateText(argv[1], a.y, a.m, a.d) || !ValidDate(a.y, a.m, a.d))
        return Refuse(std::string("not a date: ") + argv[1]);
    for (int i = 2; i < argc; ++i) {
        const std::string o = argv[i];
        if (o == "--quiet") {
            a.quiet = true;
            continue;
        }
        if (o == "--bot") {
            a.bot = true;
            continue;
        }
        if (o != "--record" && o != "--script" && o != "--frames" && o != "--res")
            return Refuse("unknown option " + o);
        if (i + 1 >= argc) return Refuse(o + " needs a value");
        const char* value = argv[++i];
        if (o == "--record" || o == "--script") {
            if (!*value) return Refuse(o + " needs a file");
            // Taken from the folder the tool was started in.
            (o == "--record" ? a.record : a.script) = FromStartFolder(value);
        } else if (o == "--frames") {
            if (!Count(o, value, a.frames)) return false;
        } else if (!ParseSize(value, 320, 200, a.w, a.h)) {
            return Refuse(std::string("--res needs WxH of at least 320x200, not \"") + value + "\"");
        }
    }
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
                  "frame %lld px %d py %d ox %d oy %d power %d health %d score %d end %d camx %.9g "
                  "camy %.9g mapsize %d",
                  static_cast<long long>(g.frame), g.px, g.py, g.ox, g.oy, g.power, g.health, score, g.endcode,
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
    std::string error;
    if (!a.script.empty() && !ReadScript(a.script, script, error)) {
        std::fprintf(stderr, "playtool: script %s: %s\n", a.script.c_str(), error.c_str());
        return 2;
    }
    if (!OpenSession(a.w, a.h)) return 1;

    Game g;
    StartDate(a.y, a.m, a.d, g);
    unsigned down = 0;
    Bot bot;
    std::vector<unsigned> held;  // by frame, for --record
    FrameCounts before;
    while (g.endcode == EndRunning && g.frame < a.frames) {
        held.push_back(a.bot ? BotControls(bot, g) : HeldInFrame(script, static_cast<int>(g.frame) + 1));
        HoldControls(held.back(), down);
        if (a.bot) before = CountsNow();
        GameFrame(g);
        if (!a.quiet) std::printf("%s\n", FrameLine(g).c_str());
        if (a.bot) {
            const std::string fault = CheckFrame(g, before);
            if (!fault.empty()) {
                std::printf("FAULT frame %lld: %s\n", static_cast<long long>(g.frame), fault.c_str());
                return 1;
            }
            if (!BotStuck(bot).empty()) break;
        }
    }
    if (!a.record.empty() && !WriteScript(a.record, held)) {
        std::fprintf(stderr, "playtool: cannot write %s\n", a.record.c_str());
        return 1;
    }
    std::printf("result end %d frames %lld score %d", g.endcode, static_cast<long long>(g.frame), score);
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
