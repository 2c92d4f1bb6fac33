#include "framework/assets.h"

#include <algorithm>

#include "framework/appstate.h"
#include "framework/comments.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/hooks.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "framework/sfx.h"
#include "platform/platform.h"

int ScoresRead = 0;

namespace {

struct FontSpec {
    int face;    // 1 main, 2 second, 3 third
    int base;    // pixel height at factor 1
    int factor;  // 0 none, 1 first, 2 second size factor
};

// Font[1]..Font[13], in the order of FontSlot (framework/fontslots.h).
const FontSpec FontTable[14] = {
    {0, 0, 0},
    {1, 24, 1}, {1, 16, 2}, {1, 16, 2}, {1, 20, 1}, {2, 96, 1}, {2, 72, 1}, {2, 32, 1},
    {1, 32, 1}, {1, 14, 1}, {3, 112, 0}, {3, 96, 0}, {3, 32, 0}, {3, 20, 0},
};

const int BankSizes[9] = {8, 12, 18, 24, 32, 40, 52, 64, 96};

int Sized(int base, float factor) { return (int)((float)base * factor); }

// The pixel height of a font is its line height, ascent plus descent, as
// the layouts space their rows by it: a face whose line is taller than its
// em at the asked size is loaded again at the em that gives that line.
int LoadFace(int face, int size) {
    const std::string file = FaceFile(face);
    int handle = LoadImageFont(file, size, SMOOTHFONT);
    if (handle == 0) return 0;
    const int selected = GetImageFont();
    SetImageFont(handle);
    const int line = TextHeight("");
    SetImageFont(selected);
    if (line > size) {
        FreeImageFont(handle);
        handle = LoadImageFont(file, std::max(1, size * size / line), SMOOTHFONT);
    }
    return handle;
}

// Frees the fonts of every slot and of the bank, then loads them again at
// the display's sizes. Freeing first keeps one set in memory, and a handle
// number the platform gave out again after a reset is never taken for an
// old font. A face that fails once is named once and not tried again at its
// other sizes.
void LoadFonts() {
    // Font and BaseFont share a handle where the sizes agree: freeing one
    // twice does nothing.
    auto drop = [](auto& table) {
        for (int& handle : table) {
            FreeImageFont(handle);
            handle = 0;
        }
    };
    drop(Font);
    drop(BaseFont);
    drop(Fontb);
    bool failed[4] = {};
    auto load = [&failed](int face, int size) {
        if (failed[face]) return 0;
        const int handle = CheckLoad(LoadFace(face, size), FaceFile(face));
        failed[face] = handle == 0;
        return handle;
    };
    constexpr int kBaseWidth = 900;  // the first width with both size factors 1
    for (int slot = 1; slot <= 13; ++slot) {
        const int size = FontPixelSize(slot, MyScrw), base = FontPixelSize(slot, kBaseWidth);
        Font[slot] = load(FontTable[slot].face, size);
        BaseFont[slot] = size == base ? Font[slot] : load(FontTable[slot].face, base);
    }
    for (int face = 1; face <= 3; ++face)
        for (int step = 0; step <= 8; ++step)
            Fontb[(face - 1) * 10 + step] = load(face, FontBankPixelSize(step, MyScrw));
}

// What is wrong with a file that did not load, as a player can mend it.
std::string LoadFailure(const std::string& file) {
    const int type = FileType(file);
    if (type == 0) return "missing";
    if (type == 2) return "a folder";
    const int stream = ReadFile(file);
    if (stream == 0) return "unreadable";
    CloseFile(stream);
    return "damaged";
}

// The last part of the working folder ("Common", "237").
std::string FolderName() {
    const std::string dir = CurrentDir();
    const size_t slash = dir.rfind('/');
    return slash == std::string::npos ? dir : dir.substr(slash + 1);
}

}  // namespace

int CheckLoad(int handle, const std::string& file) {
    if (handle != 0) return handle;
    const std::string why = LoadFailure(file);
    Debug("\tCould not load " + file);
    Debug("\t\t" + CurrentDir() + "/" + file + " is " + why);
    AddComment("Could not load " + FolderName() + "/" + file + " (" + why + ")", 1);
    return 0;
}

void ReplaceHandle(int& handle, int fresh, void (*release)(int)) {
    const int old = handle;
    handle = fresh;
    if (old != 0 && old != fresh) release(old);
}

namespace {

// A loaded handle, checked, in place of the one it replaces.
void Keep(int& handle, int loaded, const std::string& file, void (*release)(int)) {
    ReplaceHandle(handle, CheckLoad(loaded, file), release);
}

}  // namespace

void FontFactors(int displayWidth, float& first, float& second) {
    first = 1.0f;
    second = 1.0f;
    if (displayWidth < 900) {
        first = 1.2f;
        second = 1.4f;
    }
    if (displayWidth < 600) {
        first = 1.5f;
        second = 2.0f;
    }
}

std::string FaceFile(int face) {
    if (face == 1) return MainFont + ".ttf";
    if (face == 2) return SubFont + ".ttf";
    return ThirdFontFile;
}

int FontFace(int slot) { return slot >= 1 && slot <= 13 ? FontTable[slot].face : 0; }

int FontPixelSize(int slot, int displayWidth) {
    if (slot < 1 || slot > 13) return 0;
    float f1, f2;
    FontFactors(displayWidth, f1, f2);
    const FontSpec& s = FontTable[slot];
    float f = s.factor == 1 ? f1 : s.factor == 2 ? f2 : 1.0f;
    return Sized(s.base, f);
}

int FontBankPixelSize(int step, int displayWidth) {
    if (step < 0 || step > 8) return 0;
    float f1, f2;
    FontFactors(displayWidth, f1, f2);
    return Sized(BankSizes[step], f1);
}

void ShowSplash() {
    CLS3d(1);
    ResetDraw();
    float blue = 50;
    SetRot(-45);
    for (int k = 0; k <= JScrh; k += 10) {
        blue += 0.5f;
        SetCol(0, 0, blue);
        DrawRect(-100, (float)(3 * k), (float)(JScrw + 1800), 30);
    }
    ResetDraw();
    SetSize(1.5f);
    DrawImage(logo, JScrh * 0.4f, JScrh * 0.3f, 0);
    DrawImage(BwLogo, JScrw - JScrh * 0.4f, JScrh * 0.7f, 0);
    SetSize(1);
    if (BadgeGet != 0) {
        Channel[256] = CueSound(BadgeGet);
        if (Channel[256] != 0) {
            SetChannelVolume(Channel[256], VolumeProduct(Options[OptSound], Options[OptMaster]));
            ResumeChannel(Channel[256]);
        }
    }
    Flip(-1);
    FirstRun = 1;
}

int LoadCommon() {
    AutoMidHandle(true);
    Debug("");
    Debug("Loading : Common Objects");
    Debug("");
    Debug("Switching to Default Folder");
    Debug("");
    ChangeDir("../");
    ChangeDir("Common/");

    Debug("\tDefault Fonts");
    LoadFonts();

    Debug("\tDefault Icons");
    // One file for both: when it fails once it is named once.
    const int icons = CheckLoad(LoadAnimImage("icons.png", 16, 16, 0, 64, MASKEDIMAGE | FILTEREDIMAGE), "icons.png");
    ReplaceHandle(CommonIconsF, icons, FreeImage);
    if (icons != 0) Keep(CommonIcons, LoadAnimImage("icons.png", 16, 16, 0, 64, MASKEDIMAGE), "icons.png", FreeImage);
    else ReplaceHandle(CommonIcons, 0, FreeImage);

    Debug("\tLogos");
    Keep(logo, LoadImage("logo.png", MASKEDIMAGE | FILTEREDIMAGE), "logo.png", FreeImage);
    Keep(BwLogo, LoadImage("Brindleway.png", MASKEDIMAGE | FILTEREDIMAGE), "Brindleway.png", FreeImage);

    Debug("\tBadgeGet");
    Keep(BadgeGet, LoadSound("badgeget.wav", 0), "badgeget.wav", FreeSound);

    if (FirstRun == 0) ShowSplash();

    Debug("");
    Debug("Switching to Game Folder");
    ChangeDir("../");
    ChangeDir(WeekFolder());

    Keep(BadgeIcons, LoadAnimImage("badges.png", 64, 64, 0, 16, MASKEDIMAGE | FILTEREDIMAGE), "badges.png",
         FreeImage);

    Debug("");
    Debug("Loading Sound effects");
    for (int n = 1; n <= 200; ++n) {
        std::string name = Right("000" + Str(n), 3) + ".wav";
        if (FileType(name) == 0) continue;
        Debug("\tSFX(" + Str(n) + ")");
        Keep(sfx[n], LoadSound(name, 0), name, FreeSound);
    }
    Debug("Sounds loaded");
    Debug("");

    // Only the first opening reads the score file: a later one ("Apply")
    // keeps the table in memory, with the games played since start-up.
    if (ScoresRead == 0) {
        ScoresRead = 1;
        if (hook::LoadScores) hook::LoadScores();
    }
    return 0;
}

int UseFont(int face, int size) {
    if (face < 1 || face > 3) face = 1;
    if (size < 0 || size > 8) size = 0;
    SetImageFont(Fontb[(face - 1) * 10 + size]);
    return 0;
}

void ClearFontSlots() {
    std::fill(std::begin(Font), std::end(Font), 0);
    std::fill(std::begin(Fontb), std::end(Fontb), 0);
}
