// The software mixer's output clock, for tools that relate a sound's start
// to the output it lands in (tools/musicdemo).
#pragma once

namespace plat::sdl {
// Output frames the mixer has mixed since the program started.
long long MixedFrames();
}  // namespace plat::sdl
