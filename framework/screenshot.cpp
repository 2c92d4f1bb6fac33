#include "framework/screenshot.h"

#include <string>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/comments.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/fontslots.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "platform/platform.h"

namespace {
// Highest serial tried for shots within one second before giving up.
constexpr int kMaxSerial = 999;
}  // namespace

std::string SFW(const std::string& text) {
    static const std::string kRemoved = "#',`.\\/:|*?\"";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (kRemoved.find(c) == std::string::npos) out += c;
    }
    return out;
}

std::string ScreenshotName(const std::string& date, const std::string& time, int serial) {
    std::string stamp = date + "_" + time;
    if (serial > 1) {
        // Appended, not literal + temporary: that draws a false GCC 12 -Wrestrict.
        stamp += '_';
        stamp += std::to_string(serial);
    }
    return SFW(GameName1 + " " + GameName2 + " (Screenshot_" + stamp + ")") + ".png";
}

int SaveScreenshot() {
    Debug("");
    Debug("\tScreenshot");
    ChangeDir("..");
    Debug("\tGrabbing Screenshot");
    const int pixmap = GrabPixmap(0, 0, MyScrw, MyScrh);

    ResetDraw();
    SetImageFont(Font[FontSecond96]);
    Text(JScrw / 2, JScrh / 2 - 30, "Saving Screenshot", 1, 1);
    SetImageFont(Font[FontSecond72]);
    Text(JScrw / 2, JScrh / 2 + 30, "Sometimes, this takes a while!", 1, 1);
    Flip(-1);

    // Date and time from one clock sample: a shot across midnight cannot pair
    // one day's date with the next day's time.
    std::string date, time;
    CurrentDateTime(date, time);
    // A later shot within the same second gets the next free serial
    // instead of replacing the earlier one: a replaced screenshot is a lost
    // file.
    std::string name = ScreenshotName(date, time);
    for (int serial = 2; FileType(name) != 0 && serial <= kMaxSerial; ++serial) {
        name = ScreenshotName(date, time, serial);
    }
    Debug("\tSaving Screenshot : " + name);
    int saved = 0;
    if (pixmap != 0 && FileType(name) == 0) saved = SavePixmapPNG(pixmap, name, 9);
    Debug("\tSaved Screenshot " + Str(saved));
    Debug("");
    FreePixmap(pixmap);
    ChangeDir(WeekFolder());

    // A failed shot says so: "Saved Screenshot" for it would report a
    // failure as a success, and the player would look for a file that is not there.
    AddComment(saved == 1 ? "Saved Screenshot" : "Screenshot could not be saved", 1);
    return 0;
}
