// Every text of the title screen, the options panel, the debug overlay and
// the closing screen, drawn with the real fonts of the data folder at each
// display size of the mode list, measured against where it stands: inside
// the screen, inside the panel, button or cell its middle lies in, and clear
// of every other text. Ink heights come from FreeType at the size the font
// was loaded at. The failure names each offender with its size and screen.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/dates.h"
#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/controls.h"
#include "framework/display.h"
#include "framework/exitseq.h"
#include "framework/frame.h"
#include "framework/optionpanel.h"
#include "framework/settings.h"
#include "game/state.h"
#include "main/chosendate.h"
#include "main/credits.h"
#include "game/dayrules.h"
#include "main/title.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "scores/panel.h"
#include "scores/scoretable.h"
#include "world/lists.h"
#include "tests/support/scratch_folder.h"

namespace {

using headless::DrawCall;
const std::string kFiles = FILES_DIR;

// The week folder the displays open in: a scratch one beside a link to the
// generated Common/, so that the display change's crash.dat marker never
// lands in the build's data folder.
const std::string& WeekFolder() {
    static ScratchFolder scratch("textfit_");
    static const std::string week = [] {
        std::filesystem::create_directories(scratch / "Files/237");
        std::filesystem::create_directory_symlink(kFiles + "/Common", scratch / "Files/Common");
        return scratch / "Files/237";
    }();
    return week;
}

struct Box {
    float x0, y0, x1, y1;
    bool holds(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    float area() const { return (x1 - x0) * (y1 - y0); }
};

// Ink rows of a text in a font file at an em size, from the top of the line.
class Ink {
public:
    Ink() { FT_Init_FreeType(&lib_); }
    ~Ink() {
        for (auto& [k, f] : faces_) FT_Done_Face(f);
        FT_Done_FreeType(lib_);
    }
    // The em size at which the face has the given line height, as the
    // platform computes it.
    int EmFor(const std::string& file, int lineHeight) {
        FT_Face f = Face(file);
        for (int em = 1; em < 400; ++em) {
            FT_Set_Pixel_Sizes(f, 0, FT_UInt(em));
            if (Line(f) == lineHeight) return em;
        }
        return 0;
    }
    // Which face file and em size a loaded font is: the face whose glyph
    // advances at the em of the font's line height give the font's width of
    // a probe text.
    bool Identify(int handle, std::string& file, int& em) {
        const std::string probe = "Hamburgefonstiv 0123456789 WM";
        SetImageFont(handle);
        const int line = TextHeight(probe), width = TextWidth(probe);
        for (int face = 1; face <= 3; ++face) {
            const std::string f = FaceFile(face);
            const int e = EmFor(f, line);
            if (e == 0) continue;
            FT_Face ft = Face(f);
            int w = 0;
            for (unsigned char c : probe)
                if (FT_Load_Char(ft, c, FT_LOAD_DEFAULT) == 0) w += int(std::lround(ft->glyph->advance.x / 64.0));
            if (w == width) {
                file = f;
                em = e;
                return true;
            }
        }
        return false;
    }
    // The ink box of each glyph of a text, relative to the text's top-left
    // corner (pen advances in whole pixels, as the platform draws).
    std::vector<Box> Glyphs(const std::string& file, int em, const std::string& text) {
        FT_Face f = Face(file);
        FT_Set_Pixel_Sizes(f, 0, FT_UInt(em));
        const int asc = int(std::ceil(f->size->metrics.ascender / 64.0));
        std::vector<Box> out;
        float pen = 0;
        for (unsigned char c : text) {
            if (c < 32 || FT_Load_Char(f, c, FT_LOAD_DEFAULT) != 0) continue;
            const FT_Glyph_Metrics& m = f->glyph->metrics;
            if (m.height > 0 && m.width > 0) {
                const float x0 = pen + float(m.horiBearingX) / 64.0f, y0 = float(asc) - float(m.horiBearingY) / 64.0f;
                out.push_back({x0, y0, x0 + float(m.width) / 64.0f, y0 + float(m.height) / 64.0f});
            }
            pen += float(std::lround(f->glyph->advance.x / 64.0));
        }
        return out;
    }

private:
    static int Line(FT_Face f) {
        return std::max(1, int(std::ceil(f->size->metrics.ascender / 64.0)) -
                               int(std::floor(f->size->metrics.descender / 64.0)));
    }
    FT_Face Face(const std::string& file) {
        auto it = faces_.find(file);
        if (it != faces_.end()) return it->second;
        FT_Face f = nullptr;
        FT_New_Face(lib_, (kFiles + "/Common/" + file).c_str(), 0, &f);
        faces_[file] = f;
        return f;
    }
    FT_Library lib_ = nullptr;
    std::map<std::string, FT_Face> faces_;
};

struct Shown {
    std::string text;
    Box ink;                  // the whole text: advance width, ink rows
    std::vector<Box> glyphs;  // each glyph's ink, in virtual units
};

// Two texts collide where a glyph of one covers a glyph of the other by
// more than `px` on both axes.
bool Collide(const Shown& a, const Shown& b, float px) {
    for (const Box& g : a.glyphs)
        for (const Box& h : b.glyphs) {
            const float ox = std::min(g.x1, h.x1) - std::max(g.x0, h.x0);
            const float oy = std::min(g.y1, h.y1) - std::max(g.y0, h.y0);
            if (ox > px && oy > px) return true;
        }
    return false;
}

struct Size {
    int w, h;
};
// The mode list's shapes and both font factors: 4:3 below and above 900
// pixels wide, 16:10 and 16:9.
const Size kSizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 720}, {1440, 900}, {1600, 900}};

class TextFit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ink_ = new Ink; }
    static void TearDownTestSuite() { delete ink_; }

    void Open(const Size& s) {
        headless::Reset();
        headless::SetGraphicsModes({{s.w, s.h}});
        SetDefaults();
        ::Options[1] = 0;
        ::Options[5] = s.w;
        ::Options[6] = s.h;
        FirstRun = 1;
        ScoresRead = 1;
        std::filesystem::current_path(WeekFolder());
        ChangeRes();
        ASSERT_EQ(MyScrw, s.w);
        fonts_.clear();
        where_ = Str(s.w) + "x" + Str(s.h);
    }

    // The texts of the draws from index `from` on, against the screen, the
    // boxes they stand in and every text of the draws. Overlaps count from
    // one window pixel (a virtual unit is less than a pixel on small displays).
    void Measure(const std::string& screen, const std::vector<DrawCall>& draws, float vw, float vh,
                 size_t from = 0) {
        const float px = vw / float(GraphicsWidth());
        std::vector<Shown> texts;
        std::vector<bool> checked;
        std::vector<Box> boxes;
        for (size_t k = 0; k < draws.size(); ++k) {
            const DrawCall& c = draws[k];
            if (c.kind == DrawCall::Rect && c.rot == 0) {
                Box b{c.x, c.y, c.x + c.w * c.sx, c.y + c.h * c.sy};
                if (b.area() < 0.5f * vw * vh) boxes.push_back(b);
            }
            if (c.kind == DrawCall::Image && c.image == CommonIcons) {
                float hx = 0, hy = 0;
                ImageHandleOf(c.image, hx, hy);
                const float x0 = c.x - hx * c.sx, y0 = c.y - hy * c.sy;
                boxes.push_back({x0, y0, x0 + c.w * c.sx, y0 + c.h * c.sy});
            }
            if (c.kind != DrawCall::Text || c.text.empty()) continue;
            auto f = fonts_.find(c.font);
            if (f == fonts_.end()) {
                FontOf o;
                ASSERT_TRUE(ink_->Identify(c.font, o.file, o.em)) << "a text in no face of the data folder: " << c.text;
                f = fonts_.emplace(c.font, o).first;
            }
            Shown t{c.text, {}, ink_->Glyphs(f->second.file, f->second.em, c.text)};
            if (t.glyphs.empty()) continue;
            float top = t.glyphs[0].y0, bottom = t.glyphs[0].y1;
            for (Box& g : t.glyphs) {
                top = std::min(top, g.y0);
                bottom = std::max(bottom, g.y1);
                g = {c.x + g.x0 * c.sx, c.y + g.y0 * c.sy, c.x + g.x1 * c.sx, c.y + g.y1 * c.sy};
            }
            t.ink = {c.x, c.y + top * c.sy, c.x + c.w * c.sx, c.y + bottom * c.sy};
            texts.push_back(std::move(t));
            checked.push_back(k >= from);
        }
        const float tol = 0.5f;
        for (size_t i = 0; i < texts.size(); ++i) {
            const Shown& t = texts[i];
            if (!checked[i]) continue;
            ++measured_;
            std::string fault;
            if (t.ink.x0 < -tol || t.ink.x1 > vw + tol || t.ink.y0 < -tol || t.ink.y1 > vh + tol)
                fault = "cut by the screen edge";
            const float mx = (t.ink.x0 + t.ink.x1) / 2, my = (t.ink.y0 + t.ink.y1) / 2;
            const Box* in = nullptr;
            for (const Box& b : boxes)
                if (b.holds(mx, my) && (!in || b.area() < in->area())) in = &b;
            if (fault.empty() && in && (t.ink.x0 < in->x0 - tol || t.ink.x1 > in->x1 + tol))
                fault = "wider than its box (" + Str(int(in->x1 - in->x0)) + ")";
            for (size_t j = 0; j < texts.size() && fault.empty(); ++j) {
                const Shown& o = texts[j];
                if (j == i || o.text == t.text) continue;  // a shadow lies under its own text
                if (Collide(t, o, px)) fault = "runs into \"" + o.text + "\"";
            }
            if (!fault.empty()) {
                char line[400];
                std::snprintf(line, sizeof line, "%-9s %-8s \"%s\" (%.0f..%.0f x %.0f..%.0f): %s", where_.c_str(),
                              screen.c_str(), t.text.c_str(), t.ink.x0, t.ink.x1, t.ink.y0, t.ink.y1,
                              fault.c_str());
                offenders_.push_back(line);
            }
        }
    }

    // A score table of 14 records of the date, the first two with the
    // widest names and scores a player can have.
    static void FillScores(int d, int m, int y) {
        ClearList(Highscores);
        const std::string names[2] = {std::string(24, 'W'), "M" + std::string(23, 'm')};
        for (int i = 0; i < 14; ++i) {
            auto r = std::make_shared<Scores>();
            r->Name = i < 2 ? names[i] : "Player " + Str(i);
            r->Score = i < 2 ? 999999999999 - i : 1000 * (14 - i);
            r->Timestamp = ((((int64_t(y) * 12 + m) * 31 + d) * 24 + 9) * 60 + 30) * 60 - 10 * i;
            r->GameMode = DateCode(d, m, y);
            r->Level = GameLevel;
            r->GameFlags = GameFlags;
            r->Badges = i == 0 ? 0xFFFF : 5;
            r->Best[30] = i == 0;
            ListAddLast(Highscores, r);
        }
    }

    // The title screen after its slide-in on a date, the pointer on the
    // first ranking row (the details box shows).
    std::vector<DrawCall> Title(int d, int m, int y, bool overlay) {
        credits = 1;
        FillCredits();
        FillDayRules();
        ClearList(complete);
        ToD = 30, ToM = 9, ToY = 2026;
        MyD = d, MyM = m, MyY = y;
        FillScores(d, m, y);
        DebugMode = overlay;
        FramesPerSec = 60;
        OptionScreen = 0;
        optin = -300;
        headless::MouseMoveTo(MyScrw - 20, int((JScrh - 10 - 426 + 8) * float(MyScrh) / float(JScrh)));
        TitleState s;
        for (int i = 0; i < 34; ++i) TitleFrame(s);
        headless::ClearDraws();
        TitleFrame(s);
        DebugMode = 0;
        return headless::Draws();
    }

    std::vector<DrawCall> Panel() {
        AvailablePlayers = 4;
        MouseInput = 0;
        AuxDrivers = AudioDrivers();
        ::Options[14] = int(AuxDrivers.size()) - 1;
        OptionScreen = 1;
        optin = 0;
        headless::ClearDraws();
        Option();
        OptionScreen = 0;
        return headless::Draws();
    }

    // The panel with player 1's eight controls bound to keys from `first`
    // on (every code through the loop below).
    std::vector<DrawCall> Keys(int first) {
        for (int k = 0; k < 8; ++k) KeyV[kPlayerOneSlots[k]] = first + k;
        auto d = Panel();
        for (int k = 0; k < 8; ++k) KeyV[kPlayerOneSlots[k]] = 0;
        return d;
    }
    static constexpr int kPlayerOneSlots[8] = {0, 3, 5, 8, 13, 12, 11, 10};

    std::vector<DrawCall> Closing() {
        Graphics(640, 480, 0, 60, 0);
        headless::ClearDraws();
        DrawClosingScreen();
        std::filesystem::current_path(WeekFolder());
        return headless::Draws();
    }

    struct FontOf {
        std::string file;
        int em = 0;
    };
    static Ink* ink_;
    std::map<int, FontOf> fonts_;
    std::string where_;
    std::vector<std::string> offenders_;
    int measured_ = 0;
};
Ink* TextFit::ink_ = nullptr;

TEST_F(TextFit, EveryTextFitsAtEveryDisplaySize) {
    const auto old = std::filesystem::current_path();
    for (const Size& s : kSizes) {
        Open(s);
        // A week of September: every day title, the longest month name.
        for (int d = 21; d <= 27; ++d) Measure("title", Title(d, 9, 2026, false), float(JScrw), float(JScrh));
        const auto over = Title(30, 9, 2026, true);
        // The overlay's texts, from its first line (the frame rate at 2, 2).
        size_t first = 0;
        while (first < over.size() && !(over[first].kind == DrawCall::Text && over[first].x == 2 && over[first].y == 2))
            ++first;
        Measure("overlay", over, float(JScrw), float(JScrh), first);
        StickCount = 4;
        for (int n = 1; n <= 4; ++n) Stick[n].name = "Generic X-Box pad with a very long device name " + Str(n);
        Measure("options", Panel(), float(JScrw), float(JScrh));
        StickCount = 0;
        // Every keyboard key's name, in the middle of its button. (Joystick
        // axes and hat directions are named on the button's corner.)
        for (int code = 1; code < 256; code += 8) Measure("keys", Keys(code), float(JScrw), float(JScrh));
        Measure("closing", Closing(), 640, 480);
    }
    std::filesystem::current_path(old);
    std::sort(offenders_.begin(), offenders_.end());
    offenders_.erase(std::unique(offenders_.begin(), offenders_.end()), offenders_.end());
    std::string list;
    for (const std::string& o : offenders_) list += "  " + o + "\n";
    std::printf("text fit: %d texts measured over %zu sizes, %zu offenders\n", measured_, std::size(kSizes),
                offenders_.size());
    EXPECT_GT(measured_, 500);
    EXPECT_TRUE(offenders_.empty()) << offenders_.size() << " texts do not fit:\n" << list;
}

}  // namespace
