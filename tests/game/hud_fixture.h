// Shared by the card, HUD and Friday clock tests: a headless screen at a
// virtual resolution, the card and HUD fonts, stand-in images for the badge
// icons and the box, and effects loaded at chosen numbers so that the audio
// log tells which effect played.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/assets.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/settings.h"
#include "framework/sfx.h"
#include "game/state.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "world/images.h"
#include "../platform/wav_bytes.h"
#include "world/lists.h"

class HudFixture : public ::testing::Test {
protected:
    using DrawCall = headless::DrawCall;

    void SetUp() override { Screen(1600, 900); }

    void TearDown() override {
        ClearList(splash);
        sp.reset();
        for (int& s : sfx) s = 0;
        for (int& f : Font) f = 0;
        BadgeIcons = 0;
        box = 0;
        scrx = scry = 0;
        for (int i = 0; i <= 64; ++i) FlipBadge[i] = 0;
        if (!wavPath_.empty()) std::remove(wavPath_.c_str());
        headless::Reset();
        // The platform's reset ends every channel: no handle of it is left.
        for (int& c : Channel) c = 0;
        LChan = 20;
    }

    // A fresh headless screen of w x h as its own virtual resolution, the
    // default controls and settings, empty card list, generous budgets.
    void Screen(int w, int h) {
        headless::Reset();
        Graphics(w, h, 0);
        SetVirtualResolution(static_cast<float>(w), static_cast<float>(h));
        JScrw = w;
        JScrh = h;
        SetDefaults();
        for (int i = 0; i < 20; ++i) DrawCount[i] = 0;
        DrawMax[1] = DrawMax[2] = DrawMax[3] = 50000;
        SkipDraw = 0;
        for (int& s : sfx) s = 0;
        effectOf_.clear();
        LChan = 20;
        for (int& c : Channel) c = 0;
        for (int& f : Font) f = 0;
        const std::string face = std::string(TEST_BINARY_DIR) + "/Files/Common/" + ThirdFontFile;
        Font[10] = LoadImageFont(face, 112);
        Font[12] = LoadImageFont(face, 32);
        BadgeIcons = Strip();
        box = Strip();
        scrx = scry = 0;
        for (int i = 0; i <= 64; ++i) FlipBadge[i] = 0;
        ClearList(splash);
        sp.reset();
        ResetDraw();
    }

    // Loads a sound at each effect number, one handle per number.
    void LoadEffects(const std::vector<int>& numbers) {
        if (wavPath_.empty()) {
            wavPath_ = (std::filesystem::temp_directory_path() /
                        ("hudfixture" + std::to_string(getpid()) + ".wav")).string();
            std::ofstream(wavPath_, std::ios::binary) << wav::PcmFile(1, 44100, 16, std::string(200, '\0'));
        }
        for (int n : numbers) {
            sfx[n] = LoadSound(wavPath_);
            ASSERT_NE(sfx[n], 0);
            effectOf_[sfx[n]] = n;
        }
        headless::ClearAudio();
    }

    // Effect numbers started since the audio log was last cleared.
    std::vector<int> Played() const {
        std::vector<int> out;
        for (const auto& a : headless::AudioLog())
            if (a.op == "cue") {
                auto it = effectOf_.find(a.sound);
                out.push_back(it == effectOf_.end() ? -1 : it->second);
            }
        return out;
    }

    static std::vector<DrawCall> Texts() {
        std::vector<DrawCall> out;
        for (const auto& d : headless::Draws())
            if (d.kind == DrawCall::Text) out.push_back(d);
        return out;
    }
    static std::vector<DrawCall> Images(int image) {
        std::vector<DrawCall> out;
        for (const auto& d : headless::Draws())
            if (d.kind == DrawCall::Image && d.image == image) out.push_back(d);
        return out;
    }
    // The point a text drawn with alignment 1, 1 was centred on.
    static std::pair<int, int> Centre(const DrawCall& d) {
        const int was = GetImageFont();
        SetImageFont(d.font);
        const int x = static_cast<int>(d.x) + TextWidth(d.text) / 2;
        const int y = static_cast<int>(d.y) + TextHeight(d.text) / 2;
        SetImageFont(was);
        return {x, y};
    }

    // A card made at age `age` and appended to the list.
    static std::shared_ptr<lash> AddCard(float b, float age, int x = 0, int y = 0) {
        auto c = std::make_shared<lash>();
        c->x = x;
        c->y = y;
        c->t = age;
        c->b = b;
        ListAddLast(splash, c);
        return c;
    }

    // What a badge pick-up does to the card list: every card to 490, then
    // the new card of the slot with age 1 on its tile.
    static std::shared_ptr<lash> PickUp(int slot, int col = 10, int row = 10) {
        splash.ForEach([](const std::shared_ptr<lash>& c) { c->t = 490; });
        return AddCard(static_cast<float>(slot - 1), 1, col * 64, row * 64);
    }

private:
    static int Strip() {
        const int image = CreateImage(64, 64, 16);
        MidHandleImage(image);
        return image;
    }

    std::string wavPath_;
    std::map<int, int> effectOf_;
};
