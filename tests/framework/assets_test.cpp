/*
 * Loads the game's shared fonts, pictures and sounds on the headless platform and checks what the
 * loading leaves behind. The fixture fills the data folder with generated PNGs, tiny WAVs and
 * copies of one system font. The loading tests then go through ChangeRes, or through OpenDisplay
 * followed by LoadCommon, and read the outcome from the global handles, the log and the headless
 * recordings of draws and sounds. FirstRun is shared between these steps: ShowSplash leaves it at
 * 1, so a test that calls the splash repeatedly sets it back to 0 before each call.
 */
#include "fwcore_fixture.h"
#include "tests/support/live_handles.h"

using namespace fwtest;
using headless::DrawCall;

namespace {

const char* const Ruler = "-=-=-=-=-=-=-=-=-=-=-=-=-=-";

// Lives outside the fixture and so keeps its value from test to test; a test that reads it has to
// zero it first.
int scoreLoads = 0;
int CountScoreLoad() { ++scoreLoads; return 0; }

// Helpers on top of FwCore for filling its common and week folders and opening a window. None of
// them runs by itself, so a test for missing files simply leaves MakeAssets out, and a test for
// damaged ones spoils the folder after MakeAssets and before LoadCommon.
class Assets : public FwCore {
protected:
    // The first of the three paths that exists wins, so glyph shapes differ from machine to
    // machine. The tests therefore compare handles and requested pixel sizes, not text widths.
    static std::string SomeFont() {
        for (const char* f : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                              "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                              "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf"})
            if (std::filesystem::exists(f)) return f;
        return "";
    }
    void Png(const std::string& path, int w, int h) {
        int pm = CreatePixmap(w, h);
        ASSERT_NE(pm, 0);
        uint8_t* px = PixmapPixels(pm);
        for (int i = 0; i < w * h; ++i) {
            // The casts wrap at 256, which gives a varied picture at no cost: pixel 40 gets 280 -
            // 256 = 24 here and 120 in the next byte.
            px[4 * i] = uint8_t(i * 7);
            px[4 * i + 1] = uint8_t(i * 3);
            px[4 * i + 2] = 200;
            px[4 * i + 3] = 255;
        }
        ASSERT_EQ(SavePixmapPNG(pm, path, 1), 1);
        FreePixmap(pm);
    }
    // A complete data folder: fonts, images, the jingle and effects 1 and 3.
    void MakeAssets() {
        std::string font = SomeFont();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on and reports further failures after this one.
        ASSERT_FALSE(font.empty());
        // All three names hold the same font, so nothing but the handle tells one loaded face from
        // another.
        for (const char* name : {"SVBasicManual.ttf", "Blue Highway.ttf", "Acknowledge TT QVT.ttf"})
            std::filesystem::copy_file(font, common + "/" + name);
        // The sizes match the cells the pictures are cut into: 256x64 holds 16 x 4 = 64 icons of
        // 16 pixels, and the 256x256 badges hold 4 x 4 = 16 cells of 64. A change here needs the
        // frame counts in the tests changed too.
        Png(common + "/icons.png", 256, 64);
        Png(common + "/logo.png", 64, 32);
        Png(common + "/Brindleway.png", 48, 48);
        Png(week + "/badges.png", 256, 256);
        WriteAll(common + "/badgeget.wav", TinyWav());
        // The gap at 2 is deliberate test data: a number without a file must end with handle 0 and
        // no line in the log.
        WriteAll(week + "/001.wav", TinyWav());
        WriteAll(week + "/003.wav", TinyWav());
    }
    // Opens the window without ChangeRes, so that a test can prepare files or handles before it
    // calls LoadCommon or ShowSplash itself. MyScrw and MyScrh are therefore set by hand to agree
    // with the window.
    void OpenDisplay(int w = 800, int h = 600) {
        ASSERT_EQ(Graphics(w, h, 0, 60, 0), 1);
        MyScrw = w;
        MyScrh = h;
        SetVirtualResolution((float)JScrw, (float)JScrh);
    }
};

TEST_F(Assets, FontSizesFollowTheDisplayWidth) {
    // The widths stand on both sides of the steps at 900 and 600. Entry 0 of a row only fills the
    // place, as slots count from 1. Slots 1 and 4 to 9 grow by 1.2 and then 1.5 with the fraction
    // dropped, so 96 becomes 115 and 144. Slots 2 and 3 go 16, 22, 32 instead, and slots 10 to 13
    // keep their size at each width.
    struct Case { int width; int sizes[14]; } cases[] = {
        {1920, {0, 24, 16, 16, 20, 96, 72, 32, 32, 14, 112, 96, 32, 20}},
        {900, {0, 24, 16, 16, 20, 96, 72, 32, 32, 14, 112, 96, 32, 20}},
        {899, {0, 28, 22, 22, 24, 115, 86, 38, 38, 16, 112, 96, 32, 20}},
        {600, {0, 28, 22, 22, 24, 115, 86, 38, 38, 16, 112, 96, 32, 20}},
        {599, {0, 36, 32, 32, 30, 144, 108, 48, 48, 21, 112, 96, 32, 20}},
    };
    for (auto& c : cases)
        for (int slot = 1; slot <= 13; ++slot)
            EXPECT_EQ(FontPixelSize(slot, c.width), c.sizes[slot]) << c.width << " slot " << slot;
    // All nine bank sizes follow the two factors, cut to whole pixels: 8 becomes 9.6 and so 9 at
    // width 899, and 12 at 599.
    struct Bank { int width; int sizes[9]; } banks[] = {
        {900, {8, 12, 18, 24, 32, 40, 52, 64, 96}},
        {899, {9, 14, 21, 28, 38, 48, 62, 76, 115}},
        {599, {12, 18, 27, 36, 48, 60, 78, 96, 144}},
    };
    for (auto& b : banks)
        for (int s = 0; s <= 8; ++s) EXPECT_EQ(FontBankPixelSize(s, b.width), b.sizes[s]) << b.width;
    // Slots on either side of 1 to 13 have no size and give 0.
    EXPECT_EQ(FontPixelSize(0, 800), 0);
    EXPECT_EQ(FontPixelSize(14, 800), 0);
}

TEST_F(Assets, StartLogHoldsTheLinesInOrder) {
    MakeAssets();
    headless::SetGraphicsModes({{800, 600}, {1024, 768}});
    ChangeRes();
    // The whole list is compared, so a line added, dropped or moved fails the test. Effect 2 has
    // no file and leaves no line between SFX(1) and SFX(3).
    std::vector<std::string> expect = {
        "", Ruler, "Applying Graphical Settings", "\tUsing OpenGL Driver", "\tResolution : 800x600,0",
        "", "Loading : Common Objects", "", "Switching to Default Folder", "",
        "\tDefault Fonts", "\tDefault Icons", "\tLogos", "\tBadgeGet",
        "", "Switching to Game Folder", "", "Loading Sound effects", "\tSFX(1)", "\tSFX(3)",
        "Sounds loaded", "", Ruler};
    EXPECT_EQ(LogLines(), expect);
    EXPECT_FALSE(std::filesystem::exists(week + "/crash.dat"));
    // Loading changes folders on the way and has to end in the week folder. The expected path goes
    // through canonical so that a link in the temporary path does not make the two differ.
    EXPECT_EQ(CurrentDir(), std::filesystem::canonical(week).string());

    for (int s = 1; s <= 13; ++s) EXPECT_NE(Font[s], 0) << s;
    EXPECT_EQ(Font[0], 0);
    EXPECT_EQ(Font[14], 0);
    // The bank is laid out in tens, one ten for each face with sizes 0 to 8 in it. Entries 9 and
    // 19 and everything from 29 on stay 0, which leaves 27 fonts.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Fontb[i] != 0, i % 10 <= 8 && i < 29) << i;
    EXPECT_EQ(ImageFrames(CommonIconsF), 64);
    EXPECT_EQ(ImageFrames(CommonIcons), 64);
    EXPECT_EQ(ImageWidth(CommonIcons), 16);
    EXPECT_EQ(ImageFrames(BadgeIcons), 16);
    EXPECT_EQ(ImageWidth(BadgeIcons), 64);
    EXPECT_NE(logo, 0);
    EXPECT_NE(BwLogo, 0);
    EXPECT_NE(BadgeGet, 0);
    EXPECT_NE(sfx[1], 0);
    EXPECT_EQ(sfx[2], 0);
    EXPECT_NE(sfx[3], 0);
    EXPECT_EQ(FirstRun, 1);
    EXPECT_NE(Channel[256], 0);
    // Every image has its handle at its centre.
    float hx, hy;
    ImageHandleOf(logo, hx, hy);
    EXPECT_EQ(hx, 32);
    EXPECT_EQ(hy, 16);
}

TEST_F(Assets, SecondLoadSkipsTheSplashAndKeepsTheScores) {
    MakeAssets();
    hook::LoadScores = CountScoreLoad;
    scoreLoads = 0;
    OpenDisplay();
    LoadCommon();
    // The state after the first load is kept here, before the log is reopened and the second load
    // runs, to have something to compare with.
    int jingle = Channel[256];
    int flips = headless::FlipCount();
    auto first = LogLines();
    // Opening the log anew leaves only the lines of the second load to count.
    OpenDebugLog(data + "/Debug.txt");
    headless::ClearAudio();
    std::filesystem::remove(week + "/003.wav");
    int old3 = sfx[3];
    LoadCommon();
    EXPECT_EQ(LogLines().size(), first.size() - 1);  // no "\tSFX(3)" any more
    EXPECT_EQ(headless::FlipCount(), flips);
    EXPECT_EQ(Channel[256], jingle);
    EXPECT_EQ(sfx[3], old3);  // a file that has gone keeps the earlier handle
    EXPECT_EQ(scoreLoads, 1);
    EXPECT_EQ(FirstRun, 1);
    // A resume would mean that the second load had started the jingle again.
    for (auto& a : headless::AudioLog()) EXPECT_NE(a.op, "resume");
}

TEST_F(Assets, SplashBandsLogosAndJingle) {
    // Bands lie 30 apart from 0 down to three times the virtual height: at 960 that is 2880 / 30 +
    // 1 = 97. Blue starts at 50 and gains 1 every two bands, so band 96 has 50 + 48 = 98. The
    // first logo stands at 0.4 and 0.3 of the height, here 384 and 288, and the second mirrors it
    // from the far corner: 1280 - 384 = 896 and 960 - 288 = 672.
    struct Case { int jw, jh, bands; float lastY; int lastBlue; float l1x, l1y, l2x, l2y; } cases[] = {
        {1280, 960, 97, 2880, 98, 384, 288, 896, 672},
        {1600, 900, 91, 2700, 95, 360, 270, 1240, 630},
        {1440, 900, 91, 2700, 95, 360, 270, 1080, 630},
    };
    OpenDisplay();
    logo = CreateImage(32, 32);
    BwLogo = CreateImage(32, 32);
    for (auto& c : cases) {
        headless::ClearDraws();
        FirstRun = 0;
        // Only the virtual size changes, while the window stays 800x600, so the expected positions
        // follow from JScrw and JScrh alone.
        JScrw = c.jw;
        JScrh = c.jh;
        ShowSplash();
        EXPECT_EQ(FirstRun, 1);
        std::vector<DrawCall> rects, images;
        for (auto& d : headless::Draws()) {
            if (d.kind == DrawCall::Rect) rects.push_back(d);
            if (d.kind == DrawCall::Image) images.push_back(d);
        }
        ASSERT_EQ((int)rects.size(), c.bands);
        EXPECT_EQ(rects[0].b, 50);
        EXPECT_EQ(rects.back().b, c.lastBlue);
        EXPECT_EQ(rects.back().y, c.lastY);
        EXPECT_EQ(rects.back().x, -100);
        EXPECT_EQ(rects.back().w, c.jw + 1800);
        EXPECT_EQ(rects.back().h, 30);
        EXPECT_FLOAT_EQ(rects.back().rot, -45);
        ASSERT_EQ(images.size(), 2u);
        EXPECT_FLOAT_EQ(images[0].x, c.l1x);
        EXPECT_FLOAT_EQ(images[0].y, c.l1y);
        EXPECT_FLOAT_EQ(images[1].x, c.l2x);
        EXPECT_FLOAT_EQ(images[1].y, c.l2y);
        EXPECT_FLOAT_EQ(images[1].sx, 1.5f);
        EXPECT_EQ(headless::Draws().front().kind, DrawCall::Cls);
        EXPECT_EQ(headless::Draws().back().kind, DrawCall::Flip);
    }
}

TEST_F(Assets, JingleVolume) {
    WriteAll(common + "/badgeget.wav", TinyWav());
    OpenDisplay();
    BadgeGet = LoadSound(common + "/badgeget.wav", 0);
    ASSERT_NE(BadgeGet, 0);
    // The volume is master times sound over 10000, so 50 and 50 give 0.25. Nothing is clamped: 150
    // and 100 give 1.5. The last row fails if the product is taken in 32-bit integers, where it
    // would overflow.
    struct Case { int master, sound; float volume; } cases[] = {
        {50, 50, 0.25f}, {100, 100, 1}, {0, 50, 0}, {50, 0, 0}, {150, 100, 1.5f},
        {2147483647, 2147483647, 4.611686e14f}};
    for (auto& c : cases) {
        headless::ClearAudio();
        FirstRun = 0;
        Options[OptMaster] = c.master;
        Options[OptSound] = c.sound;
        ShowSplash();
        bool resumed = false, vol = false;
        for (auto& a : headless::AudioLog()) {
            // Other channels may appear in the audio log too; only the jingle's entries count. It
            // must be resumed even in the rows where its volume is 0.
            if (a.channel != Channel[256]) continue;
            if (a.op == "volume") {
                vol = true;
                EXPECT_FLOAT_EQ(a.value, c.volume) << c.master << "/" << c.sound;
            }
            if (a.op == "resume") resumed = true;
        }
        EXPECT_TRUE(vol);
        EXPECT_TRUE(resumed);
    }
}

TEST_F(Assets, MissingAssetsAreNamedInTheLog) {
    OpenDisplay();
    // A folder with the name of an effect passes a plain check for existence, so its SFX line is
    // logged, but it cannot be loaded and leaves handle 0.
    std::filesystem::create_directories(week + "/005.wav");
    LoadCommon();
    auto lines = LogLines();
    for (const char* f : {"SVBasicManual.ttf", "Blue Highway.ttf", "Acknowledge TT QVT.ttf", "icons.png",
                          "logo.png", "Brindleway.png", "badgeget.wav", "badges.png", "005.wav"})
        EXPECT_TRUE(Contains(lines, std::string("\tCould not load ") + f)) << f;
    EXPECT_TRUE(Contains(lines, "\tSFX(5)"));
    EXPECT_EQ(sfx[5], 0);
    EXPECT_EQ(Font[1], 0);
    EXPECT_EQ(CommonIconsF, 0);
    EXPECT_EQ(BadgeGet, 0);
    EXPECT_EQ(Channel[256], 0);  // nothing to cue
    EXPECT_EQ(FirstRun, 1);
    EXPECT_EQ(CurrentDir(), std::filesystem::canonical(week).string());
    // Drawing with the missing handles does nothing.
    drawimg(CommonIcons, 0, 0, 0, 1);
    GlowImg(BadgeIcons, 0, 0, 0, 0, 1, 1);
    EXPECT_EQ(DrawCount[1], 0);
}

TEST_F(Assets, ReopeningsFreeWhatTheyReplace) {
    MakeAssets();
    headless::SetGraphicsModes({{800, 600}, {1024, 768}, {1600, 900}});
    // Below 900 pixels the enlarged fonts come beside the base-size ones.
    struct Case { int w, h; } cases[] = {{800, 600}, {1024, 768}, {1600, 900}, {800, 600}};
    // The last row returns to the first size, so that going from a large display to a small one is
    // covered as well.
    for (const Case& c : cases) {
        Options[OptWidth] = c.w;
        Options[OptHeight] = c.h;
        ChangeRes();
        // The first ChangeRes at a size sets the expected counts. Five more must not move them;
        // one handle leaked per change would show up as five extra.
        const LiveHandles once = LiveNow();
        EXPECT_GT(once.fonts, 29) << c.w;
        for (int n = 0; n < 5; ++n) ChangeRes();
        EXPECT_EQ(LiveNow(), once) << c.w << "x" << c.h;
        EXPECT_EQ(GraphicsWidth(), c.w);
        // Every handle kept is a live one.
        for (int slot = 1; slot <= 13; ++slot) {
            SetImageFont(Font[slot]);
            EXPECT_EQ(GetImageFont(), Font[slot]) << slot;
            SetImageFont(BaseFont[slot]);
            EXPECT_EQ(GetImageFont(), BaseFont[slot]) << slot;
        }
        for (int handle : {CommonIcons, CommonIconsF, BadgeIcons}) EXPECT_GT(ImageFrames(handle), 1);
        for (int handle : {logo, BwLogo}) EXPECT_EQ(ImageFrames(handle), 1);
        // The five are the two icon strips, the badges and the two logos.
        EXPECT_EQ(once.images, 5);
        EXPECT_EQ(once.sounds, 3);  // the jingle, effects 1 and 3
    }
}

TEST_F(Assets, FilesThatDoNotLoadAreNamedOnceInTheLogAndTheFeed) {
    MakeAssets();
    OpenDisplay();
    struct Case { std::string folder, file, why; } cases[] = {
        {"Common", "logo.png", "missing"},
        {"Common", "icons.png", "damaged"},
        {"Common", "Brindleway.png", "a folder"},
        {"Common", "Blue Highway.ttf", "damaged"},
        {"Common", "badgeget.wav", "unreadable"},
        {"237", "badges.png", "damaged"},  // a picture too small for its 16 cells
        {"237", "003.wav", "damaged"},
    };
    const std::string junk = "not what its name says\n";
    std::filesystem::remove(common + "/logo.png");
    // The first 100 bytes keep the PNG signature and header, so the file begins like a picture and
    // breaks off in its data.
    WriteAll(common + "/icons.png", ReadAll(common + "/icons.png").substr(0, 100));
    std::filesystem::remove(common + "/Brindleway.png");
    std::filesystem::create_directory(common + "/Brindleway.png");
    WriteAll(common + "/Blue Highway.ttf", junk);
    WriteAll(common + "/badgeget.wav", junk);
    // The content is junk as well, but a read that fails has to be reported as unreadable, not as
    // damaged.
    headless::FailReads("badgeget.wav");
    Png(week + "/badges.png", 64, 64);
    WriteAll(week + "/003.wav", junk);
    LoadCommon();
    std::vector<std::string> feed;
    comments.ForEach([&feed](const std::shared_ptr<ment>& c) { feed.push_back(c->txt); });
    // One message per file, not per handle: icons.png supplies both CommonIcons and CommonIconsF
    // and still appears once.
    EXPECT_EQ(feed.size(), std::size(cases));
    const auto lines = LogLines();
    for (const Case& c : cases) {
        const std::string dir = std::filesystem::canonical(c.folder == "237" ? week : common).string();
        EXPECT_EQ(Count(feed, "Could not load " + c.folder + "/" + c.file + " (" + c.why + ")"), 1) << c.file;
        EXPECT_EQ(Count(lines, "\tCould not load " + c.file), 1) << c.file;
        EXPECT_EQ(Count(lines, "\t\t" + dir + "/" + c.file + " is " + c.why), 1) << c.file;
    }
    // The faces that loaded are all there; the damaged one is 0 everywhere.
    for (int slot = 1; slot <= 13; ++slot) EXPECT_EQ(Font[slot] == 0, FontFace(slot) == 2) << slot;
    EXPECT_EQ(CommonIcons, 0);
    EXPECT_EQ(CommonIconsF, 0);
    EXPECT_NE(sfx[1], 0);
    EXPECT_EQ(sfx[3], 0);
}

TEST_F(Assets, UseFontPicksTheBankEntry) {
    MakeAssets();
    OpenDisplay();
    LoadCommon();
    // The entry is 10 * (face - 1) + size, so face 2 at size 3 is 13 and face 3 at size 8 is 28.
    // The rows with face and size both out of range end at entry 0.
    struct Case { int face, size, index; } cases[] = {
        {0, 9, 0}, {3, 8, 28}, {4, -1, 0}, {2, 3, 13}, {1, 8, 8}};
    for (auto& c : cases) {
        UseFont(c.face, c.size);
        EXPECT_EQ(GetImageFont(), Fontb[c.index]) << c.face << "," << c.size;
    }
}

}  // namespace
