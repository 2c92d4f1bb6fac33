// The platform layer: a flat procedural API for display, 2D drawing, input,
// audio, files, clock, text and random numbers. Everything above this folder
// reaches the machine only through these calls.
//
// Handles are plain ints; 0 means "nothing" and every operation given a
// handle of 0 (or a stale one) does nothing and returns 0 / "".
//
// Two backends implement the parts that touch the machine: the real one
// (SDL2 window, OpenGL, software mixer, OpenAL) and a headless one for tests
// (recorded draw calls, scripted input, manual clock, recording mixer). The
// backend is chosen at link time; see headless.h for the test controls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/writes.h"

// ---------------------------------------------------------------------------
// Display and window
// ---------------------------------------------------------------------------
int  CountGraphicsModes();
// Mode 0..count-1. Returns 0 for an index out of range.
int  GetGraphicsMode(int index, int& width, int& height, int& depth, int& hertz);
int  GraphicsModeExists(int width, int height, int depth = 0, int hertz = 0);
void SetGraphicsDriver(int driver, int flags = 2);  // only the OpenGL 2D driver exists
int  OpenGL2DDriver();                              // the driver id SetGraphicsDriver takes
// depth 0 opens a window; depth > 0 switches to that full-screen mode.
// Returns 1 on success. Opening resets the drawing state and the virtual
// resolution. One GL context lives for the whole run, so images and fonts
// survive EndGraphics / Graphics.
int  Graphics(int width, int height, int depth = 0, int hertz = 60, int flags = 0);
void EndGraphics();
int  GraphicsWidth();
// Successful Graphics() calls so far: a picture kept from the screen is
// taken again once the display has opened anew.
int  GraphicsOpenings();
int  GraphicsHeight();
void AppTitle(const std::string& title);
void HideMouse();
void ShowMouse();
// sync 0 presents at once; -1 uses the display's default synchronisation.
void Flip(int sync = -1);
// Hands what was drawn so far to the renderer, so it draws while the
// program waits for the next flip.
void SubmitDrawing();
// Everything is drawn in virtual units stretched over the whole window.
void  SetVirtualResolution(float width, float height);
float VirtualResolutionWidth();
float VirtualResolutionHeight();
// 1 once the window's close request (or SIGTERM) has arrived.
int  AppTerminate();
// The same, without taking in pending events (for loops that poll on their own).
int  TerminateRequested();
// Takes in pending system events; every input query calls it first.
void PollSystem();

// ---------------------------------------------------------------------------
// Images
// ---------------------------------------------------------------------------
enum ImageFlags {
    MASKEDIMAGE = 1,    // black becomes transparent for pictures without alpha
    FILTEREDIMAGE = 2,  // linear filtering when scaled / rotated
    DYNAMICIMAGE = 8,   // pixels are written by the program
    SCREENIMAGE = 16,   // made by GrabScreenImage
};
// flags -1 stands for the default, MASKEDIMAGE | FILTEREDIMAGE.
int  LoadImage(const std::string& path, int flags = -1);
int  LoadAnimImage(const std::string& path, int cellWidth, int cellHeight,
                   int firstCell, int frameCount, int flags = -1);
int  CreateImage(int width, int height, int frames = 1, int flags = -1);
void FreeImage(int image);
void AutoMidHandle(bool on);
void SetImageHandle(int image, float x, float y);
void MidHandleImage(int image);
int  ImageWidth(int image);   // width of one frame
int  ImageHeight(int image);  // height of one frame
int  ImageFrames(int image);
int  ImageFlagsOf(int image);
void ImageHandleOf(int image, float& x, float& y);

// Pixel access to one frame: RGBA bytes, 4 per pixel, row by row.
// After a lock for writing, the next draw of that frame shows the new pixels.
uint8_t* LockImage(int image, int frame = 0, bool read = true, bool write = true);
void     UnlockImage(int image, int frame = 0);
// Stores 0xAARRGGBB into one pixel of a locked buffer of an image `width` wide.
void     WritePixelARGB(uint8_t* buffer, int width, int x, int y, uint32_t argb);
uint32_t ReadPixelARGB(const uint8_t* buffer, int width, int x, int y);

// Pixmaps: RGBA pictures in memory (screen grabs, PNG writing).
int  CreatePixmap(int width, int height);
int  LoadPixmapPNG(const std::string& path);
void FreePixmap(int pixmap);
int  PixmapWidth(int pixmap);
int  PixmapHeight(int pixmap);
uint8_t* PixmapPixels(int pixmap);
// Grab a rectangle of the back buffer in window pixels.
int  GrabPixmap(int x, int y, int width, int height);
// Copies the back buffer at window pixel (x, y) into one frame of an image.
void GrabImage(int image, int x, int y, int frame = 0);
// A new image of the whole screen as drawn so far, at the display's own
// resolution (larger than the window's in a stretched full-screen mode):
// drawn unfiltered over the whole screen it gives back the same pixels.
// 0 while no display is open.
int  GrabScreenImage();
// Writes an 8-bit RGB PNG (alpha dropped) at zlib level 0..9; 1 on success.
int  SavePixmapPNG(int pixmap, const std::string& path, int compression = 9);

// Pixel-exact overlap of two placed frames, each with its own rotation and
// scale, about their handles; pixels with alpha >= 128 count. 1 on overlap.
int ImagesCollide2(int image1, float x1, float y1, int frame1, float rot1, float sx1, float sy1,
                   int image2, float x2, float y2, int frame2, float rot2, float sx2, float sy2);

// ---------------------------------------------------------------------------
// Drawing state and drawing (positions in virtual units)
// ---------------------------------------------------------------------------
enum BlendModes { MASKBLEND = 1, SOLIDBLEND = 2, ALPHABLEND = 3, LIGHTBLEND = 4, SHADEBLEND = 5 };

void  SetColor(int r, int g, int b);
void  GetColor(int& r, int& g, int& b);
void  SetClsColor(int r, int g, int b);
void  SetAlpha(float alpha);
float GetAlpha();
void  SetBlend(int mode);
int   GetBlend();
void  SetScale(float sx, float sy);
void  GetScale(float& sx, float& sy);
void  SetRotation(float degrees);  // clockwise on the y-down screen
float GetRotation();
void  SetOrigin(float x, float y);
void  SetHandle(float x, float y);  // handle of texts and rectangles
void  Cls();
void  DrawImage(int image, float x, float y, int frame = 0);
void  DrawRect(float x, float y, float width, float height);
void  DrawLine(float x1, float y1, float x2, float y2);
void  DrawOval(float x, float y, float width, float height);

// Image fonts rendered with FreeType (anti-aliased). A font that fails to
// load gives 0; drawing with font 0 uses the built-in fallback font.
enum FontStyles { BOLDFONT = 1, ITALICFONT = 2, SMOOTHFONT = 4 };
int   LoadImageFont(const std::string& path, int pixelSize, int style = SMOOTHFONT);
void  FreeImageFont(int font);
void  SetImageFont(int font);
int   GetImageFont();
// Text is 8-bit: byte values 0..255 are the Latin-1 code points. The text's
// top-left corner (less the global handle) lands at (x, y); scale and
// rotation act about that point. TextWidth / TextHeight are unscaled: the
// sum of the advances and the font's line height.
void  DrawText(const std::string& text, float x, float y);
int   TextWidth(const std::string& text);
int   TextHeight(const std::string& text);

// ---------------------------------------------------------------------------
// Input: key codes in the Windows virtual-key numbering
// ---------------------------------------------------------------------------
int  KeyDown(int key);   // 1 while held
int  KeyHit(int key);    // presses since the last query of that key
int  GetChar();          // next typed character (with auto-repeat), 0 when none
void FlushKeys();
int  MouseDown(int button);  // 1 left, 2 right, 3 middle
int  MouseHit(int button);
void FlushMouse();
int  MouseX();  // window pixels
int  MouseY();
float VirtualMouseX();
float VirtualMouseY();
void MoveMouse(int x, int y);
void MoveVirtualMouse(float x, float y);

int  JoyCount();
std::string JoyName(int port);
int  JoyButtonCaps(int port);  // bit b set when button b (0..31) exists
float JoyX(int port);
float JoyY(int port);
float JoyZ(int port);
float JoyR(int port);
float JoyU(int port);
float JoyV(int port);
float JoyHat(int port);  // -1 centred, else 0..0.875 in eighths clockwise from up
int  JoyDown(int button, int port);
int  JoyHit(int button, int port);

// ---------------------------------------------------------------------------
// Audio
// ---------------------------------------------------------------------------
std::vector<std::string> AudioDrivers();
int  AudioDriverExists(const std::string& name);
int  SetAudioDriver(const std::string& name);  // 1 on success
std::string CurrentAudioDriver();
int  OpenALInstalled();     // 1 when libopenal.so.1 can be loaded
int  EnableOpenALAudio();   // registers the OpenAL devices as drivers; 1 on success

enum SoundFlags { SOUND_LOOP = 1 };
int  LoadSound(const std::string& path, int flags = 0);
void FreeSound(int sound);
int  AllocChannel();
// Starts a sound paused on a channel (a new one when channel is 0) and
// returns the channel.
int  CueSound(int sound, int channel = 0);
int  PlaySound(int sound, int channel = 0);
void ResumeChannel(int channel);
void PauseChannel(int channel);
void StopChannel(int channel);
int  ChannelPlaying(int channel);  // 0 while paused or stopped
void SetChannelVolume(int channel, float volume);
void SetChannelPan(int channel, float pan);     // -1 left .. 1 right
void SetChannelRate(int channel, float rate);   // multiplies the sound's own rate

// ---------------------------------------------------------------------------
// Files: byte and text-line streams (8-bit text, lines end at LF, a zero
// byte or the end; CR is dropped; WriteLine ends lines with CR LF)
// ---------------------------------------------------------------------------
int  ReadFile(const std::string& path);   // 0 when it cannot be opened
int  WriteFile(const std::string& path);  // creates or empties (OpenForWriting); 0 on failure
void CloseFile(int stream);
int  CloseFileChecked(int stream);        // 1 when everything was written
int  FlushFile(int stream);               // hands buffered writes to the system; 1 on success
int  Eof(int stream);                     // 1 at the end (or for a bad stream)
int  StreamError(int stream);             // 1 after a failed read or write
std::string ReadLine(int stream);
int  WriteLine(int stream, const std::string& line);  // 1 on success
int  ReadByte(int stream);
int  WriteByte(int stream, int value);
int  ReadInt(int stream);                 // 32-bit little-endian
int  WriteInt(int stream, int value);
int  WriteString(int stream, const std::string& bytes);
// Up to `count` bytes, fewer at the end of the stream or after a failed
// read (which marks the stream).
std::string ReadString(int stream, int count);
int  FileType(const std::string& path);   // 0 none, 1 file, 2 folder
int  FileSize(const std::string& path);   // -1 when none
int  DeleteFile(const std::string& path);
int  RenameFile(const std::string& from, const std::string& to);  // replaces `to`
int  CreateDir(const std::string& path);
int  ChangeDir(const std::string& path);
std::string CurrentDir();
// Writes `bytes` to the temporary file beside `path` (TempFileName), syncs
// it, renames it over `path` and syncs the folder; the old file stays when
// anything fails. 1 on success.
int  WriteFileAtomic(const std::string& path, const std::string& bytes);
// Removes what a killed save left beside `path`: its temporary file (and
// the numbered ones of earlier versions). Returns how many were removed.
int  RemoveStaleTemps(const std::string& path);
// Keeps the file `path` also under the new name `copy` (a hard link, or a
// copy of the bytes); 0 when `copy` exists or anything fails.
int  KeepCopy(const std::string& path, const std::string& copy);
// A read stream over a copy of `bytes`, read as a file would be.
int  ReadBytes(const std::string& bytes);

// ---------------------------------------------------------------------------
// Clock and calendar
// ---------------------------------------------------------------------------
int  MilliSecs();  // since program start
void Delay(int ms);
std::string CurrentDate();  // "DD Mon YYYY", English month names
std::string CurrentTime();  // "HH:MM:SS"
// Both from one clock sample.
void CurrentDateTime(std::string& date, std::string& time);

// ---------------------------------------------------------------------------
// Random numbers: minimal standard generator (48271, 2^31-1)
// ---------------------------------------------------------------------------
void   SeedRnd(int seed);
int    RndSeed();                       // the seed set last
int    RndState();                      // the current state (developer tools, tests)
// Tests: the loop RndDoubles and RndPeek run, 0 plain integers, 1 two lanes
// (SSE2), 2 four lanes (AVX2); all give the same reals. False, and no
// change, where the machine has no such loop. A reset picks the fastest.
bool   RndKernel(int kind);
double RndDouble();                     // [0, 1)
// The next n reals at once, exactly as n calls of RndDouble would give them,
// and the generator left where those calls would leave it.
void   RndDoubles(double* out, int n);
// The next n reals without drawing them (the state stays), and the drawing
// of n reals unseen, in one step whatever n.
void   RndPeek(double* out, int n);
void   RndSkip(int n);
double Rnd(double a = 1.0, double b = 0.0);  // real between a and b
int    Rand(int a, int b = 1);          // integer between a and b inclusive
// The integer between a and b inclusive that Rand makes of the real r.
// Wide intermediates so extreme bounds cannot overflow.
inline int RandOf(double r, int a, int b) {
    if (b > a) return (int)((int64_t)a + (int64_t)(r * ((double)b - (double)a + 1.0)));
    return (int)((int64_t)b + (int64_t)(r * ((double)a - (double)b + 1.0)));
}

// ---------------------------------------------------------------------------
// Maths in degrees, and number conversion
// ---------------------------------------------------------------------------
double Sin(double degrees);
double Cos(double degrees);
double Tan(double degrees);
double ATan2(double y, double x);  // degrees
double Sqr(double x);
double Floor(double x);
double Ceil(double x);
// Lenient text to integer: leading blanks, an optional sign, then decimal
// digits, or "$" and hexadecimal digits, or "%" and base-2 digits; stops at
// the first other character; "" and garbage give 0; wraps to 32 bits.
int     ToInt(const std::string& text);
int64_t ToLong(const std::string& text);  // saturates at the 64-bit limits
double  ToDouble(const std::string& text);
// Absolute values; the most negative integer stays itself (two's complement).
int     Abs(int value);
int64_t Abs(int64_t value);
double  Abs(double value);

// ---------------------------------------------------------------------------
// Strings with 1-based positions
// ---------------------------------------------------------------------------
std::string Mid(const std::string& s, int pos, int count = -1);
std::string Left(const std::string& s, int count);
std::string Right(const std::string& s, int count);
int         Instr(const std::string& s, const std::string& sub, int start = 1);  // 0 = none
std::string Replace(const std::string& s, const std::string& from, const std::string& to);
std::string Trim(const std::string& s);
std::string Upper(const std::string& s);
std::string Lower(const std::string& s);
std::string Chr(int code);
int         Asc(const std::string& s);  // -1 for ""
std::string Str(int value);
std::string Str(int64_t value);
// BASIC-style real to text ("1.50000000" style is not used: shortest form)
std::string StrF(double value);
