/*
 * Plays game after game on random dates and checks the game's rules after each frame. One
 * generator, seeded from the run, draws the dates, the lengths of the stretches and the random
 * controls. In each frame the held controls come from the bot or from RandomControls, go through
 * HoldControls as key changes, and are followed by GameFrame and CheckFrame. The first fault ends
 * the run.
 */
#include "tools/playtool/monkey.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "framework/controls.h"
#include "framework/dates.h"
#include "game/play.h"
#include "game/state.h"
#include "platform/platform.h"
#include "tools/playtool/bot.h"
#include "tools/playtool/checks.h"
#include "tools/playtool/session.h"

namespace {

// The monkey's own generator: the game's draws stay the game's.
using Monkey = std::mt19937;

// Returns a bit mask by control number. Eight times in ten one direction is drawn, otherwise none
// or two; the two draws may be equal and then set a single bit.
unsigned RandomControls(Monkey& m) {
    static constexpr int kDirs[4] = {CtlUp, CtlDown, CtlLeft, CtlRight};
    unsigned held = 0;
    // Mostly one direction, sometimes two or none; each button now and then.
    const int dirs = std::uniform_int_distribution<int>(0, 9)(m) < 8 ? 1 : (m() % 2) * 2;
    for (int i = 0; i < dirs; ++i) held |= 1u << kDirs[m() % 4];
    for (int b = CtlButton1; b <= CtlButton4; ++b)
        if (m() % 6 == 0) held |= 1u << b;
    return held;
}

}  // namespace

int RunMonkey(const MonkeyRun& run) {
    Monkey m(run.seed);
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    long frames = 0;
    int games = 0;
    // Kept outside the game loop, because keys still down when one game ends must be known to
    // HoldControls in the next.
    unsigned down = 0;
    // The time is looked at only between games, so a game under way is played out past the limit.
    while ((run.games == 0 || games < run.games) && (run.seconds == 0 || elapsed() < run.seconds)) {
        const int y = std::uniform_int_distribution<int>(1990, 2060)(m);
        const int mo = std::uniform_int_distribution<int>(1, 12)(m);
        // The day is drawn last because its range depends on the month and year.
        const int d = std::uniform_int_distribution<int>(1, MonthDays(mo, y))(m);
        Game g;
        StartDate(y, mo, d, g);
        ++games;
        unsigned held = 0;
        int change = 0;
        // Stretches of random controls alternate with stretches of the bot's
        // play, so that the random ones also reach the badges, powers and
        // enemies deep in a cave.
        Bot bot;
        bool botTurn = false;
        int turnLeft = 0;
        while (g.endcode == EndRunning && g.frame < run.framesPerGame) {
            if (--turnLeft <= 0) {
                // Both variables start so that the first frame flips the turn: each game opens
                // with 600 to 3000 frames of the bot.
                botTurn = !botTurn;
                turnLeft = std::uniform_int_distribution<int>(botTurn ? 600 : 60, botTurn ? 3000 : 600)(m);
            }
            if (botTurn) {
                held = BotControls(bot, g);
            } else if (--change <= 0) {
                held = RandomControls(m);
                change = std::uniform_int_distribution<int>(1, 40)(m);
            }
            HoldControls(held, down);
            // Counted right before the frame, as CheckFrame compares the lists with their size at
            // this point.
            const FrameCounts before = CountsNow();
            GameFrame(g);
            ++frames;
            const std::string fault = CheckFrame(g, before);
            if (!fault.empty()) {
                std::printf("monkey FAULT date %04d-%02d-%02d frame %lld: %s (px %d py %d ox %d oy %d power %d health %d)\n",
                            y, mo, d, static_cast<long long>(g.frame), fault.c_str(), g.px, g.py, g.ox, g.oy, g.power, g.health);
                return 1;
            }
        }
        std::printf("monkey game %d date %04d-%02d-%02d frames %lld end %d score %d\n", games, y, mo, d,
                    static_cast<long long>(g.frame),
                    g.endcode, score);
        std::fflush(stdout);
    }
    // Releases whatever the last game left held.
    HoldControls(0, down);
    std::printf("monkey seed %u games %d frames %ld seconds %.0f faults 0\n", run.seed, games, frames, elapsed());
    return 0;
}
