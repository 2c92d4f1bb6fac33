// Test controls of the headless backend: recorded draw calls, a manual
// clock, scripted input and a recording mixer. Only tests include this; the
// game links the real backend, where these calls do not exist.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace headless {

// Back to a fresh state: no window, clock 0, no input, empty logs, no
// images, fonts or sounds, no injected read failure, generator state 4660,
// working folder unchanged.
void Reset();

// --- drawing -------------------------------------------------------------
struct DrawCall {
    enum Kind { Image, Rect, Line, Oval, Text, Cls, Flip } kind = Image;
    int image = 0, frame = 0;
    float x = 0, y = 0, w = 0, h = 0;  // Line: (x, y) to (w, h)
    int r = 255, g = 255, b = 255;
    float alpha = 1;
    int blend = 0;
    float sx = 1, sy = 1, rot = 0;
    int font = 0;
    std::string text;
};
// Every draw since the last ClearDraws(), oldest first. To keep long runs
// bounded, once the log holds more than the limit (default 200000 calls)
// its older half is dropped.
const std::vector<DrawCall>& Draws();
void ClearDraws();
void SetDrawLogLimit(size_t calls);
// The triangles the draws became, in window pixels, when capturing is on
// (off after Reset). ClearDraws() empties this list too.
struct TriVertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
    int blend;
    int texW, texH;  // size of the texture frame; 0 when untextured
};
void CaptureTriangles(bool on);
const std::vector<TriVertex>& Triangles();
int  FlipCount();
// SubmitDrawing() calls so far.
int  SubmitCount();
// Images (pixmaps aside), fonts and sounds loaded or created and not yet
// freed: a reload that frees what it replaces leaves them where they were.
int  LiveImages();
int  LiveFonts();
int  LiveSounds();
// Display modes the headless display offers (default: a usual list of
// 4:3, 16:9 and 16:10 sizes plus 1280 x 1024).
void SetGraphicsModes(const std::vector<std::pair<int, int>>& modes);
// Makes the next Graphics() call fail (for fallback tests).
void FailNextGraphics(int count = 1);
// The colour GrabPixmap / GrabImage deliver (the headless back buffer holds
// no real picture).
void SetBackBufferColor(uint32_t argb);

// --- clock ---------------------------------------------------------------
// MilliSecs() returns the manual clock; Delay(ms) advances it.
void SetTime(int ms);
void AdvanceTime(int ms);
// Wall-clock date and time that CurrentDate / CurrentTime report.
void SetDateTime(int year, int month, int day, int hour, int minute, int second);

// --- input ---------------------------------------------------------------
void KeyPress(int key);     // goes down (counts a hit)
void KeyRelease(int key);
void KeyTap(int key);       // down and up before the next query: one hit
void KeyRepeat(int key);    // the system's auto-repeat of a held key: no hit
void TypeChar(int c);
void MouseMoveTo(int windowX, int windowY);
void MouseButton(int button, bool down);
void Terminate();           // the window's close request
void LoseFocus();           // releases every held key and button

struct JoyState {
    std::string name = "Virtual Joystick";
    int buttons = 0xFFF;    // capability mask
    float axis[6] = {0, 0, 0, 0, 0, 0};  // X, Y, Z, R, U, V
    float hat = -1;
    uint32_t down = 0;      // held buttons
};
void SetJoysticks(const std::vector<JoyState>& joys);  // port = index
JoyState& Joy(int port);

// Times the system's pending events were taken in (PollSystem and every
// query that polls) since Reset.
int PumpCount();

// Called at every Flip with the number of flips so far (1 for the first),
// so a test can script input frame by frame.
void OnFlip(std::function<void(int flip)> hook);
// Called at every Delay with the clock after it (lets a test end a wait).
void OnDelay(std::function<void(int ms)> hook);

// --- files ---------------------------------------------------------------
// Makes ReadFile of exactly `path` fail as an unreadable file does: with
// afterBytes < 0 it cannot be opened, else its reads fail from that byte on
// (a read error). Root ignores permissions, so tests inject this instead.
void FailReads(const std::string& path, long afterBytes = -1);
void ClearReadFailure(const std::string& path);
void ClearReadFailures();

// --- audio ---------------------------------------------------------------
struct AudioCall {
    std::string op;    // "cue", "resume", "pause", "stop", "volume", "pan", "rate", "alloc", "load"
    int channel = 0;
    int sound = 0;
    float value = 0;
    std::string text;  // the file of "load"
};
const std::vector<AudioCall>& AudioLog();
void ClearAudio();

}  // namespace headless
