// The frames of an image drawn from one texture (a strip, its frames the
// layers of an array texture) give the pixels of the frames drawn from a
// texture each: games of three dates, played from scripts, read back from
// the real backend every few frames and compared. The games show turned
// gems and tiles, the enemies, Sunday's darkness, the minimap, shots and
// pulses, on an unscaled screen and on a scaled one.
//
// The minimap's markers blink with the wall clock, so two runs of a game
// differ there by a few pixels whatever the textures: a frame may differ in
// at most kClockBytes bytes. On a scaled screen the software rasteriser's
// rounding depends on how the triangles are grouped into draw calls, so
// there both drawings send every quad as a call of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/hooks.h"
#include "framework/settings.h"
#include "game/play.h"
#include "game/setup/levelsetup.h"
#include "game/state.h"
#include "main/appfolder.h"
#include "main/tables.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_display.h"
#include "tools/playtool/script.h"
#include "world/images.h"

namespace {

struct Played {
    int y, m, d;
    const char* script;  // beside the sources
    int frames;
};
// A Monday of many enemies played by the bot, a Sunday in the dark, and a
// won game of another year (no Friday: its clock runs on the wall clock).
constexpr Played kGames[] = {
    {2025, 1, 13, "bench/gameframe/bot_2025-01-13.txt", 240},
    {2027, 4, 4, "tests/playtool/walk.txt", 240},
    {2026, 1, 29, "tests/playtool/wins/2026-01-29.txt", 240},
};
constexpr int kEvery = 20;          // frames between two reads
constexpr size_t kClockBytes = 256;  // the minimap's blinking markers (27 bytes each)

std::vector<uint8_t> shot;
std::vector<std::vector<uint8_t>>* shots = nullptr;
int frameNo = 0;

// Runs in the frame routine after the game's drawing, before the flip.
int ReadFrame() {
    if (shots && ++frameNo % kEvery == 0) {
        plat::backend_grab(0, 0, GraphicsWidth(), GraphicsHeight(), shot);
        shots->push_back(shot);
    }
    return 0;
}

void Hold(unsigned held, unsigned& down) {
    for (int c = 0; c < 20; ++c) {
        const unsigned bit = 1u << c;
        if (KeyV[c] >= 1 && KeyV[c] <= 255 && (held & bit) != (down & bit))
            plat::input_key(KeyV[c], (held & bit) != 0, false);
    }
    down = held;
}

std::string ReadText(const std::string& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

// The reads of one game, and the draw calls it took.
std::vector<std::vector<uint8_t>> Play(const Played& p, const std::vector<ScriptLine>& script, long& calls) {
    std::vector<std::vector<uint8_t>> out;
    shots = &out;
    frameNo = 0;
    DrawMax[1] = 4000;
    DrawMax[2] = 4000;
    DrawMax[3] = 2000;
    DebugMode = 0;  // its overlay shows the frame rate
    ChooseDate(p.y, p.m, p.d);
    InGame = 1;
    Game g;
    SetUpGame(g);
    unsigned down = 0;
    const long calls0 = plat::sdl::draw_calls;
    for (int f = 1; f <= p.frames && g.endcode == EndRunning; ++f) {
        Hold(HeldInFrame(script, f), down);
        GameFrame(g);
    }
    calls = plat::sdl::draw_calls - calls0;
    Hold(0, down);
    InGame = 0;
    shots = nullptr;
    return out;
}

bool OpenDisplay(int w, int h) {
    MyScrw = w;
    MyScrh = h;
    ChooseVirtualResolution();
    if (!Graphics(w, h, 0)) return false;
    SetVirtualResolution(static_cast<float>(JScrw), static_cast<float>(JScrh));
    return true;
}

TEST(StripPixels, FramesFromOneTextureDrawAsFramesFromATextureEach) {
    ASSERT_TRUE(EnterAppFolder());
    ASSERT_TRUE(ChangeDir("Files/"));
    ASSERT_TRUE(ChangeDir(WeekFolder()));
    CreateFirstPhaseTables();
    CreateStartupTables();
    SetDefaults();
    FramePacing = 0;
    hook::OSVM_Play = ReadFrame;
    bool loaded = false;
    struct Size {
        int w, h;
        bool batching;
    };
    for (const Size s : {Size{1600, 900, true}, Size{800, 600, false}}) {
        ASSERT_TRUE(OpenDisplay(s.w, s.h));
        if (!loaded) {
            LoadCommon();
            LoadGameImages();
            loaded = true;
        }
        plat::sdl::render_batching(s.batching);
        for (const Played& p : kGames) {
            std::vector<ScriptLine> script;
            std::string error;
            ASSERT_TRUE(ParseScript(ReadText(std::string(TEST_SOURCE_DIR) + "/" + p.script), script, error))
                << p.script << ": " << error;
            long apartCalls = 0, stripCalls = 0;
            plat::sdl::render_texture_per_frame(true);
            const auto apart = Play(p, script, apartCalls);
            plat::sdl::render_texture_per_frame(false);
            const auto strip = Play(p, script, stripCalls);
            // The strips are in use: they join batches that textures of
            // their own break.
            if (s.batching) EXPECT_LT(stripCalls, apartCalls / 2);
            ASSERT_EQ(apart.size(), strip.size());
            ASSERT_GE(strip.size(), 5u);
            for (size_t i = 0; i < strip.size(); ++i) {
                ASSERT_EQ(strip[i].size(), apart[i].size());
                size_t differ = 0;
                for (size_t b = 0; b < strip[i].size(); ++b) differ += strip[i][b] != apart[i][b];
                EXPECT_LE(differ, kClockBytes) << s.w << "x" << s.h << " " << p.y << "-" << p.m << "-" << p.d
                                               << " frame " << (i + 1) * kEvery;
            }
        }
        plat::sdl::render_batching(true);
        EndGraphics();
    }
    hook::OSVM_Play = nullptr;
}

}  // namespace
