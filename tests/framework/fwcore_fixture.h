// Shared fixture of the framework core tests: a fresh headless platform, a
// temporary data folder (Files/ with Common/ and 237/) with the week folder
// as working folder, the debug log open, and the framework's globals back
// to their start-up values.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/comments.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/hooks.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "framework/sfx.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/scratch_folder.h"

namespace fwtest {

// Runs from both SetUp and TearDown of the fixture below, so a test starts from these values even
// when a test outside the fixture ran before it. A global that is missing here keeps its value
// from one test to the next.
inline void ResetCoreState() {
    SetDefaults();
    DriverGiven = 0;
    AuxDrivers.clear();
    for (int i = 0; i < 20; ++i) DrawMax[i] = DrawCount[i] = 0;
    // Has to follow the loop, which has just zeroed these two entries along with the rest.
    DrawMax[1] = DrawMax[2] = 50000;
    SkipDraw = 0;
    LastFrame = Frametook = frameavg = FramesPerSec = 0;
    OptionScreen = 0;
    optin = -300;
    mh1 = mh2 = mx = my = wx = wy = fc = 0;
    DebugMode = 0;
    InGame = 0;
    GameStart = 0;
    ClearList(comments);
    com.reset();
    for (int& c : Channel) c = 0;
    for (int& s : sfx) s = 0;
    LChan = 20;
    MusicChannel = 0;
    FirstRun = 0;
    ScoresRead = 0;
    MyScrw = 800;
    MyScrh = 600;
    JScrw = 1280;
    JScrh = 960;
    MostResses = 0;
    for (int i = 0; i < 2500; ++i) ResolutionW[i] = ResolutionH[i] = 0;
    for (int& f : Font) f = 0;
    for (int& f : BaseFont) f = 0;
    for (int& f : Fontb) f = 0;
    CommonIcons = CommonIconsF = logo = BwLogo = BadgeIcons = BadgeGet = 0;
}

inline std::string ReadAll(const std::string& path) {
    // A file that can't be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A short 16-bit mono PCM WAV file.
inline std::string TinyWav(int samples = 64) {
    // Lowest byte first, as WAV needs on any host: 44100 is 0xAC44 and becomes the bytes 44 AC 00
    // 00.
    auto le32 = [](uint32_t v) {
        std::string s(4, 0);
        for (int i = 0; i < 4; ++i) s[i] = char((v >> (8 * i)) & 0xFF);
        return s;
    };
    auto le16 = [](uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    std::string data(samples * 2, 0);
    // Sets just the high byte of each sample; the low byte stays 0. Even samples are 0xE000
    // (-8192) and odd ones 0x2000 (8192), a square wave.
    for (int i = 0; i < samples; ++i) data[2 * i + 1] = char(i % 2 ? 0x20 : 0xE0);
    // The RIFF size leaves out its own 8-byte header: 36 is 4 for WAVE, 24 for the fmt chunk and 8
    // for the data header. 64 samples make 128 data bytes, so the field holds 164 and the file has
    // 172 bytes. 88200 is 44100 samples of 2 bytes per second.
    return "RIFF" + le32(36 + data.size()) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(1) +
           le32(44100) + le32(88200) + le16(2) + le16(16) + "data" + le32(data.size()) + data;
}

class FwCore : public ::testing::Test {
protected:
    ScratchFolder scratch{"fwcore"};
    std::string root, data, common, week;

    void SetUp() override {
        headless::Reset();
        ResetHooks();
        ResetCoreState();
        root = scratch.path();
        data = root + "/Files";
        common = data + "/Common";
        week = data + "/237";
        std::filesystem::create_directories(common);
        scratch.Enter("Files/237");
        // Needs the folder made above. A failure here is fatal, so the test body is skipped, but
        // TearDown still runs.
        ASSERT_NE(OpenDebugLog(data + "/Debug.txt"), 0);
    }

    void TearDown() override {
        CloseDebugLog();
        scratch.Leave();
        ResetHooks();
        headless::Reset();
        ResetCoreState();  // nothing of this test reaches the next
    }

    // Closes the log and gives its lines (CR LF dropped).
    std::vector<std::string> LogLines() {
        // Closed before reading so that the file is complete. TearDown then closes the log a
        // second time.
        CloseDebugLog();
        std::string text = ReadAll(data + "/Debug.txt");
        std::vector<std::string> lines;
        size_t pos = 0;
        while (pos < text.size()) {
            size_t e = text.find("\r\n", pos);
            // A last line without CR LF is still kept: "a\r\nb" gives "a" and "b", while "a\r\n"
            // gives just "a".
            if (e == std::string::npos) {
                lines.push_back(text.substr(pos));
                break;
            }
            lines.push_back(text.substr(pos, e - pos));
            pos = e + 2;
        }
        return lines;
    }

    static bool Contains(const std::vector<std::string>& lines, const std::string& l) {
        for (auto& x : lines)
            if (x == l) return true;
        return false;
    }

    static int Count(const std::vector<std::string>& lines, const std::string& l) {
        int n = 0;
        for (auto& x : lines)
            if (x == l) ++n;
        return n;
    }
};

}  // namespace fwtest
