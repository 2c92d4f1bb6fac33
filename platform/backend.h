// The boundary between the platform's shared code (platform/*.cpp) and its
// two backends (platform/sdl/, platform/headless/). Not for users of the
// platform: everything above platform/ includes platform.h only.
//
// The shared code keeps images, fonts, the drawing state, input state and
// the channel table; it turns every draw into triangles in window pixels
// and hands them to the backend. Each backend implements every function
// declared here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless.h"

namespace plat {

// ---- graphics -------------------------------------------------------------
struct Vertex {
    float x, y;        // window pixels, y down
    float u, v;        // texture coordinates 0..1
    uint8_t r, g, b, a;
};

// One frame of an image: its pixels stay in memory (RGBA, row by row) so
// pixel writes and the overlap test work without a GPU. `tex` is the
// backend's texture, made or refreshed at the next draw when `dirty`.
//
// The frames of an image with more than one are one strip: the backend may
// keep them all in one texture (an atlas: each frame a rectangle of it with
// a gutter of its own edge pixels around it, so filtering never reaches a
// neighbour), so draws of different frames join one batch. `strip` points
// at the image's first frame, which owns that texture and holds the count
// of `cells`; `cell` is the frame's place in the strip.
//
// `white_u`, `white_v` (when not negative) are the texture coordinates of the
// centre of an opaque white texel: untextured triangles sample it to join a
// batch of this texture (font atlases have one).
struct Frame {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    uint32_t tex = 0;
    bool dirty = true;
    bool layered = false;    // `tex` is an array texture
    Frame* strip = nullptr;  // null: a frame of its own
    int layer = 0;
    int layers = 1;          // in the strip's first frame: the strip's frames
    float white_u = -1, white_v = -1;
};

struct Mode { int w, h, depth, hertz; };

void backend_modes(std::vector<Mode>& out);
bool backend_open(int w, int h, int depth, int hertz);  // window when depth == 0
void backend_close();
bool backend_is_open();
void backend_title(const std::string& title);
void backend_show_cursor(bool show);
void backend_warp_mouse(int x, int y);
// `tex` null draws untextured triangles. `filtered` picks linear sampling.
// `blend` is one of MASKBLEND .. SHADEBLEND. `count` is a multiple of 3
// (a sprite is 6 vertices). The shared code calls it only while a display is
// open; `v` lives on the caller's stack, so copy what you keep.
void backend_triangles(Frame* tex, bool filtered, int blend, const Vertex* v, int count);
void backend_cls(int r, int g, int b);
void backend_flip(int sync);
// Sends the pending batch and the queued commands to the renderer.
void backend_submit();
// Reads window pixels (x, y from the top left) into `rgba`, top row first.
bool backend_grab(int x, int y, int w, int h, std::vector<uint8_t>& rgba);
// Reads the whole drawable (larger than the window in a stretched full-screen
// mode) into `rgba`, top row first.
bool backend_grab_screen(int& w, int& h, std::vector<uint8_t>& rgba);
void backend_free_texture(Frame& f);
// Records a draw at the API level (the headless backend keeps it; the real
// backend ignores it).
void backend_record(const headless::DrawCall& call);

// ---- system ---------------------------------------------------------------
void backend_pump();          // takes in pending events (feeds input state)
int  backend_millisecs();     // since program start
void backend_delay(int ms);
// Local wall-clock time from one sample.
void backend_localtime(int& year, int& month, int& day, int& hour, int& minute, int& second);

// ---- shared-code services for the backends --------------------------------
// Marks the close request that AppTerminate() reports (the SDL backend calls
// it on SDL_QUIT; a SIGTERM handler installed by the shared code does the
// same). clear_terminate() is for tests.
void set_terminate();
void clear_terminate();
bool terminate_requested();
// Size of the open window in pixels (0, 0 when closed); the shared code keeps
// it from the last successful backend_open.
int window_width();
int window_height();

// ---- headless hooks ---------------------------------------------------------
// Called by headless::Reset() and by the headless backend_pump(); defined by
// platform/headless/headless_input.cpp and headless_audio.cpp.
void headless_input_reset();
void headless_audio_reset();
void headless_input_pump();

// ---- input (state kept by platform/input.cpp; plat-io) ----------------------
// The backends feed what happened into the shared input state with these.
// Key codes are Windows virtual-key codes 1..255.
void input_key(int vk, bool down, bool repeat);  // a repeat never counts as a hit
void input_char(int c);                          // one typed character, 1..255
void input_mouse_move(int x, int y);             // window pixels
void input_mouse_button(int button, bool down);  // 1 left, 2 right, 3 middle
void input_joy_button(int port, int button, bool down);
void input_focus_lost();                         // releases every held key and button
void input_clear();                              // back to no input at all
// plat-gl: the SDL backend's event pump hands EVERY SDL_Event it takes in to
// this, after its own handling; `event` points at an SDL_Event. Defined in
// platform/sdl/sdl_input.cpp (the headless backend has none).
void input_sdl_event(const void* event);

// Joysticks, answered by the backend. Ports from 0; a port without a
// joystick gives 0 / "". Axes 0..5 are X, Y, Z, R, U, V.
// backend_joy_update brings the joysticks' state up to date and takes in no
// other system event (the joystick queries call it first).
void        backend_joy_update();
int         backend_joy_count();
std::string backend_joy_name(int port);
int         backend_joy_caps(int port);
float       backend_joy_axis(int port, int axis);
float       backend_joy_hat(int port);
int         backend_joy_down(int button, int port);

// ---- audio (driver registry and channel table in platform/audio.cpp) ------
// A decoded sound: interleaved 16-bit stereo frames at `rate` Hz.
struct SoundData {
    std::vector<int16_t> pcm;  // 2 * frames values
    int frames = 0;
    int rate = 44100;
    bool loop = false;
};

// Sounds that can play at once: voices 0 .. kAudioVoices - 1.
constexpr int kAudioVoices = 1024;

// One audio output. A voice plays one sound at a time. Implementations lock
// against their own audio thread; callers are on the main thread.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool open() = 0;   // false when the output cannot start
    virtual void close() = 0;
    // Starts `sound` from its beginning on `voice`, cutting what it played.
    virtual void play(int voice, std::shared_ptr<const SoundData> sound, bool paused,
                      float volume, float pan, float rate) = 0;
    virtual void set(int voice, float volume, float pan, float rate) = 0;
    virtual void pause(int voice, bool paused) = 0;
    virtual void stop(int voice) = 0;
    // True while the voice holds a sound that has not ended (paused or not).
    virtual bool busy(int voice) = 0;
};

std::unique_ptr<AudioDevice> backend_new_mixer();  // the software mixer
// `device` "" is OpenAL's default device. Null when OpenAL cannot be used.
std::unique_ptr<AudioDevice> backend_new_openal(const std::string& device);
// OpenAL's output device names; false when the library or its device
// queries are missing.
bool backend_openal_devices(std::vector<std::string>& out);
// The file name the OpenAL library is loaded under. Tests change it ("" is
// the usual libopenal.so.1); the change starts the audio afresh.
const std::string& openal_library();
void set_openal_library(const std::string& soname);
bool backend_load_wav(const std::string& path, SoundData& out);
// Records an audio call at the API level (headless keeps it, real ignores).
void backend_audio_record(const headless::AudioCall& call);
// Stops every channel and forgets drivers, sounds and channels.
void audio_clear();

}  // namespace plat
