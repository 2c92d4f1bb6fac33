// Text rendered with FreeType into a canvas, for logos and labels.
#pragma once
#include <string>

#include "canvas.h"

bool textInit();
void textDone();
// Loads a face under a short name ("ui", "display", "condensed").
bool textFace(const std::string& name, const std::string& path);
// Width in pixels of a text at a pixel size.
int textWidth(const std::string& face, int px, const std::string& s);
// Draws with the baseline at y; returns the advance.
int drawText(Img& im, const std::string& face, int px, float x, float y, const std::string& s,
             Col c);
// Draws with a dark outline of ow pixels below the text.
void drawTextOutlined(Img& im, const std::string& face, int px, float x, float y,
                      const std::string& s, Col c, Col outline, int ow);
