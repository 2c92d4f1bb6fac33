// The announcement cards as drawn: title and lines by age at each virtual
// resolution, the badge icon, the card sounds and their gates, expiry, the
// button names in the lines, and every card text against the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/controls.h"
#include "framework/settings.h"
#include "framework/textutil.h"
#include "game/badges.h"
#include "game/dayrules.h"
#include "game/frame/cards.h"
#include "game/state.h"
#include "hud_fixture.h"

namespace {

class Cards : public HudFixture {
protected:
    Game g;

    // One card pass with a fresh draw log; gives the texts drawn.
    std::vector<DrawCall> Pass() {
        headless::ClearDraws();
        CardStep(g);
        return Texts();
    }
};

struct Res {
    int w, h;
};
const Res kResolutions[] = {{1280, 960}, {1600, 900}, {1440, 900}};

// The title's centre by age at a virtual height of 900 (30 more at 960);
// from 180 on no title.
TEST_F(Cards, TitleRowByAge) {
    struct Row {
        int age, y900;
    };
    const Row rows[] = {{2, -596}, {29, 268}, {30, 300}, {100, 300}, {150, 300}, {151, 332}, {179, 1228}};
    for (const Res r : kResolutions) {
        Screen(r.w, r.h);
        WriteBadgeTable(0);
        for (const Row row : rows) {
            SCOPED_TRACE(testing::Message() << r.w << "x" << r.h << " age " << row.age);
            ClearList(splash);
            AddCard(7, static_cast<float>(row.age - 1));  // Badge of Stamina
            const auto texts = Pass();
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts[0].text, "Badge of Stamina");
            EXPECT_EQ(texts[0].font, Font[10]);
            EXPECT_EQ(Centre(texts[0]), std::make_pair(r.w / 2, row.y900 + (r.h == 960 ? 30 : 0)));
        }
        ClearList(splash);
        AddCard(7, 179);
        for (const auto& t : Pass()) EXPECT_NE(t.text, "Badge of Stamina");
    }
}

// Line m of a six-line description: its centre by age, as offsets from
// (JScrw / 2, JScrh - 260 + 40m).
TEST_F(Cards, LinesByAge) {
    struct Row {
        int age, m, dx, dy;
    };
    const Row rows[] = {
        // Age 2: odd lines far right, even lines far left.
        {2, 1, 900, 0}, {2, 2, -840, 0}, {2, 3, 780, 0}, {2, 4, -720, 0}, {2, 5, 660, 0}, {2, 6, -600, 0},
        // Slide-in limits.
        {46, 1, 20, 0}, {47, 1, 0, 0}, {43, 2, -20, 0}, {44, 2, 0, 0}, {31, 6, -20, 0}, {32, 6, 0, 0},
        // Standing, also after the title has gone.
        {300, 3, 0, 0}, {490, 6, 0, 0},
        // Slide-out limits, then the fall.
        {493, 1, 0, 0}, {494, 1, 0, 20}, {496, 2, 0, 0}, {497, 2, 0, 20}, {508, 6, 0, 0}, {509, 6, 0, 20},
        {541, 1, 0, 960}, {541, 2, 0, 900}, {541, 6, 0, 660},
    };
    for (const Res r : {Res{1280, 960}, Res{1600, 900}}) {
        Screen(r.w, r.h);
        Title[49] = "Six";
        Usage[49] = "one|two|three|four|five|six|seven";
        const char* const names[7] = {"", "one", "two", "three", "four", "five", "six"};
        for (const Row row : rows) {
            SCOPED_TRACE(testing::Message() << r.w << "x" << r.h << " age " << row.age << " line " << row.m);
            ClearList(splash);
            AddCard(48, static_cast<float>(row.age - 1));
            bool found = false;
            for (const auto& t : Pass()) {
                EXPECT_NE(t.text, "seven");  // fields past the sixth never show
                if (t.text != names[row.m]) continue;
                found = true;
                EXPECT_EQ(t.font, Font[12]);
                EXPECT_EQ(Centre(t), std::make_pair(r.w / 2 + row.dx, r.h - 260 + 40 * row.m + row.dy));
            }
            EXPECT_TRUE(found);
        }
    }
    // At 1280 x 960 a card's first frame puts the line centres at these x.
    Screen(1280, 960);
    Title[49] = "Six";
    Usage[49] = "one|two|three|four|five|six";
    AddCard(48, 1);
    std::vector<std::pair<int, int>> centres;
    for (const auto& t : Pass())
        if (t.text != "Six") centres.push_back(Centre(t));
    const std::vector<std::pair<int, int>> want = {{1540, 740}, {-200, 780}, {1420, 820},
                                                   {-80, 860},  {1300, 900}, {40, 940}};
    EXPECT_EQ(centres, want);
    Title[49].clear();
    Usage[49].clear();
}

// The icon of a badge card: two light draws of its frame, zoomed and faded
// about the centre of its tile; the day card draws none. The lines after a
// title are white, opaque, unscaled and in alpha blending.
TEST_F(Cards, IconZoomsOverItsTileAndLinesDrawPlain) {
    WriteBadgeTable(0);
    scrx = 100.5f;
    scry = 40.25f;
    for (const int age : {2, 90, 179}) {
        SCOPED_TRACE(age);
        ClearList(splash);
        AddCard(4, static_cast<float>(age - 1), 20 * 64, 12 * 64);  // Metal Claw on tile (20, 12)
        Pass();
        const auto icons = Images(BadgeIcons);
        ASSERT_EQ(icons.size(), 2u);
        const float scale = 1 + age / 180.0f;
        for (const auto& d : icons) {
            EXPECT_EQ(d.frame, 4);
            EXPECT_EQ(d.blend, LIGHTBLEND);
            EXPECT_NEAR(d.sx, scale, 1e-5);
            EXPECT_NEAR(d.sy, scale, 1e-5);
            EXPECT_NEAR(d.alpha, 1 - age / 180.0f, 1e-5);
            // The handle is the centre: within a pixel of the tile's centre.
            EXPECT_NEAR(d.x, 20 * 64 + 32 - 100.5f, 1.0f);
            EXPECT_NEAR(d.y, 12 * 64 + 32 - 40.25f, 1.0f);
        }
        for (const auto& t : Texts()) {
            if (t.text == "Badge of Metal Claw") continue;
            EXPECT_EQ(t.font, Font[12]);
            EXPECT_FLOAT_EQ(t.alpha, 1);
            EXPECT_FLOAT_EQ(t.sx, 1);
            EXPECT_EQ(t.blend, ALPHABLEND);
            EXPECT_EQ(t.r + t.g + t.b, 3 * 255);
        }
    }
    ClearList(splash);
    AddCard(4, 180);  // past the title time: no icon
    AddCard(32, 5);   // Wednesday's day card
    Pass();
    EXPECT_TRUE(Images(BadgeIcons).empty());
    // With one sprite left in the budget the icon is drawn once.
    ClearList(splash);
    AddCard(4, 10);
    DrawMax[1] = 1;
    DrawCount[1] = 0;
    Pass();
    EXPECT_EQ(Images(BadgeIcons).size(), 1u);
}

// The icon's corner is the card's corner less the camera less 32 t / 180,
// worked in double precision and truncated toward zero: near a whole pixel
// a float sum rounds to the wrong side.
TEST_F(Cards, IconCornerTruncatedFromDoubleArithmetic) {
    struct Row {
        int age, cave;  // the card's x and y
        float camera;   // scrx and scry
        int corner;     // the corner's x and y handed to drawimg
    };
    const Row rows[] = {
        {108, 768, 210.8f, 537},  // 537.999997: float gives 538
        {171, 256, 109.6f, 116},  // 116.0000015: float gives 115
        {9, 0, -116.6f, 114},     // 114.9999985
        {36, 960, 325.6f, 627},   // 627.999994
        {90, 640, 100.5f, 523},   // 523.5, the same either way
    };
    for (const Row row : rows) {
        SCOPED_TRACE(testing::Message() << "age " << row.age << " camera " << row.camera);
        scrx = scry = row.camera;
        ClearList(splash);
        AddCard(4, static_cast<float>(row.age - 1), row.cave, row.cave);
        Pass();
        const auto icons = Images(BadgeIcons);
        ASSERT_EQ(icons.size(), 2u);
        for (const auto& d : icons) {
            // drawimg puts the centre handle half a scaled frame from the corner.
            EXPECT_EQ(std::lround(d.x - 32 * d.sx), row.corner);
            EXPECT_EQ(std::lround(d.y - 32 * d.sy), row.corner);
        }
    }
}

// Cards made with age 1 sound once at age 30: the day card in the game's
// 29th pass, a badge card 28 passes after its pick-up; a pick-up silences
// every older card that has not sounded yet.
TEST_F(Cards, SoundTiming) {
    LoadEffects({11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 41, 42, 43, 44, 45, 46, 47});
    struct Pick {
        int frame, slot;
    };
    struct Row {
        const char* what;
        std::vector<Pick> picks;
        std::vector<std::pair<int, int>> sounds;  // (frame, effect)
    };
    const Row rows[] = {
        {"day card alone", {}, {{29, 43}}},
        {"badge in frame 10", {{10, 5}}, {{38, 15}}},
        {"badge in frame 29 silences the day card", {{29, 5}}, {{57, 15}}},
        {"badge in frame 30 after the day card sounded", {{30, 2}}, {{29, 43}, {58, 12}}},
        {"second badge 10 frames after the first", {{40, 5}, {50, 8}}, {{29, 43}, {78, 18}}},
        {"second badge when the first is at 29", {{40, 5}, {68, 8}}, {{29, 43}, {96, 18}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ClearList(splash);
        AddCard(32, 1);  // Wednesday: effect 43
        std::vector<std::pair<int, int>> heard;
        for (int frame = 1; frame <= 120; ++frame) {
            for (const Pick p : row.picks)
                if (p.frame == frame) PickUp(p.slot);
            headless::ClearAudio();
            CardStep(g);
            for (int e : Played()) heard.push_back({frame, e});
        }
        EXPECT_EQ(heard, row.sounds);
    }
}

// At age 30 a card plays its own effect b + 11 only when that effect is
// loaded; the alternates of slots 9 and 12 then play 27 and 28, which
// must be loaded too.
TEST_F(Cards, SoundGates) {
    struct Row {
        float b;
        int flip9, flip12;
        std::vector<int> loaded;
        int heard;  // 0: nothing
    };
    const Row rows[] = {
        {11, 0, 0, {22, 28}, 22}, {11, 0, 1, {22, 28}, 28}, {11, 0, 1, {28}, 0}, {11, 0, 1, {22}, 0},
        {8, 0, 0, {19, 27}, 19},  {8, 1, 0, {19, 27}, 27},  {8, 1, 0, {27}, 0},  {8, 1, 0, {19}, 0},
        {11, 1, 0, {22, 27}, 22}, {8, 0, 1, {19, 28}, 19},  {4, 1, 1, {15, 27, 28}, 15},
        {34, 1, 1, {45, 27, 28}, 45},  // Friday's day card
        {36, 0, 0, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "b " << row.b << " flips " << row.flip9 << row.flip12);
        Screen(1600, 900);
        LoadEffects(row.loaded);
        FlipBadge[9] = row.flip9;
        FlipBadge[12] = row.flip12;
        AddCard(row.b, 29);
        CardStep(g);
        EXPECT_EQ(Played(), row.heard ? std::vector<int>{row.heard} : std::vector<int>{});
        // Never again, however long the card stays.
        for (int i = 0; i < 40; ++i) CardStep(g);
        EXPECT_EQ(Played().size(), row.heard ? 1u : 0u);
    }
    // With the sound volume at 0 the card stays silent for good.
    Screen(1600, 900);
    LoadEffects({15});
    Options[12] = 0;
    AddCard(4, 29);
    CardStep(g);
    Options[12] = 50;
    for (int i = 0; i < 10; ++i) CardStep(g);
    EXPECT_TRUE(Played().empty());
}

// A card stays through its turn at 540 and leaves after its turn at 541,
// drawn in that turn; the cards after it still have theirs.
TEST_F(Cards, Expiry) {
    WriteBadgeTable(0);
    const auto only = AddCard(1, 539);  // Verocity
    CardStep(g);
    EXPECT_EQ(splash.Count(), 1u);
    EXPECT_FLOAT_EQ(only->t, 540);
    const auto texts = Pass();
    EXPECT_EQ(splash.Count(), 0u);
    EXPECT_FLOAT_EQ(only->t, 541);
    EXPECT_EQ(texts.size(), 2u);  // its two lines, far below their rows
    EXPECT_EQ(sp, nullptr);
    Pass();
    EXPECT_TRUE(headless::Draws().empty());

    // Three cards, the first expiring.
    const auto first = AddCard(1, 540);
    const auto second = AddCard(4, 495);
    const auto third = AddCard(7, 20);
    std::vector<std::string> titles;
    for (const auto& t : Pass()) titles.push_back(t.text);
    EXPECT_EQ(splash.Count(), 2u);
    EXPECT_EQ(splash.First(), second);
    EXPECT_EQ(splash.Last(), third);
    EXPECT_FLOAT_EQ(second->t, 496);
    EXPECT_FLOAT_EQ(third->t, 21);
    EXPECT_EQ(sp, third);
    // Drawn in list order: the first card's lines, the second's, then the third's title.
    ASSERT_EQ(titles.size(), 2u + 2u + 1u + 3u);
    EXPECT_EQ(titles[0], "This badge will allow the wearer");
    EXPECT_EQ(titles[2], "This badge allows you to dig further");
    EXPECT_EQ(titles[4], "Badge of Stamina");

    // Cards sent to 490 by one pick-up all leave 50 frames later.
    ClearList(splash);
    AddCard(30, 100);
    AddCard(2, 10);
    PickUp(9);
    for (int i = 0; i < 50; ++i) CardStep(g);
    EXPECT_EQ(splash.Count(), 3u);
    CardStep(g);
    ASSERT_EQ(splash.Count(), 1u);
    EXPECT_FLOAT_EQ(splash.First()->t, 52);
}

// "Button 1".."Button 4" become player 1's key names in brackets; other
// players' bindings never show; other words stay as they are.
TEST_F(Cards, ButtonNames) {
    WriteBadgeTable(0);
    Title[49] = "Keys";
    Usage[49] = "press button 1|Button 1x|Button 12|Button 3 and Button 4";
    struct Row {
        int slot, m;
        std::vector<std::pair<int, int>> bind;  // KeyV slot, code
        const char* want;
    };
    const Row rows[] = {
        {11, 3, {}, "whilst holding [Z]"},
        {10, 4, {}, "and Tap [Z]."},
        {10, 3, {}, "Stand still, Hold [X]"},
        {14, 5, {}, "Hold [V] for a better view."},
        {18, 3, {}, "Tap [C] once to drop the marker"},
        {11, 3, {{CtlButton1, 219}}, "whilst holding [[]"},
        {11, 3, {{CtlButton1, 221}}, "whilst holding []]"},
        {3, 3, {{CtlButton2, 303}}, "by holding [X+]"},
        {11, 3, {{20 + CtlButton1, 65}, {40 + CtlButton1, 66}}, "whilst holding [Z]"},
        {49, 1, {}, "press button 1"},
        {49, 2, {}, "[Z]x"},
        {49, 3, {}, "[Z]2"},
        {49, 4, {{CtlButton3, 0x41}, {CtlButton4, 0x42}}, "[A] and [B]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.want);
        SetDefaults();
        for (const auto& b : row.bind) KeyV[b.first] = b.second;
        ClearList(splash);
        // Text slot 18 is the alternate of badge slot 12.
        FlipBadge[12] = row.slot == 18;
        AddCard(row.slot == 18 ? 11.0f : static_cast<float>(row.slot - 1), 99);
        const auto texts = Pass();
        FlipBadge[12] = 0;
        const int y = JScrh - 260 + 40 * row.m;
        bool found = false;
        for (const auto& t : texts)
            if (Centre(t).second == y) {
                EXPECT_EQ(t.text, row.want);
                found = true;
            }
        EXPECT_TRUE(found);
    }
    Title[49].clear();
    Usage[49].clear();
}

// Lines the description lacks, or that read "-+-" themselves, leave their
// row empty; blank and near-marker lines are drawn.
TEST_F(Cards, MissingLinesLeaveTheirRows) {
    struct Row {
        const char* usage;
        std::vector<int> rows;  // line numbers drawn
    };
    const Row rows[] = {
        {"Collect all four|Cornerstone Badges|and then head for the exit|for your completion bonus.", {1, 2, 3, 4}},
        {"Mondays are filled with evil.| |Enemy have twice the energy,|move at a faster rate|and there's plenty of them!",
         {1, 2, 3, 4, 5}},
        {"just one line", {1}},
        {"a|-+-|-+-x|b|", {1, 3, 4, 5}},
        {"  a||b  ", {1, 2, 3}},
    };
    Title[49] = "T";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.usage);
        Usage[49] = row.usage;
        ClearList(splash);
        AddCard(48, 99);
        std::vector<int> drawn;
        for (const auto& t : Pass()) {
            if (t.text == "T") continue;
            EXPECT_NE(t.text, "-+-");
            drawn.push_back((Centre(t).second - (JScrh - 260)) / 40);
        }
        EXPECT_EQ(drawn, row.rows);
    }
    Title[49].clear();
    Usage[49].clear();
}

// Every card the game can show, drawn at rest: its title and its lines
// joined by "|" are the table's texts character for character, with the
// default key names in place of the buttons.
TEST_F(Cards, EveryCardTextAsInTheTables) {
    auto withKeys = [](std::string s) {
        const char* const names[4] = {"[Z]", "[X]", "[C]", "[V]"};
        for (int n = 0; n < 4; ++n) {
            const std::string word = "Button " + std::to_string(n + 1);
            for (size_t at = s.find(word); at != std::string::npos; at = s.find(word, at + 3))
                s.replace(at, word.size(), names[n]);
        }
        return s;
    };
    struct Card {
        float b;
        int flip9, flip12;
        std::string title, usage;
    };
    std::vector<Card> cards;
    for (const BadgeRow& row : BadgeTable) {
        const int slot = row.slot;
        const float b = slot == 17 ? 8.0f : slot == 18 ? 11.0f : static_cast<float>(slot - 1);
        cards.push_back({b, slot == 17, slot == 18, row.title, row.usage});
    }
    for (int day = 0; day < 7; ++day) cards.push_back({30.0f + day, 0, 0, DayTitle[day], DayUsage[day]});
    ASSERT_EQ(cards.size(), 25u);
    for (int day = 0; day < 7; ++day) {
        for (int i = 0; i < 50; ++i) Title[i] = Usage[i] = "";
        FillDayRules();
        WriteBadgeTable(day);
        for (const Card& c : cards) {
            SCOPED_TRACE(testing::Message() << "weekday " << day << " " << c.title);
            FlipBadge[9] = c.flip9;
            FlipBadge[12] = c.flip12;
            ClearList(splash);
            AddCard(c.b, 99);
            const auto texts = Pass();
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts[0].text, c.title);
            std::string lines;
            for (size_t i = 1; i < texts.size(); ++i) lines += (i > 1 ? "|" : "") + texts[i].text;
            EXPECT_EQ(lines, withKeys(c.usage));
        }
    }
}

}  // namespace
