// Shared by the frame-step tests: a crafted cave, a running game with the
// box where a test puts it, every player's controls bound to keys held
// frame by frame, the sound effects the steps play loaded (so the audio log
// tells them apart), the particle image and a scratch folder as the working
// folder (the completion file lands there).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../platform/scratch_dir.h"
#include "../platform/wav_bytes.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/settings.h"
#include "framework/sfx.h"
#include "game/frame/movement.h"
#include "game/game.h"
#include "game/setup/reset.h"
#include "game/state.h"
#include "levelsetup_helpers.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "scores/popups.h"
#include "scores/result.h"
#include "world/cave.h"
#include "world/images.h"
#include "world/lists.h"

// A control held by a player in one frame.
struct Held {
    int control;
    int player = 1;
};

class BoxStep : public ScratchDirTest {
protected:
    BoxStep() : ScratchDirTest("framestep_") {}

    void SetUp() override {
        ScratchDirTest::SetUp();
        // Channels of an earlier test died with the platform's reset.
        for (int& c : Channel) c = 0;
        LChan = 20;
        home_ = CurrentDir();
        ASSERT_EQ(ChangeDir(dir_), 1);
        ASSERT_EQ(Graphics(1600, 900, 0, 60, 0), 1);
        SetVirtualResolution(1600, 900);
        AutoMidHandle(true);
        white = CreateImage(8, 8, 64);
        LoadEffects();
        Reset();
    }

    // A fresh game on a walled-in cave with the box at rest on (128, 128),
    // nothing held; a test that loops over cases calls it per case.
    void Reset() {
        for (int code : down_) headless::KeyRelease(code);
        down_.clear();
        SetDefaults();
        // Players 2..4 get keys of their own: 180.., 200.., 220.. by control.
        for (int p = 2; p <= PlayerCount; ++p)
            for (int c = 0; c < 20; ++c) KeyV[(p - 1) * 20 + c] = 140 + 20 * p + c;
        JScrw = 1600;
        JScrh = 900;
        for (int c = 1; c < 20; ++c) DrawMax[c] = 50000, DrawCount[c] = 0;
        SkipDraw = 0;
        ResetDraw();
        CraftCave({});
        GameEntry();
        EmptyGameLists();
        EmptyList(splash, sp);
        ClearList(scoreget);
        ClearList(complete);
        score = 0;
        for (int& b : MyBest) b = 0;
        bashed = 0;
        redomap = 0;
        scrx = scry = 0;
        g = Game{};
        g.px = g.py = 128;
        g.power = g.health = 100;
        headless::ClearAudio();
        headless::ClearDraws();
    }

    void TearDown() override {
        for (int code : down_) headless::KeyRelease(code);
        ClearList(complete);
        ChangeDir(home_);
        ScratchDirTest::TearDown();
    }

    // Cells of the crafted cave around the box: {dx, dy, code}.
    void Around(std::initializer_list<std::array<int, 3>> cells) {
        for (const auto& c : cells) map[CellIndex(g.px + c[0], g.py + c[1])] = c[2];
    }
    // An open floor: the whole inner square empty.
    static void OpenFloor() {
        for (int x = 1; x < CaveLast; ++x)
            for (int y = 1; y < CaveLast; ++y) map[CellIndex(x, y)] = TileEmpty;
    }

    // Holds exactly these controls (releasing the rest) for the next step.
    void Hold(std::initializer_list<Held> held) {
        std::set<int> want;
        for (const Held& h : held) want.insert(KeyV[(h.player - 1) * 20 + h.control]);
        for (int code : down_)
            if (!want.count(code)) headless::KeyRelease(code);
        for (int code : want)
            if (!down_.count(code)) headless::KeyPress(code);
        down_ = want;
    }
    // One movement step with these controls held.
    void Move(std::initializer_list<Held> held) {
        Hold(held);
        MovementStep(g);
    }

    // Effect numbers cued since the audio log was last cleared, in order.
    std::vector<int> Effects() const {
        std::vector<int> out;
        for (const auto& a : headless::AudioLog()) {
            if (a.op != "cue") continue;
            auto it = effectOf_.find(a.sound);
            out.push_back(it == effectOf_.end() ? -1 : it->second);
        }
        return out;
    }
    // The rates of the effects cued since the audio log was last cleared.
    static std::vector<float> Rates() {
        std::vector<float> out;
        for (const auto& a : headless::AudioLog())
            if (a.op == "rate") out.push_back(a.value);
        return out;
    }

    Game g;

private:
    // Effects 1..7 (pick-ups, dig hits) and 33 (the exit), one sound each.
    void LoadEffects() {
        for (int& s : sfx) s = 0;
        const std::string file = "effect.wav";
        const int stream = WriteFile(file);
        WriteString(stream, wav::PcmFile(1, 44100, 16, std::string(64, '\0')));
        CloseFile(stream);
        effectOf_.clear();
        for (int n : {1, 2, 3, 4, 5, 6, 7, 33}) {
            sfx[n] = LoadSound(file, 0);
            effectOf_[sfx[n]] = n;
        }
    }

    std::string home_;
    std::set<int> down_;
    std::map<int, int> effectOf_;
};
