// The data folder's pictures and sounds, made by code.
#pragma once
#include <string>
#include <vector>

#include "canvas.h"

// One picture of the data folder: its path below Files/, the cell grid the
// game cuts it into, and whether it is written with an alpha channel.
struct Sheet {
  std::string file;
  Img img;
  int cw = 0, ch = 0, frames = 1;
  bool alpha = true;
};

// An empty sheet of columns x rows square cells, numbered row by row.
inline Sheet gridSheet(const std::string& file, int cell, int columns, int rows) {
  Sheet s;
  s.file = file;
  s.cw = s.ch = cell;
  s.frames = columns * rows;
  s.img = Img(cell * columns, cell * rows);
  return s;
}

// The shared palette, so that every picture belongs to the same game.
namespace pal {
inline const Col ink = rgb(22, 16, 30);        // outlines
inline const Col gold = rgb(242, 186, 58);
inline const Col goldDark = rgb(168, 104, 30);
inline const Col steel = rgb(170, 184, 200);
inline const Col red = rgb(228, 62, 66);
inline const Col orange = rgb(246, 136, 44);
inline const Col yellow = rgb(250, 220, 70);
inline const Col green = rgb(86, 200, 92);
inline const Col teal = rgb(48, 178, 170);
inline const Col blue = rgb(62, 120, 230);
inline const Col sky = rgb(110, 196, 250);
inline const Col purple = rgb(150, 84, 210);
inline const Col pink = rgb(238, 104, 170);
inline const Col brown = rgb(150, 98, 60);
inline const Col white = rgb(250, 248, 240);
}  // namespace pal

void makeCave(std::vector<Sheet>& out);     // gritty, gritty2..4
void makeSprites(std::vector<Sheet>& out);  // boxes, gem, circle, shots, enemies, dark, white
void makeBadges(std::vector<Sheet>& out);   // badges.png, boxesb.png
void makeIcons(std::vector<Sheet>& out);    // icons.png
void makeLogos(std::vector<Sheet>& out);    // logo.png, Brindleway.png

// Draws the glyph of a badge slot (1..16) centred at (cx, cy) with the
// given radius; shared by the badge icons and the marks on the box.
void badgeGlyph(Img& im, int slot, float cx, float cy, float r, float ow);

// Writes every sound effect and the start-up jingle; returns the effect
// numbers written.
std::vector<int> makeSounds(const std::string& weekDir, const std::string& commonDir);

bool writeContactSheet(const std::string& path, const std::vector<Sheet>& sheets);
