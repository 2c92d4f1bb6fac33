// assetgen: writes the game's data folder (Files/Common and Files/237) and a
// contact sheet of every picture. Usage: assetgen <Files dir> [contact sheet]
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets.h"
#include "platform/writes.h"
#include "textdraw.h"

#ifndef FONT_MAIN
#define FONT_MAIN "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"
#endif
#ifndef FONT_SECOND
#define FONT_SECOND "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf"
#endif
#ifndef FONT_THIRD
#define FONT_THIRD "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf"
#endif
#ifndef LICENCE_MAIN
#define LICENCE_MAIN "/usr/share/doc/fonts-dejavu-extra/copyright"
#endif
#ifndef LICENCE_SECOND
#define LICENCE_SECOND "/usr/share/doc/fonts-league-spartan/copyright"
#endif
#ifndef LICENCE_THIRD
#define LICENCE_THIRD "/usr/share/doc/fonts-bebas-neue/copyright"
#endif

// The source is opened and read before the target, so a missing source leaves the target
// untouched.
static bool copyFile(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  if (!in) return false;
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int fd = OpenForWriting(to, false);
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, bytes.data(), bytes.size());
  // close comes first in the test so that the descriptor is released even when the write failed.
  return close(fd) == 0 && ok;
}

static void mkdirs(const std::string& p) {
  // For "a/b" this makes "a", then "a/b". Starting at 1 skips the empty name before a leading
  // slash. Results are ignored because a folder may already exist; a real failure shows when files
  // are written.
  for (size_t i = 1; i <= p.size(); i++)
    if (i == p.size() || p[i] == '/') mkdir(p.substr(0, i).c_str(), 0755);
}

// Returns 2 for wrong usage and 1 if any step failed. Apart from a failed textInit, errors are
// counted and the run goes on, so one pass reports them all.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <Files folder> [contact-sheet.png]\n", argv[0]);
    return 2;
  }
  std::string root = argv[1];
  std::string common = root + "/Common", week = root + "/237";
  mkdirs(common + "/Licences");
  mkdirs(week);

  int failures = 0;
  struct Face {
    // dst is the file name the font is saved under, and name is the key that drawing code passes
    // to drawText.
    const char *src, *dst, *lic, *licDst, *name;
  } faces[] = {
      {FONT_MAIN, "SVBasicManual.ttf", LICENCE_MAIN, "DejaVu-Sans-Condensed.txt", "ui"},
      {FONT_SECOND, "Blue Highway.ttf", LICENCE_SECOND, "League-Spartan.txt", "display"},
      {FONT_THIRD, "Acknowledge TT QVT.ttf", LICENCE_THIRD, "Bebas-Neue.txt", "condensed"},
  };
  if (!textInit()) {
    std::fprintf(stderr, "assetgen: FreeType did not start\n");
    return 1;
  }
  for (const Face& f : faces) {
    if (!copyFile(f.src, common + "/" + f.dst) || !copyFile(f.lic, common + "/Licences/" + f.licDst)) {
      std::fprintf(stderr, "assetgen: cannot copy %s or %s (install the font packages: tools/deps.sh)\n",
                   f.src, f.lic);
      failures++;
    }
    // Loaded from the source path, so a failed copy does not stop the drawing. The contact sheet
    // needs "ui" and "condensed".
    if (!textFace(f.name, f.src)) failures++;
  }

  std::vector<Sheet> sheets;
  makeIcons(sheets);
  makeLogos(sheets);
  makeCave(sheets);
  makeSprites(sheets);
  makeBadges(sheets);
  // Each s.file is relative to root and includes its folder, such as 237/gem.png.
  for (const Sheet& s : sheets) {
    if (!writePng(root + "/" + s.file, s.img, s.alpha)) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", s.file.c_str());
      failures++;
    }
  }
  std::vector<int> fx = makeSounds(week, common);
  if (fx.empty()) failures++;
  // Drawn once all the sheets exist, and before textDone because it draws text.
  if (argc > 2 && !writeContactSheet(argv[2], sheets)) {
    std::fprintf(stderr, "assetgen: cannot write the contact sheet %s\n", argv[2]);
    failures++;
  }
  textDone();
  if (failures) return 1;
  std::printf("assetgen: %zu pictures, %zu sound effects in %s\n", sheets.size(), fx.size(), root.c_str());
  return 0;
}
