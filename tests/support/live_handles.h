// The headless backend's live images, fonts and sounds as one value, for
// tests that a reload frees what it replaces.
#pragma once

#include <ostream>

#include "platform/headless.h"

struct LiveHandles {
    int images, fonts, sounds;
    bool operator==(const LiveHandles&) const = default;
};

inline LiveHandles LiveNow() { return {headless::LiveImages(), headless::LiveFonts(), headless::LiveSounds()}; }

inline std::ostream& operator<<(std::ostream& o, const LiveHandles& l) {
    return o << l.images << " images, " << l.fonts << " fonts, " << l.sounds << " sounds";
}
