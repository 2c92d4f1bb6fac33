// What the first phase and the table stretch leave: game name, credits,
// card texts with the day rules, badge tables, defaults, joysticks.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "framework/appstate.h"
#include "framework/controls.h"
#include "framework/draw.h"
#include "framework/settings.h"
#include "framework/textutil.h"
#include "game/badges.h"
#include "game/dayrules.h"
#include "game/state.h"
#include "main/credits.h"
#include "main/startup.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "world/images.h"

namespace {

// Runs only the first phase before each test, so these tests see the tables as that phase leaves
// them, before StartupTables.
class FirstPhaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        // The counter is a global that outlives a test, so it is put back before each run of the
        // first phase. With rows 1 to 16 in use, CreditsTable expects it to end at 17, one past
        // the last row.
        credits = 1;
        FirstPhase();
    }
};

TEST_F(FirstPhaseTest, GameNameAndWindowTitle) {
    EXPECT_EQ(GameName, "#237 : Tumbril's Zavirezuz");
    EXPECT_EQ(WeekFolder(), "237/");
}

TEST_F(FirstPhaseTest, CreditsTable) {
    EXPECT_EQ(credits, 17);
    EXPECT_EQ(Credit[0], "");
    for (int n = 17; n < 100; ++n) EXPECT_EQ(Credit[n], "") << n;
    // Together with the texts checked below, these empty rows split the table into blocks: the
    // heading, then "Game", "Graphics" and "Sound" with their lines.
    for (int n : {3, 7, 13}) EXPECT_EQ(Credit[n], "") << n;
    EXPECT_EQ(Credit[1], "A Game by Ostravel");
    EXPECT_NE(Credit[2].find(" | "), std::string::npos);
    EXPECT_EQ(Credit[4], "Game");
    EXPECT_EQ(Credit[5], "Made with Quillex");
    EXPECT_EQ(Credit[6], "using Ostravel's Framework");
    EXPECT_EQ(Credit[8], "Graphics");
    // The faces the asset generator ships, main, second and third, by name.
    EXPECT_EQ(Credit[9], "Font : DejaVu Sans Condensed by the DejaVu team");
    EXPECT_EQ(Credit[10], "Font : League Spartan by The League");
    EXPECT_EQ(Credit[11], "Font : Bebas Neue by R. Tsunekawa");
    EXPECT_EQ(Credit[12], "All other graphics by Ostravel");
    EXPECT_EQ(Credit[14], "Sound");
    EXPECT_EQ(Credit[15], "Title Music by Ostravel");
    EXPECT_EQ(Credit[16], "Sound Effects by Ostravel");
}

// Ties the credited font names to the files that the asset generator is set to use, so exchanging
// a font there without changing the credits shows up here.
TEST_F(FirstPhaseTest, CreditedFacesAreTheShippedOnes) {
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/tools/assetgen/CMakeLists.txt");
    if (!in) GTEST_SKIP() << "no asset generator";
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Returns the text from "set(KEY " up to the closing bracket, or an empty string when the key
    // is absent, which makes the checks below fail. The space after the key keeps a longer key
    // with the same beginning from matching.
    auto fontPath = [&](const std::string& key) {
        const size_t at = text.find("set(" + key + " ");
        if (at == std::string::npos) return std::string();
        return text.substr(at, text.find(')', at) - at);
    };
    // The dot is part of the search: it demands the plain face, so a name such as
    // "DejaVuSansCondensed-Bold.ttf" would not do.
    EXPECT_NE(fontPath("ASSETGEN_FONT_MAIN").find("DejaVuSansCondensed."), std::string::npos);
    EXPECT_NE(fontPath("ASSETGEN_FONT_SECOND").find("LeagueSpartan"), std::string::npos);
    EXPECT_NE(fontPath("ASSETGEN_FONT_THIRD").find("BebasNeue"), std::string::npos);
}

TEST_F(FirstPhaseTest, CardTextsHoldOnlyTheDayRules) {
    for (int i = 0; i < 50; ++i) {
        // Seven slots, one per weekday: 31 is Monday and 37 is Sunday. Slots 30 and 38, on either
        // side, must be empty like the rest.
        const bool day = i >= 31 && i <= 37;
        EXPECT_EQ(Title[i].empty(), !day) << i;
        EXPECT_EQ(Usage[i].empty(), !day) << i;
    }
    EXPECT_EQ(Title[31], "Manic Monday");
    EXPECT_EQ(Title[37], "Sundays of Darkness");
    for (int i = 0; i < 50; ++i) EXPECT_EQ(foundnear[i], 0);
    for (int i = 0; i < 65; ++i) {
        EXPECT_EQ(GotBadge[i], 0);
        EXPECT_EQ(FlipBadge[i], 0);
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(badi[i], 0);
}

// Takes each card text apart with SplitText and compares it row by row, so a changed word, a lost
// empty line or an extra row all fail.
TEST_F(FirstPhaseTest, DayRulesFollowTheCardTextForm) {
    // Rows 1..6 of each day card as the card text form gives them ("-+-" is
    // a row left empty, " " an empty line that keeps its row).
    struct Card { int slot; const char* title; const char* rows[6]; };
    const Card cards[] = {
        {31, "Manic Monday", {"Mondays are filled with evil.", " ", "Enemy have twice the energy,",
                              "move at a faster rate", "and there's plenty of them!", "-+-"}},
        {32, "Tuesday Trekking", {"Tuesday Treks bring you a", "much wider game area",
                                  "with Badges spread in a wider area.", "-+-", "-+-", "-+-"}},
        {33, "Wider Wednesdays", {"Wednesdays levels are usually", "much more open",
                                  "so your quest should", "use much less digging.", "-+-", "-+-"}},
        {34, "Cramped Thursdays", {"Thursdays level will", "require a lot more digging.",
                                   "Extra gems should aid you", "in your quest.", "-+-", "-+-"}},
        {35, "Friday Fever", {"Fridays are played against", "a ticking clock.", " ",
                              "Can you beat the timer?", "-+-", "-+-"}},
        {36, "Saturday Superstore", {"Saturdays begin in a simple manner.",
                                     "Collect the mountain of badges", "to get your quest off",
                                     "to a flying start.", "-+-", "-+-"}},
        {37, "Sundays of Darkness", {"Sundays are played in darkness.", " ",
                                     "Locate the Badge of Visibility", "to aid in your quest.", "-+-",
                                     "-+-"}},
    };
    for (const auto& c : cards) {
        EXPECT_EQ(Title[c.slot], c.title);
        EXPECT_LE(Title[c.slot].size(), 22u);
        EXPECT_EQ(Title[c.slot].find('|'), std::string::npos);
        const std::string& u = Usage[c.slot];
        // The text may not begin or end with blanks; a blank row is allowed only between two
        // others.
        EXPECT_EQ(Trim(u), u) << c.slot;
        EXPECT_EQ(u.find("Button"), std::string::npos) << c.slot;
        for (int row = 1; row <= 6; ++row) {
            // Rows count from 1, hence row - 1 for the expected table. For Tuesday, row 3 is the
            // last with text and rows 4 to 6 come back as "-+-".
            const std::string line = SplitText(u, "|", row, 0);
            EXPECT_EQ(line, c.rows[row - 1]) << c.slot << " row " << row;
            // The first Saturday row is exactly 35 characters long, so not one letter can be added
            // to it.
            EXPECT_LE(line.size(), 35u);
        }
        // Asking for a seventh row must find nothing: no card has more than six.
        EXPECT_EQ(SplitText(u, "|", 7, 0), "-+-");
    }
}

TEST(StartupTables, DefaultsJoysticksAndBudgets) {
    headless::Reset();
    headless::SetTime(4321);
    StartupTables();
    // Pairs of KeyV slot and key code. Slots that are not listed must be 0, so a new default key
    // needs a pair here as well as a higher count below.
    const int keys[][2] = {{0, 38}, {3, 37}, {5, 39}, {8, 40}, {10, 90}, {11, 88}, {12, 67}, {13, 86}};
    int bound = 0;
    for (int slot = 0; slot < 101; ++slot) {
        int want = 0;
        for (auto& k : keys) if (k[0] == slot) want = k[1];
        EXPECT_EQ(KeyV[slot], want) << slot;
        // Counts the bound slots apart from the comparison, which also catches a pair added to the
        // table without the total being raised.
        bound += KeyV[slot] != 0;
    }
    EXPECT_EQ(bound, 8);
    for (int i = 0; i < 100; ++i) {
        int want = 0;
        if (i == 5) want = 800;
        if (i == 6) want = 600;
        if (i >= 11 && i <= 13) want = 50;
        EXPECT_EQ(Options[i], want) << i;
    }
    EXPECT_EQ(StickCount, 0);
    for (int n = 0; n < 5; ++n) EXPECT_EQ(Stick[n].on, 0);
    EXPECT_EQ(DrawMax[1], 50000);
    EXPECT_EQ(DrawMax[2], 50000);
    EXPECT_EQ(DrawMax[3], 0);
}

TEST(StartupTables, JoysticksSampledUpToFour) {
    headless::Reset();
    // Six joysticks are offered and four are taken, from the front. Joystick p lands in Stick[p +
    // 1], as Stick[0] stays unused, so the values set on joys[1] are looked for in Stick[2].
    std::vector<headless::JoyState> joys(6);
    for (int p = 0; p < 6; ++p) joys[p].name = "Pad " + std::to_string(p);
    joys[1].hat = 0.5f;  // held at start-up: its hat stays off
    joys[2].axis[0] = 1.0f;
    joys[2].axis[1] = -0.25f;
    joys[3].buttons = 0x3F;
    headless::SetJoysticks(joys);
    StartupTables();
    EXPECT_EQ(StickCount, 4);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(Stick[n].name, "Pad " + std::to_string(n - 1));
        EXPECT_EQ(Stick[n].on, 1);
    }
    // The first joystick was left at its starting state and has its hat on. The second had its hat
    // at 0.5 when sampled, so its flag is 0.
    EXPECT_EQ(Stick[1].hat, 1);
    EXPECT_EQ(Stick[2].hat, 0);
    EXPECT_FLOAT_EQ(Stick[3].x, 1.0f);
    EXPECT_FLOAT_EQ(Stick[3].y, -0.25f);
    // 0x3F has the six lowest bits set; all six must arrive in Stick[4], which comes from joys[3].
    EXPECT_EQ(Stick[4].buttons, 0x3F);
    EXPECT_EQ(Stick[0].name, "");
    EXPECT_EQ(Stick[0].on, 0);
}

}  // namespace
