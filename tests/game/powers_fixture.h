// Shared by the tests of the box's powers (shots, teleport, pulse, attracted
// gems): a headless display with stand-in images, every effect the powers
// play loaded as a sound of its own, four players' controls bound to keys,
// a crafted cave and a game with the box at rest on an open tile.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../framework/fwcore_fixture.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/settings.h"
#include "framework/sfx.h"
#include "game/frame/attracted.h"
#include "game/frame/pulse.h"
#include "game/frame/shots.h"
#include "game/frame/teleport.h"
#include "game/state.h"
#include "game_display.h"
#include "levelsetup_helpers.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "scores/popups.h"
#include "scores/result.h"
#include "world/images.h"

namespace powers {

// An effect played: its number and rate.
struct Played {
    int effect;
    float rate;
    bool operator==(const Played& o) const { return effect == o.effect && rate == o.rate; }
};

class Powers : public ::testing::Test {
protected:
    Game g;
    std::map<int, int> effectOfSound;  // loaded sound handle -> effect number
    std::string wavPath;

    void SetUp() override {
        ASSERT_TRUE(OpenGameDisplay());
        SetDefaults();  // player 1: arrows, Z X C V; sound and master 50
        // Players 2..4 on keys of their own: 130 + 20 * (player - 2) + control.
        for (int p = 2; p <= PlayerCount; ++p)
            for (int c : {CtlUp, CtlLeft, CtlRight, CtlDown, CtlButton1, CtlButton2, CtlButton3, CtlButton4})
                KeyV[(p - 1) * 20 + c] = 130 + 20 * (p - 2) + c;
        Options[7] = 0;
        SkipDraw = 0;
        for (int i = 0; i < 20; ++i) DrawMax[i] = DrawCount[i] = 0;
        DrawMax[1] = DrawMax[2] = DrawMax[3] = 100000;

        circle = CreateImage(64, 64);
        water = CreateImage(32, 32);
        flame = CreateImage(32, 32);
        gem = CreateImage(32, 32);
        white = CreateImage(8, 8, 64);

        wavPath = (std::filesystem::temp_directory_path() /
                   ("powers" + std::to_string(::getpid()) + ".wav")).string();
        fwtest::WriteAll(wavPath, fwtest::TinyWav());
        for (int& s : sfx) s = 0;
        for (int& c : Channel) c = 0;
        LChan = 20;
        for (int n : {2, 3, 8, 9, 10, 31, 32}) {
            sfx[n] = LoadSound(wavPath, 0);
            ASSERT_NE(sfx[n], 0);
            effectOfSound[sfx[n]] = n;
        }

        NewGame();
    }

    // A fresh game on the crafted cave, the box at rest on (20, 20) with
    // full power and health, every control up, nothing drawn or played yet.
    void NewGame() {
        ReleaseAll();
        CraftCave({{5, 5, 40, 40}});
        for (int i = 0; i < 65; ++i) GotBadge[i] = FlipBadge[i] = 0;
        EmptyList(bullets, bul);
        EmptyList(sucks, su);
        EmptyList(baddies, bad);
        EmptyList(particles, part);
        EmptyList(scoreget, sc);
        score = 0;
        bashed = 0;
        telex = -1;
        teley = 0;
        g = Game{};
        g.px = 20;
        g.py = 20;
        g.power = 100;
        g.health = 100;
        scrx = g.px * 64 - JScrw / 2;
        scry = g.py * 64 - JScrh / 2;
        headless::ClearDraws();
        headless::ClearAudio();
    }

    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove(wavPath, ec);
        EndGraphics();
        headless::Reset();
        // The platform's reset ends every channel and sound: no handle of it is left.
        for (int& c : Channel) c = 0;
        for (int& s : sfx) s = 0;
        LChan = 20;
    }

    // The key bound to a player's control.
    static int KeyOf(int player, int control) { return KeyV[(player - 1) * 20 + control]; }
    static void Hold(int player, int control) { headless::KeyPress(KeyOf(player, control)); }
    static void Release(int player, int control) { headless::KeyRelease(KeyOf(player, control)); }
    static void ReleaseAll() {
        for (int p = 1; p <= PlayerCount; ++p)
            for (int c : {CtlUp, CtlLeft, CtlRight, CtlDown, CtlButton1, CtlButton2, CtlButton3, CtlButton4})
                Release(p, c);
    }

    // The action pause as the movement step leaves it for the later steps:
    // cleared in a frame in which no player holds a direction, Button 1 or
    // Button 3, then lowered by 1 while above 0.
    static void ActionPauseTick() {
        bool held = false;
        for (int p = 1; p <= PlayerCount; ++p)
            for (int c : {CtlUp, CtlDown, CtlLeft, CtlRight, CtlButton1, CtlButton3})
                if (PlayKey(c, p)) held = true;
        if (!held) bashed = 0;
        if (bashed > 0) --bashed;
    }

    // The box's power steps of one frame, in frame order (the movement
    // step reduced to its action pause; the enemy step left out).
    void PowerFrame() {
        ActionPauseTick();
        ShotFiringStep(g);
        TeleportStep(g);
        PulseStep(g);
        AttractedGemStep(g);
        ShotFlightStep(g);
    }

    // The effects played since the last ClearAudio, in order.
    std::vector<Played> Effects() const {
        std::vector<Played> out;
        for (const auto& a : headless::AudioLog()) {
            if (a.op == "cue") {
                auto it = effectOfSound.find(a.sound);
                out.push_back({it == effectOfSound.end() ? 0 : it->second, 0});
            } else if (a.op == "rate" && !out.empty()) {
                out.back().rate = a.value;
            }
        }
        return out;
    }

    // The draws of one image since the last ClearDraws.
    static std::vector<headless::DrawCall> DrawsOf(int image) {
        std::vector<headless::DrawCall> out;
        for (const auto& d : headless::Draws())
            if (d.kind == headless::DrawCall::Image && d.image == image) out.push_back(d);
        return out;
    }
};

inline std::vector<std::shared_ptr<let>> Shots() { return bullets.ToVector(); }

}  // namespace powers
