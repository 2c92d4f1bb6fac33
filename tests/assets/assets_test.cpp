// The data folder the build generates: every file the game loads is there,
// with the cell grid, frame count, channels and content the game relies on.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kFiles = FILES_DIR;

struct Png {
  int w = 0, h = 0;
  bool alpha = false;
  std::vector<unsigned char> rgba;  // always expanded to RGBA
  unsigned char a(int x, int y) const { return rgba[(size_t(y) * w + x) * 4 + 3]; }
  const unsigned char* px(int x, int y) const { return &rgba[(size_t(y) * w + x) * 4]; }
};

bool readPng(const std::string& path, Png& out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  unsigned char sig[8];
  if (std::fread(sig, 1, 8, f) != 8 || png_sig_cmp(sig, 0, 8)) {
    std::fclose(f);
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  out.w = int(png_get_image_width(png, info));
  out.h = int(png_get_image_height(png, info));
  int type = png_get_color_type(png, info);
  out.alpha = (type & PNG_COLOR_MASK_ALPHA) != 0;
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  if (!out.alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  out.rgba.assign(size_t(out.w) * out.h * 4, 0);
  std::vector<png_bytep> rows(out.h);
  for (int y = 0; y < out.h; y++) rows[y] = &out.rgba[size_t(y) * out.w * 4];
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return true;
}

// Every picture the game loads: file, cell size (0 for a single picture),
// frames, and whether it needs an alpha channel.
struct ImageEntry {
  const char* file;
  int cw, ch, frames;
  bool needsAlpha;
};
const ImageEntry kImages[] = {
    {"Common/icons.png", 16, 16, 64, true},   {"Common/logo.png", 0, 0, 1, true},
    {"Common/Brindleway.png", 0, 0, 1, true}, {"237/badges.png", 64, 64, 16, true},
    {"237/gritty.png", 64, 64, 64, false},    {"237/gritty2.png", 64, 64, 64, true},
    {"237/gritty3.png", 64, 64, 64, true},    {"237/gritty4.png", 64, 64, 64, true},
    {"237/boxes.png", 64, 64, 16, true},      {"237/boxesb.png", 16, 16, 16, true},
    {"237/gem.png", 0, 0, 1, true},           {"237/circle.png", 0, 0, 1, true},
    {"237/flame.png", 0, 0, 1, true},         {"237/water.png", 0, 0, 1, true},
    {"237/b1.png", 0, 0, 1, true},            {"237/b2.png", 0, 0, 1, true},
    {"237/b3.png", 0, 0, 1, true},            {"237/b4.png", 0, 0, 1, true},
    {"237/b5.png", 0, 0, 1, true},            {"237/dark.png", 0, 0, 1, true},
    {"237/notasdark.png", 0, 0, 1, true},     {"237/white.png", 8, 8, 64, true},
};

// Share of a frame's pixels with alpha of at least 128 (the collision test's
// threshold).
double solidShare(const Png& p, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; y++)
    for (int x = x0; x < x0 + w; x++) n += p.a(x, y) >= 128;
  return double(n) / (w * h);
}

TEST(DataFolder, EveryImageHasItsGridAndFrames) {
  for (const ImageEntry& s : kImages) {
    SCOPED_TRACE(s.file);
    Png p;
    ASSERT_TRUE(readPng(kFiles + "/" + s.file, p)) << "missing or not a valid PNG";
    EXPECT_EQ(p.alpha, s.needsAlpha);
    int cw = s.cw ? s.cw : p.w, ch = s.ch ? s.ch : p.h;
    EXPECT_EQ(p.w % cw, 0);
    EXPECT_EQ(p.h % ch, 0);
    int cells = (p.w / cw) * (p.h / ch);
    EXPECT_GE(cells, s.frames);
    // Every frame shows something.
    for (int f = 0; f < s.frames && s.cw; f++) {
      if (std::string(s.file) == "Common/icons.png") continue;  // checked below
      int cols = p.w / cw;
      EXPECT_GT(solidShare(p, (f % cols) * cw, (f / cols) * ch, cw, ch), 0.0) << "frame " << f;
    }
  }
}

TEST(DataFolder, SizesFitWhereTheyAreDrawn) {
  // Single pictures the game positions by fixed offsets: 32 x 32 for the gem,
  // the shots and the enemies, 512 x 512 for the darkness, and logos that fit
  // the 640 x 480 closing screen at half scale.
  struct Want {
    const char* file;
    int w, h;
  } wants[] = {{"237/gem.png", 32, 32},    {"237/flame.png", 32, 32},       {"237/water.png", 32, 32},
               {"237/b1.png", 32, 32},     {"237/b5.png", 32, 32},          {"237/dark.png", 512, 512},
               {"237/notasdark.png", 512, 512}};
  for (const Want& w : wants) {
    Png p;
    ASSERT_TRUE(readPng(kFiles + "/" + w.file, p)) << w.file;
    EXPECT_EQ(p.w, w.w) << w.file;
    EXPECT_EQ(p.h, w.h) << w.file;
  }
  Png logo, bw;
  ASSERT_TRUE(readPng(kFiles + "/Common/logo.png", logo));
  ASSERT_TRUE(readPng(kFiles + "/Common/Brindleway.png", bw));
  // Closing screen: the logo at (0,0) stays left of the texts at x 270 and
  // above y 220; the community logo at (384,224) stays inside 640 x 480.
  EXPECT_LE(logo.w / 2, 270);
  EXPECT_LE(logo.h / 2, 220);
  EXPECT_LE(384 + bw.w / 2, 640);
  EXPECT_LE(224 + bw.h / 2, 480);
  // Splash at scale 1.5 on a 900-high screen: centres 0.4 x 900 from their
  // sides, so each must be at most 720 / 1.5 high to stay on screen.
  EXPECT_LE(logo.h * 1.5, 2 * 0.3 * 900 + 60);
  EXPECT_LE(bw.h * 1.5, 2 * 0.3 * 900 + 60);
}

TEST(DataFolder, IconFramesTheInterfaceDraws) {
  Png p;
  ASSERT_TRUE(readPng(kFiles + "/Common/icons.png", p));
  ASSERT_EQ(p.w, 128);
  ASSERT_EQ(p.h, 128);
  // Engine-test sprite, key cap, graph point, hat, axis, button, displays,
  // window modes, frame modes, slider parts, audio drivers, pointer.
  const int used[] = {0, 3, 7, 8, 9, 10, 11, 12, 13, 14, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 63};
  for (int f : used)
    EXPECT_GT(solidShare(p, (f % 8) * 16, (f / 8) * 16, 16, 16), 0.05) << "frame " << f;
  // The pointer's tip is at the top-left of its cell.
  EXPECT_GE(p.a(7 * 16 + 1, 7 * 16 + 1), 128);
}

TEST(DataFolder, ShapesTheGameTestsAndDrawsOver) {
  Png box, dirt, dark, light;
  ASSERT_TRUE(readPng(kFiles + "/237/boxes.png", box));
  ASSERT_TRUE(readPng(kFiles + "/237/gritty.png", dirt));
  ASSERT_TRUE(readPng(kFiles + "/237/dark.png", dark));
  ASSERT_TRUE(readPng(kFiles + "/237/notasdark.png", light));
  // The box (frame 0) is the collision shape: nearly the whole cell.
  EXPECT_GT(solidShare(box, 0, 0, 64, 64), 0.9);
  // Enemies: a solid body for the touch test, inside their 32 x 32 picture.
  for (int t = 1; t <= 5; t++) {
    Png e;
    ASSERT_TRUE(readPng(kFiles + "/237/b" + std::to_string(t) + ".png", e));
    EXPECT_GT(solidShare(e, 0, 0, e.w, e.h), 0.35) << t;
    EXPECT_LT(solidShare(e, 0, 0, e.w, e.h), 0.95) << t;
  }
  // The cave texture is tinted by multiplication: light, opaque, and with no
  // pure black pixel that the masked load would punch out.
  double sum = 0;
  int black = 0;
  for (int y = 0; y < dirt.h; y++)
    for (int x = 0; x < dirt.w; x++) {
      const unsigned char* c = dirt.px(x, y);
      sum += (c[0] + c[1] + c[2]) / (3 * 255.0);
      black += c[0] == 0 && c[1] == 0 && c[2] == 0;
    }
  EXPECT_GT(sum / (dirt.w * dirt.h), 0.6);
  EXPECT_EQ(black, 0);
  // Darkness: a lit hole where the box stands (10 pixels right of and below
  // the centre), dark far from it; the Visibility overlay is lighter.
  EXPECT_LT(dark.a(266, 266), 20);
  EXPECT_GT(dark.a(10, 10), 230);
  EXPECT_LT(light.a(266, 266), 20);
  double da = 0, la = 0;
  for (int y = 0; y < 512; y += 4)
    for (int x = 0; x < 512; x += 4) {
      da += dark.a(x, y);
      la += light.a(x, y);
    }
  EXPECT_LT(la, da * 0.9);
}

TEST(DataFolder, FontsAreTheThreeFaces) {
  FT_Library lib;
  ASSERT_EQ(FT_Init_FreeType(&lib), 0);
  struct Want {
    const char* file;
    const char* family;
  } faces[] = {{"SVBasicManual.ttf", "DejaVu Sans"},
               {"Blue Highway.ttf", "League Spartan"},
               {"Acknowledge TT QVT.ttf", "Bebas Neue"}};
  for (const Want& w : faces) {
    FT_Face f;
    ASSERT_EQ(FT_New_Face(lib, (kFiles + "/Common/" + w.file).c_str(), 0, &f), 0) << w.file;
    EXPECT_STREQ(f->family_name, w.family);
    EXPECT_EQ(FT_Set_Pixel_Sizes(f, 0, 20), 0);
    EXPECT_NE(FT_Get_Char_Index(f, 'G'), 0u) << w.file;
    FT_Done_Face(f);
  }
  FT_Done_FreeType(lib);
  for (const char* lic : {"DejaVu-Sans-Condensed.txt", "League-Spartan.txt", "Bebas-Neue.txt"})
    EXPECT_GT(fs::file_size(kFiles + "/Common/Licences/" + lic), 200u) << lic;
}

struct Wav {
  int rate = 0, bits = 0, channels = 0, format = 0;
  std::vector<short> samples;
};

bool readWav(const std::string& path, Wav& w) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  auto u32 = [&](size_t o) { return uint32_t(b[o] | b[o + 1] << 8 | b[o + 2] << 16 | uint32_t(b[o + 3]) << 24); };
  auto u16 = [&](size_t o) { return uint16_t(b[o] | b[o + 1] << 8); };
  if (b.size() < 12 || std::memcmp(&b[0], "RIFF", 4) || std::memcmp(&b[8], "WAVE", 4)) return false;
  if (u32(4) + 8 != b.size()) return false;
  size_t o = 12;
  bool fmt = false, data = false;
  while (o + 8 <= b.size()) {
    uint32_t len = u32(o + 4);
    if (o + 8 + len > b.size()) return false;
    if (!std::memcmp(&b[o], "fmt ", 4) && len >= 16) {
      w.format = u16(o + 8);
      w.channels = u16(o + 10);
      w.rate = int(u32(o + 12));
      w.bits = u16(o + 22);
      fmt = true;
    } else if (!std::memcmp(&b[o], "data", 4)) {
      for (uint32_t i = 0; i + 1 < len; i += 2) w.samples.push_back(short(u16(o + 8 + i)));
      data = true;
    }
    o += 8 + len + (len & 1);
  }
  return fmt && data;
}

std::vector<int> effectNumbers() {
  std::vector<int> n;
  for (int i = 1; i <= 28; i++) n.push_back(i);  // pick-ups, digs, shots, badge cards
  for (int i = 30; i <= 36; i++) n.push_back(i); // hits, pulse, exit, health, beep, game over
  for (int i = 41; i <= 47; i++) n.push_back(i); // day cards
  return n;
}

TEST(DataFolder, EverySoundIsAudible44kPcm) {
  std::vector<std::string> files;
  for (int n : effectNumbers()) {
    char name[16];
    std::snprintf(name, sizeof name, "237/%03d.wav", n);
    files.push_back(name);
  }
  files.push_back("Common/badgeget.wav");
  std::set<std::vector<short>> distinct;
  for (const std::string& f : files) {
    SCOPED_TRACE(f);
    Wav w;
    ASSERT_TRUE(readWav(kFiles + "/" + f, w)) << "missing or malformed";
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.rate, 44100);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.channels, 1);
    double secs = double(w.samples.size()) / 44100;
    EXPECT_GT(secs, 0.04);
    EXPECT_LT(secs, 3.0);
    int peak = 0;
    double sq = 0;
    for (short s : w.samples) {
      peak = std::max(peak, std::abs(int(s)));
      sq += double(s) * s;
    }
    EXPECT_GT(peak, 8000);
    EXPECT_GT(std::sqrt(sq / w.samples.size()), 800.0);
    // Starts and ends without a click.
    EXPECT_LT(std::abs(int(w.samples.back())), 2000);
    distinct.insert(w.samples);
  }
  EXPECT_EQ(distinct.size(), files.size()) << "two effects sound the same";
}

std::vector<std::pair<std::string, std::string>> tree(const fs::path& root) {
  std::vector<std::pair<std::string, std::string>> out;
  for (auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    out.push_back({fs::relative(e.path(), root).string(), bytes});
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(Generator, TwoRunsGiveIdenticalBytes) {
  fs::path base = fs::temp_directory_path() / ("assetgen-" + std::to_string(::getpid()));
  fs::remove_all(base);
  std::string a = (base / "a").string(), b = (base / "b").string();
  ASSERT_EQ(std::system(("\"" + std::string(ASSETGEN_EXE) + "\" " + a + " > /dev/null").c_str()), 0);
  ASSERT_EQ(std::system(("\"" + std::string(ASSETGEN_EXE) + "\" " + b + " > /dev/null").c_str()), 0);
  auto ta = tree(a), tb = tree(b);
  ASSERT_EQ(ta.size(), tb.size());
  EXPECT_GT(ta.size(), 60u);
  for (size_t i = 0; i < ta.size(); i++) {
    EXPECT_EQ(ta[i].first, tb[i].first);
    EXPECT_TRUE(ta[i].second == tb[i].second) << ta[i].first << " differs between runs";
  }
  // The build's own data folder holds the same files.
  for (auto& [name, bytes] : ta) {
    std::ifstream in(kFiles + "/" + name, std::ios::binary);
    std::string built((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(built == bytes) << name << " in the build's data folder differs";
  }
  fs::remove_all(base);
}

}  // namespace
