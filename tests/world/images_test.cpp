// Game images: handles, frames, flags and pivots from a data folder, the
// blank minimap, the engine test first, and a reload that frees the old
// images.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/comments.h"
#include "framework/log.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "world/images.h"
#include "tests/support/scratch_folder.h"

namespace {

// Writes a w x h RGB picture (no alpha channel) whose cell (cw x ch) k is
// filled with the colour (k + 1, 50, 100); pixel (1, 1) of every cell black.
void WritePicture(const std::string& path, int w, int h, int cw, int ch) {
    const int pm = CreatePixmap(w, h);
    uint8_t* px = PixmapPixels(pm);
    const int cols = w / cw;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int cell = (y / ch) * cols + x / cw;
            uint8_t* p = px + (static_cast<size_t>(y) * w + x) * 4;
            const bool black = x % cw == 1 && y % ch == 1;
            p[0] = black ? 0 : static_cast<uint8_t>(cell + 1);
            p[1] = black ? 0 : 50;
            p[2] = black ? 0 : 100;
            p[3] = 255;
        }
    ASSERT_EQ(SavePixmapPNG(pm, path, 1), 1) << path;
    FreePixmap(pm);
}

struct Picture {
    const char* file;
    int w, h, cw, ch;
};

const Picture kPictures[] = {
    {"gritty.png", 1024, 256, 64, 64}, {"gritty2.png", 512, 512, 64, 64}, {"gritty3.png", 512, 512, 64, 64},
    {"gritty4.png", 512, 512, 64, 64}, {"boxes.png", 256, 256, 64, 64},   {"boxesb.png", 64, 64, 16, 16},
    {"gem.png", 32, 32, 32, 32},       {"circle.png", 256, 256, 256, 256}, {"flame.png", 32, 32, 32, 32},
    {"water.png", 32, 32, 32, 32},     {"b1.png", 32, 32, 32, 32},         {"b2.png", 32, 32, 32, 32},
    {"b3.png", 32, 32, 32, 32},        {"b4.png", 32, 32, 32, 32},         {"b5.png", 32, 32, 32, 32},
    {"dark.png", 512, 512, 512, 512},  {"notasdark.png", 512, 512, 512, 512}, {"white.png", 64, 64, 8, 8},
};

struct Expect {
    const int* handle;
    int w, h, frames, flags;
};

std::vector<Expect> Expected() {
    return {
        {&Gritty, 64, 64, 64, 1}, {&gritty2, 64, 64, 64, 3}, {&gritty3, 64, 64, 64, 3}, {&gritty4, 64, 64, 64, 3},
        {&box, 64, 64, 16, 1},    {&boxO, 16, 16, 16, 1},    {&gem, 32, 32, 1, 3},      {&circle, 256, 256, 1, 3},
        {&flame, 32, 32, 1, 3},   {&water, 32, 32, 1, 3},    {&badi[1], 32, 32, 1, 3},  {&badi[2], 32, 32, 1, 3},
        {&badi[3], 32, 32, 1, 3}, {&badi[4], 32, 32, 1, 3},  {&badi[5], 32, 32, 1, 3},  {&dark, 512, 512, 1, 3},
        {&notasdark, 512, 512, 1, 3}, {&white, 8, 8, 64, 3},
    };
}

class GameImages : public testing::Test {
protected:
    void SetUp() override {
        FreeGameImages();
        headless::Reset();
        headless::OnFlip(nullptr);
        AutoMidHandle(true);  // LoadCommon's first step
        scratch_.Enter();
    }
    void TearDown() override {
        headless::OnFlip(nullptr);
        FreeGameImages();
    }
    void WriteAll() {
        for (const Picture& p : kPictures) WritePicture(p.file, p.w, p.h, p.cw, p.ch);
    }
    ScratchFolder scratch_{"world_images_"};
};

TEST_F(GameImages, LoadGivesEveryHandleWithFramesFlagsAndPivots) {
    WriteAll();
    redomap = 0;
    EXPECT_EQ(LoadGame(), 0);
    for (const Expect& e : Expected()) {
        ASSERT_NE(*e.handle, 0);
        EXPECT_EQ(ImageWidth(*e.handle), e.w);
        EXPECT_EQ(ImageHeight(*e.handle), e.h);
        EXPECT_EQ(ImageFrames(*e.handle), e.frames);
        EXPECT_EQ(ImageFlagsOf(*e.handle) & 3, e.flags);
        float hx = 0, hy = 0;
        ImageHandleOf(*e.handle, hx, hy);
        EXPECT_EQ(hx, e.w / 2.0f);
        EXPECT_EQ(hy, e.h / 2.0f);
    }
    for (int i : {0, 6, 7, 8, 9}) EXPECT_EQ(badi[i], 0);
    // The minimap: 256 x 256, one frame, default flags, every pixel 0.
    ASSERT_NE(mapI, 0);
    EXPECT_EQ(ImageWidth(mapI), 256);
    EXPECT_EQ(ImageHeight(mapI), 256);
    EXPECT_EQ(ImageFrames(mapI), 1);
    EXPECT_EQ(ImageFlagsOf(mapI) & 3, 3);
    const uint8_t* px = LockImage(mapI, 0, true, false);
    ASSERT_NE(px, nullptr);
    int nonzero = 0;
    for (int i = 0; i < 256 * 256 * 4; ++i) nonzero += px[i] != 0;
    UnlockImage(mapI, 0);
    EXPECT_EQ(nonzero, 0);
    EXPECT_EQ(redomap, 1);
}

TEST_F(GameImages, StripFramesRunAlongRowsAndBlackIsMasked) {
    WriteAll();
    LoadGame();
    // gritty.png is 1024 x 256: 16 cells a row, frame k is cell k.
    for (int k : {0, 1, 15, 16, 17, 63}) {
        const uint8_t* px = LockImage(Gritty, k, true, false);
        ASSERT_NE(px, nullptr);
        EXPECT_EQ(px[0], k + 1) << k;
        EXPECT_EQ(px[3], 255);
        // Pixel (1, 1) is pure black in a picture without alpha: transparent.
        EXPECT_EQ(px[(1 * 64 + 1) * 4 + 3], 0);
        UnlockImage(Gritty, k);
    }
}

TEST_F(GameImages, ReloadFreesTheImagesItReplaces) {
    WriteAll();
    LoadGame();
    std::vector<int> old;
    for (const Expect& e : Expected()) old.push_back(*e.handle);
    const int oldMap = mapI;
    // Draw on the minimap, then reload: the new one is blank again.
    uint8_t* px = LockImage(mapI, 0, true, true);
    WritePixelARGB(px, 256, 3, 3, 0xFF009900u);
    UnlockImage(mapI, 0);
    redomap = 0;
    LoadGame();
    for (size_t i = 0; i < old.size(); ++i) {
        EXPECT_EQ(ImageWidth(old[i]), 0) << "image " << i << " not freed";
        EXPECT_NE(*Expected()[i].handle, 0);
    }
    EXPECT_EQ(ImageWidth(oldMap), 0);
    px = LockImage(mapI, 0, true, false);
    EXPECT_EQ(ReadPixelARGB(px, 256, 3, 3), 0u);
    UnlockImage(mapI, 0);
    EXPECT_EQ(redomap, 1);
}

TEST_F(GameImages, EngineTestRunsBeforeAnyImageIsReplaced) {
    WriteAll();
    int flips = 0;
    int grittyDuringTest = -1;
    headless::OnFlip([&](int) {
        if (flips++ == 0) grittyDuringTest = Gritty;
    });
    LoadGame();
    EXPECT_GT(flips, 0);
    EXPECT_EQ(grittyDuringTest, 0);  // at start-up no game image exists yet
    const int first = Gritty;
    flips = 0;
    LoadGame();
    EXPECT_GT(flips, 0);
    EXPECT_EQ(grittyDuringTest, first);  // the previous load's images stay until then
}

TEST_F(GameImages, MissingOrShortPicturesLeaveOnlyTheirHandleZero) {
    WriteAll();
    ASSERT_EQ(DeleteFile("b3.png"), 1);
    WritePicture("gritty.png", 512, 448, 64, 64);  // 56 whole cells of 64
    {
        std::ofstream("gem.png") << "not a picture";
        ClearList(comments);
        ASSERT_NE(OpenDebugLog(scratch_ / "Debug.txt"), 0);
        LoadGameImages();
        CloseDebugLog();
        std::vector<std::string> feed, log;
        comments.ForEach([&feed](const std::shared_ptr<ment>& c) { feed.push_back(c->txt); });
        std::ifstream in(scratch_ / "Debug.txt");
        for (std::string line; std::getline(in, line);) log.push_back(line.substr(0, line.size() - 1));
        const std::string folder = std::filesystem::path(scratch_.path()).filename().string();
        const std::string dir = std::filesystem::canonical(scratch_.path()).string();
        std::vector<std::string> wantFeed, wantLog;
        for (const auto& [file, why] : {std::pair{"gritty.png", "damaged"}, {"gem.png", "damaged"}, {"b3.png", "missing"}}) {
            wantFeed.push_back("Could not load " + folder + "/" + file + " (" + why + ")");
            wantLog.push_back(std::string("\tCould not load ") + file);
            wantLog.push_back("\t\t" + dir + "/" + file + " is " + why);
        }
        EXPECT_EQ(feed, wantFeed);
        EXPECT_EQ(log, wantLog);
        ClearList(comments);
        WritePicture("gem.png", 32, 32, 32, 32);
    }
    LoadGame();
    EXPECT_EQ(badi[3], 0);
    EXPECT_EQ(Gritty, 0);
    for (const Expect& e : Expected())
        if (e.handle != &badi[3] && e.handle != &Gritty) {
            EXPECT_NE(*e.handle, 0);
        }
    EXPECT_NE(mapI, 0);
    // 520 x 520: 64 whole cells; the last 8 columns and rows are ignored.
    WritePicture("gritty.png", 520, 520, 64, 64);
    LoadGame();
    ASSERT_NE(Gritty, 0);
    EXPECT_EQ(ImageFrames(Gritty), 64);
    const uint8_t* px = LockImage(Gritty, 8, true, false);  // first cell of the second row
    // Cells of the 520-wide picture are numbered 8 to a row (cols = 8 whole
    // cells, the generator wrote 8 too): frame 8 is picture cell 8.
    EXPECT_EQ(px[0], 9);
    UnlockImage(Gritty, 8);
}

// The generated data folder the build makes: every picture loads as the game expects.
TEST_F(GameImages, GeneratedDataFolder) {
    const std::string week = std::string(TEST_BINARY_DIR) + "/Files/237";
    // The build generates the data folder: a picture missing there is a fault of the generator.
    ASSERT_EQ(FileType(week + "/gritty.png"), 1) << "the generated data folder lacks gritty.png";
    ASSERT_EQ(ChangeDir(week), 1);
    LoadGame();
    int loaded = 0;
    for (const Expect& e : Expected()) {
        ASSERT_NE(*e.handle, 0);
        ++loaded;
        EXPECT_EQ(ImageFrames(*e.handle), e.frames);
        EXPECT_EQ(ImageFlagsOf(*e.handle) & 3, e.flags);
        float hx = 0, hy = 0;
        ImageHandleOf(*e.handle, hx, hy);
        EXPECT_EQ(hx, ImageWidth(*e.handle) / 2.0f);
        EXPECT_EQ(hy, ImageHeight(*e.handle) / 2.0f);
    }
    EXPECT_EQ(loaded, 18);
    for (const Expect& e : Expected())
        if (e.frames > 1) {
            EXPECT_EQ(ImageWidth(*e.handle), e.w);
            EXPECT_EQ(ImageHeight(*e.handle), e.h);
        }
    EXPECT_NE(mapI, 0);
}

}  // namespace
