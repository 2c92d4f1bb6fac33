// The generated data folder through the platform's own loaders, the way the
// game loads it: every strip with its cell size, frame count and flags, every
// sound effect, the jingle and the three faces at the sizes the game uses.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

const std::string kFiles = FILES_DIR;

class PlatformLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    ASSERT_NE(Graphics(1280, 960, 0, 60, 0), 0);
    AutoMidHandle(true);
  }
  void TearDown() override { EndGraphics(); }
};

TEST_F(PlatformLoad, ImagesLoadAsTheGameCutsThem) {
  struct Strip {
    const char* file;
    int cw, ch, frames, flags;
  } strips[] = {
      {"Common/icons.png", 16, 16, 64, 3}, {"Common/icons.png", 16, 16, 64, 1}, {"237/badges.png", 64, 64, 16, 3},
      {"237/gritty.png", 64, 64, 64, 1},   {"237/gritty2.png", 64, 64, 64, 3},  {"237/gritty3.png", 64, 64, 64, 3},
      {"237/gritty4.png", 64, 64, 64, 3},  {"237/boxes.png", 64, 64, 16, 1},    {"237/boxesb.png", 16, 16, 16, 1},
      {"237/white.png", 8, 8, 64, 3},
  };
  for (const Strip& s : strips) {
    int im = LoadAnimImage(kFiles + "/" + s.file, s.cw, s.ch, 0, s.frames, s.flags);
    ASSERT_NE(im, 0) << s.file;
    EXPECT_EQ(ImageWidth(im), s.cw) << s.file;
    EXPECT_EQ(ImageHeight(im), s.ch) << s.file;
    EXPECT_EQ(ImageFrames(im), s.frames) << s.file;
  }
  const char* singles[] = {"Common/logo.png", "Common/Brindleway.png", "237/gem.png", "237/circle.png",
                           "237/flame.png",   "237/water.png",         "237/b1.png",  "237/b2.png",
                           "237/b3.png",      "237/b4.png",            "237/b5.png",  "237/dark.png",
                           "237/notasdark.png"};
  for (const char* f : singles) {
    int im = LoadImage(kFiles + "/" + f, 3);
    ASSERT_NE(im, 0) << f;
    EXPECT_EQ(ImageFrames(im), 1) << f;
  }
}

TEST_F(PlatformLoad, SoundsAndFontsLoad) {
  for (int n = 1; n <= 47; n++) {
    if (n == 29 || (n >= 37 && n <= 40)) continue;  // numbers the game never plays
    char name[32];
    std::snprintf(name, sizeof name, "/237/%03d.wav", n);
    EXPECT_NE(LoadSound(kFiles + name, 0), 0) << name;
  }
  EXPECT_NE(LoadSound(kFiles + "/Common/badgeget.wav", 0), 0);
  for (const char* face : {"SVBasicManual.ttf", "Blue Highway.ttf", "Acknowledge TT QVT.ttf"})
    for (int px : {14, 20, 32, 96, 112})
      EXPECT_NE(LoadImageFont(kFiles + "/Common/" + face, px, 4), 0) << face << " at " << px;
}

}  // namespace
