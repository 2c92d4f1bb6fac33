// The score panel: ranking with ties and the 25-slot rule, the pruning of a
// shown date, and the geometry of columns, rows and boxes with hover and
// hold precedence, against the recording backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "scores/graph.h"
#include "scores/panel.h"
#include "scores/ranking.h"
#include "scores/scoretable.h"

using headless::DrawCall;

namespace {

// The date code the panel is asked to show: 749620 + 384 + 19 = 750023. Other dates in these tests
// are small offsets from it.
constexpr int kDate = 2026 * 370 + 12 * 32 + 19;
// B, 950, is the graph's baseline, and S is the panel's width, measured back from the right screen
// edge.
constexpr int W = 1280, H = 960, B = H - 10, S = 320;

// The panel works on globals (the score table, the hold, the scroll offset, the pointer), so the
// fixture resets them before each test. A test then sets pointer and hold, calls Run for one frame
// and inspects the recorded draw calls.
class Panel : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        Highscores.Clear();
        HoldMe = 0;
        fscroll = 0;
        JScrw = W;
        JScrh = H;
        GameBadges = 16;
        // Far outside every hover area, so nothing is hovered unless a test moves the pointer.
        mx = my = -1000;
        for (int& f : Font) f = 0;
        CommonIconsF = CreateImage(16, 16, 64);
        BadgeIcons = CreateImage(64, 64, 16);
        DrawMax[1] = 50000;
        CLS3d(0);
    }
    void TearDown() override {
        Highscores.Clear();
        CommonIconsF = BadgeIcons = 0;
    }
    // Appends a record older than every record so far (table order).
    std::shared_ptr<Scores> Add(int64_t score, int mode = kDate, const std::string& name = "") {
        auto r = std::make_shared<Scores>();
        r->Score = score;
        r->GameMode = mode;
        // Each record is one unit older than the one before, which keeps the table newest first.
        // The default name is the position: the third record is R3.
        r->Timestamp = 1000000 - int64_t(Highscores.Count());
        r->Name = name.empty() ? "R" + std::to_string(Highscores.Count() + 1) : name;
        Highscores.AddLast(r);
        return r;
    }
    // Draws one frame and returns Graph's result. Earlier draw calls are dropped first, so the
    // helpers below see this frame alone; HoldMe and fscroll carry over from run to run.
    int Run() {
        headless::ClearDraws();
        CLS3d(0);
        return Graph(S, kDate, 0, 0);
    }
    static std::vector<DrawCall> Of(DrawCall::Kind kind) {
        std::vector<DrawCall> v;
        for (auto& d : headless::Draws())
            if (d.kind == kind) v.push_back(d);
        return v;
    }
    // The x of every white, alpha 0.3 highlight bar: graph columns (19 wide)
    // and ranking rows (320 wide) as y.
    static std::vector<float> ColumnBars() {
        std::vector<float> v;
        for (auto& d : Of(DrawCall::Rect))
            if (d.w == 19 && d.h == 150 && d.r == 255 && std::abs(d.alpha - 0.3f) < 1e-4f) v.push_back(d.x);
        return v;
    }
    static std::vector<float> RowBars() {
        std::vector<float> v;
        for (auto& d : Of(DrawCall::Rect))
            if (d.w == 320 && d.h == 17 && d.r == 255 && std::abs(d.alpha - 0.3f) < 1e-4f) v.push_back(d.y);
        return v;
    }
    // The name the details box shows, "" when there is none.
    static std::string Shown() {
        // The name is recognised by its height on the screen, 950 - 562 = 388, not by its text.
        for (auto& d : Of(DrawCall::Text))
            if (d.y == B - 562) return d.text;
        return "";
    }
    // Centre of column k, counted from the newest: 1266 for column 1 and 1248 for column 2 when
    // unscrolled. A column's highlight bar starts 9 to the left of this.
    static int ColumnX(int k) { return W + 306 - S + fscroll - 18 * (k - 1); }
    // Top of ranking row r: 524 for row 1, then 17 lower per row.
    static int RowTop(int r) { return B - 426 + 17 * (r - 1); }
    // Slots 1 to 25 by name, "-" for an empty one; index 0 of the result is slot 1.
    std::vector<std::string> Names() {
        std::vector<std::string> v;
        for (int i = 1; i <= 25; ++i) v.push_back(HighTable[i] ? HighTable[i]->Name : "-");
        return v;
    }
};

}  // namespace

TEST_F(Panel, RankingTiesAndTheTwentyFiveSlotRule) {
    // Equal scores: the newer (visited first) stands above.
    Add(5, kDate, "A");
    Add(5, kDate, "B");
    Add(7, kDate, "C");
    Add(9, kDate + 1, "other date");
    auto lvl = Add(99, kDate, "other level");
    lvl->Level = 1;
    // The result is the best matching score. The 9 of another date and the 99 of another level are
    // both higher than 7, so either would show here if it were counted.
    EXPECT_EQ(RankScores(kDate, 0, 0), 7);
    EXPECT_EQ(Names()[0], "C");
    EXPECT_EQ(Names()[1], "A");
    EXPECT_EQ(Names()[2], "B");
    EXPECT_EQ(Names()[3], "-");

    // 25 equal scores fill the table; an older equal one stays out, an older
    // higher one enters at the top and pushes slot 25 out.
    Highscores.Clear();
    // T0 to T24 take the 25 slots in order. "higher" then moves each down by one, so T23 ends in
    // slot 25 and T24 drops out.
    for (int i = 0; i < 25; ++i) Add(10, kDate, "T" + std::to_string(i));
    Add(10, kDate, "equal");
    Add(11, kDate, "higher");
    RankScores(kDate, 0, 0);
    auto n = Names();
    EXPECT_EQ(n[0], "higher");
    EXPECT_EQ(n[1], "T0");
    EXPECT_EQ(n[24], "T23");
    EXPECT_EQ(std::count(n.begin(), n.end(), "equal"), 0);
    EXPECT_EQ(std::count(n.begin(), n.end(), "T24"), 0);
    // The entries on both sides of the 25 slots stay empty, even after the shift.
    EXPECT_FALSE(HighTable[0]);
    EXPECT_FALSE(HighTable[26]);

    // The best score never falls below 1 nor leaves 32 bits.
    struct Case { std::vector<int64_t> scores; int best; } cases[] = {
        {{}, 1}, {{0, 0}, 1}, {{-5}, 1}, {{INT64_MAX, 3}, INT_MAX}, {{2147483647}, INT_MAX},
    };
    // An empty table and scores of zero or less give 1; INT64_MAX is cut to INT_MAX.
    for (auto& c : cases) {
        Highscores.Clear();
        for (auto s : c.scores) Add(s);
        EXPECT_EQ(RankScores(kDate, 0, 0), c.best);
    }
}

// The expected set is the union of two lists, so between 50 and 75 records of the date stay. In
// "80 rising" older means better: ages 0 to 49 stay as newest and 55 to 79 as best, while 50 to 54
// go.
TEST_F(Panel, PruningKeepsTheFiftyNewestAndTheTwentyFiveBest) {
    struct Case {
        const char* name;
        int count;
        std::function<int64_t(int)> score;  // by age, 0 = newest
    } cases[] = {
        {"51, the oldest lowest", 51, [](int i) { return i == 50 ? 0 : 100 + i; }},
        {"51, the oldest among the best", 51, [](int i) { return i == 50 ? 100000 : 100 + i; }},
        {"60 mixed", 60, [](int i) { return (i * 37) % 61 * 10; }},
        {"50", 50, [](int i) { return i; }},
        {"80 rising", 80, [](int i) { return i; }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Highscores.Clear();
        std::vector<std::shared_ptr<Scores>> all;
        for (int i = 0; i < c.count; ++i) all.push_back(Add(c.score(i)));
        // There are more than 50 of these, so pruning that ignored the date would remove some.
        for (int i = 0; i < 55; ++i) Add(1, kDate + 3);  // a date not shown
        // Expected: the 50 newest and the 25 best (newer first on ties).
        std::vector<int> byScore(c.count);
        for (int i = 0; i < c.count; ++i) byScore[i] = i;
        // The indices start in age order and the sort is stable, so among equal scores the newer
        // one stays ahead, as in the ranking.
        std::stable_sort(byScore.begin(), byScore.end(), [&](int a, int b) { return all[a]->Score > all[b]->Score; });
        std::set<const Scores*> keep;
        for (int i = 0; i < std::min(50, c.count); ++i) keep.insert(all[i].get());
        for (int i = 0; i < std::min(25, c.count); ++i) keep.insert(all[byScore[i]].get());

        Run();
        std::set<const Scores*> kept;
        int others = 0;
        for (auto& r : Highscores.ToVector()) {
            if (r->GameMode == kDate) kept.insert(r.get());
            else ++others;
        }
        EXPECT_EQ(kept, keep);
        EXPECT_EQ(others, 55);
        // Nothing more goes in later frames while the date's records stay.
        Run();
        // The kept set is its own 50 newest plus 25 best, so a second frame finds nothing to
        // remove.
        EXPECT_EQ(Highscores.Count(), keep.size() + 55);
    }
}

TEST_F(Panel, PrunedRecordIsShownInItsFrameAndNothingOutlivesTheCall) {
    for (int i = 0; i < 60; ++i) Add(1000 - i);  // oldest lowest: 51..60 go
    // Index 54 is R55: past the 50 newest and, with falling scores, not among the 25 best. The
    // weak pointer watches it without keeping it alive.
    std::weak_ptr<Scores> gone = Highscores.ToVector()[54];
    Highscores.ToVector()[54]->Best[30] = 1;  // a pruned record still counts
    // Unscrolled, column 55 would lie at 1266 - 972 = 294, far left of the graph.
    fscroll = 1000;
    mx = ColumnX(55);
    my = B - 75;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Shown(), "R55");
    EXPECT_TRUE(gone.expired());  // removed and no longer referenced
    EXPECT_EQ(Highscores.Count(), 50u);
    // The ranking slots and drawscore hold shared pointers; one left set would keep a pruned
    // record alive after the call.
    for (auto& slot : HighTable) EXPECT_FALSE(slot);
    EXPECT_FALSE(drawscore);
    // A replaced table leaves nothing behind either.
    std::weak_ptr<Scores> first = Highscores.First();
    Run();
    Highscores.Clear();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(Run(), 0);
}

// The best score, 100, maps to the full height of 150, so 50 gives 75, and 0 and -7 give 0.
TEST_F(Panel, BackdropColumnsAndLines) {
    Add(100);
    Add(50);
    Add(0);
    Add(-7);         // below the range: at the baseline
    Run();
    auto rects = Of(DrawCall::Rect);
    ASSERT_GE(rects.size(), 1u);
    // The backdrop comes first, since what is drawn later lies on top of it.
    EXPECT_EQ(rects[0].x, W - 8 - S);
    EXPECT_EQ(rects[0].y, B - 422);
    EXPECT_EQ(rects[0].w, 322);
    EXPECT_EQ(rects[0].h, 422);
    EXPECT_FLOAT_EQ(rects[0].alpha, 0.6f);
    auto lines = Of(DrawCall::Line);
    ASSERT_GE(lines.size(), 1u);
    EXPECT_EQ(lines[0].x, W - 8 - S);
    // For a line, the recorded w and h are the end point, not a size.
    EXPECT_EQ(lines[0].w, W - 8);
    EXPECT_EQ(lines[0].y, B - 150);
    EXPECT_EQ(lines[0].b, 80);

    auto points = Of(DrawCall::Image);
    ASSERT_EQ(points.size(), 4u);
    const int ys[] = {B - 150, B - 75, B, B};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const auto& p = points[k - 1];
        EXPECT_EQ(p.frame, 7);
        EXPECT_EQ(p.x, ColumnX(k));  // the 16 x 16 frame centred on the point
        EXPECT_EQ(p.y, ys[k - 1]);
        // Red falls with height: 105 at the top, 180 halfway, 255 on the baseline.
        EXPECT_EQ(p.r, 255 - (B - ys[k - 1]));
    }
    EXPECT_EQ(ColumnX(1), W - 14);
    // Per column a joining line (from the second on) and a divider.
    std::vector<DrawCall> joins, dividers;
    for (size_t i = 1; i < lines.size(); ++i)
        (lines[i].r == 0 ? dividers : joins).push_back(lines[i]);
    ASSERT_EQ(joins.size(), 3u);
    ASSERT_EQ(dividers.size(), 4u);
    // A joining line runs from the older column to the newer one, and its green is 80 plus the
    // older column's height.
    EXPECT_EQ(joins[0].x, ColumnX(2));
    EXPECT_EQ(joins[0].y, B - 75);
    EXPECT_EQ(joins[0].w, ColumnX(1));
    EXPECT_EQ(joins[0].h, B - 150);
    EXPECT_EQ(joins[0].g, 80 + 75);
    EXPECT_EQ(dividers[0].x, ColumnX(1) - 9);
    EXPECT_EQ(dividers[0].h, B - 1);
    EXPECT_FLOAT_EQ(dividers[0].alpha, 0.3f);

    // Only 18 columns fit at fscroll 0; the oldest reachable is column 74.
    Highscores.Clear();
    // Older records score higher here, so all 74 survive the pruning: 50 as newest and the other
    // 24 among the best. Column 18 lies at 1266 - 306 = 960; a 19th, at 942, would fall left of
    // the panel's edge at 952.
    for (int i = 0; i < 74; ++i) Add(100 + i);
    Run();
    EXPECT_EQ(Of(DrawCall::Image).size(), 18u);
    EXPECT_EQ(Of(DrawCall::Image).back().x, W - 320);
    fscroll = 1000;
    Run();
    EXPECT_EQ(Of(DrawCall::Image).back().x, ColumnX(74));
}

// Scores fall with age, so row r and column r are the same record and a case can name either. The
// pointer wins over a hold for the details box, while the held item may keep its own bar. Columns
// go from new to old and rows from top to bottom: a held item met before the hovered one keeps its
// bar, one met after it gets none.
TEST_F(Panel, HoverAndHoldPrecedence) {
    for (int i = 0; i < 20; ++i) Add(1000 - 10 * i);  // R1 best .. R20; row r = column r
    struct Case {
        const char* name;
        // 0 is no hold, a small number is a column, and 1000 plus r is ranking row r: 1003 holds
        // row 3.
        int hold;
        int px, py;  // pointer
        std::string shown;
        std::vector<float> columnBars, rowBars;
        int holdAfter;
        bool press = false;
    } cases[] = {
        {"nothing", 0, -1000, -1000, "", {}, {}, 0},
        {"held column", 2, -1000, -1000, "R2", {float(ColumnX(2) - 9)}, {float(RowTop(2))}, 2},
        {"held newer than hovered: both bars", 2, ColumnX(4), B - 10, "R4",
         {float(ColumnX(2) - 9), float(ColumnX(4) - 9)}, {float(RowTop(4))}, 2},
        {"held older than hovered: one bar", 4, ColumnX(2), B - 10, "R2", {float(ColumnX(2) - 9)}, {float(RowTop(2))}, 4},
        {"column edge belongs to the next column", 0, ColumnX(3) - 9, B - 10, "R4", {float(ColumnX(4) - 9)},
         {float(RowTop(4))}, 0},
        {"top edge is outside", 0, ColumnX(3), B - 150, "", {}, {}, 0},
        {"bottom edge is outside", 0, ColumnX(3), B, "", {}, {}, 0},
        {"press over a column holds it", 0, ColumnX(5), B - 1, "R5", {float(ColumnX(5) - 9)}, {float(RowTop(5))}, 5, true},
        // A held row shows after the graph was drawn: no column bar for it.
        {"held row", 1003, -1000, -1000, "R3", {}, {float(RowTop(3))}, 1003},
        {"held row 3, hovered row 7", 1003, W - 100, RowTop(7) + 8, "R7", {},
         {float(RowTop(3)), float(RowTop(7))}, 1003},
        {"held row 7, hovered row 2", 1007, W - 100, RowTop(2) + 8, "R2", {}, {float(RowTop(2))}, 1007},
        {"hovered column beats held row", 1003, ColumnX(6), B - 50, "R6", {float(ColumnX(6) - 9)}, {float(RowTop(6))}, 1003},
        {"press over a row holds it", 0, W - 100, RowTop(9) + 1, "R9", {}, {float(RowTop(9))}, 1009, true},
        {"press outside keeps the hold", 1004, 10, 10, "R4", {}, {float(RowTop(4))}, 1004, true},
        {"held row beyond the filled rows", 1016, -1000, -1000, "", {}, {}, 1016},
        {"held column out of view", 30, -1000, -1000, "R30", {}, {}, 30},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // These two cases are found by name and refill the table, so a renamed case must be
        // renamed here too. The new table stays for the cases after it, which makes their order
        // matter.
        if (std::string(c.name) == "held row beyond the filled rows") {
            Highscores.Clear();
            for (int i = 0; i < 12; ++i) Add(1000 - 10 * i);
        }
        if (std::string(c.name) == "held column out of view") {
            Highscores.Clear();
            for (int i = 0; i < 40; ++i) Add(1000 - 10 * i);
        }
        // Set for every case, because a press in the case before may have changed it.
        HoldMe = c.hold;
        mx = c.px;
        my = c.py;
        headless::MouseButton(1, c.press);
        Run();
        headless::MouseButton(1, false);
        EXPECT_EQ(Shown(), c.shown);
        auto cb = ColumnBars();
        std::sort(cb.begin(), cb.end());
        auto want = c.columnBars;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(cb, want);
        auto rb = RowBars();
        std::sort(rb.begin(), rb.end());
        // Only the drawn bars are sorted here, so a case must list its row bars from top to
        // bottom.
        EXPECT_EQ(rb, c.rowBars);
        EXPECT_EQ(HoldMe, c.holdAfter);
    }
}

TEST_F(Panel, DraggingHoldsTheLastColumnAndScrollStopsAtItsEnds) {
    for (int i = 0; i < 80; ++i) Add(5000 - i);
    Run();  // prunes to 50 newest + best (all the newest are best)
    // The button stays down for the whole loop, so the hold has to follow the pointer from column
    // to column without a new press.
    headless::MouseButton(1, true);
    my = B - 20;
    for (int k = 1; k <= 6; ++k) {
        mx = ColumnX(k);
        Run();
        EXPECT_EQ(HoldMe, k);
    }
    headless::MouseButton(1, false);
    mx = -1000;
    Run();
    EXPECT_EQ(HoldMe, 6);
    EXPECT_EQ(Shown(), "R6");

    // The left strip scrolls toward older records by 8 up to 1000.
    mx = W - 12 - S + 1;
    my = B - 75;
    // 1000 / 8 is 125 frames; the five extra ones show that the offset stops at the end.
    for (int i = 0; i < 130; ++i) Run();
    EXPECT_EQ(fscroll, 1000);
    // x = 948 is the first position outside the strip. At 992 one more step would still fit, so an
    // unwanted scroll would show.
    mx = W - 12 - S;  // on the edge: outside
    fscroll = 992;
    Run();
    EXPECT_EQ(fscroll, 992);
    // The right strip back to 0.
    mx = W + 270 - S + 61;
    for (int i = 0; i < 130; ++i) Run();
    EXPECT_EQ(fscroll, 0);
}

TEST_F(Panel, RowsThanksBoxAndDetails) {
    auto a = Add(1234, kDate, "A name longer than twenty-four characters");
    a->Best[30] = 1;
    // Bits 0 and 15 select badge frames 0 and 15, the two ends of the badge row.
    a->Badges = 1 | (1 << 15);
    // Packed as year, month, day, hour, minute, second with factors 12, 31, 24, 60 and 60. The
    // result is about 65 billion, so the arithmetic has to start in 64 bits.
    a->Timestamp = ((((int64_t(2026) * 12 + 12) * 31 + 19) * 24 + 7) * 60 + 5) * 60 + 9;
    auto neg = Add(-5, kDate, "Neg");
    neg->Best[30] = 2;  // not a completed day
    for (int i = 0; i < 8; ++i) Add(1);
    // Ten rows: no thanks box.
    Run();
    auto texts = Of(DrawCall::Text);
    // Reads the draw calls anew at each use, so it speaks of the latest Run, unlike texts, which
    // is a copy of the first frame.
    auto has = [&](const std::string& t) {
        for (auto& d : Of(DrawCall::Text))
            if (d.text == t) return true;
        return false;
    };
    // The row cuts the name to 24 characters and pads the score to 12 places with zeros, also in
    // front of a minus sign.
    EXPECT_TRUE(has("A name longer than twent"));
    EXPECT_TRUE(has("000000001234"));
    EXPECT_TRUE(has("0000000000-5"));
    EXPECT_FALSE(has("You've been enjoying"));
    for (auto& d : texts) {
        if (d.text == "000000001234") {
            EXPECT_EQ(d.y, RowTop(1));
        }
    }

    Add(1);  // eleven rows: the thanks box
    // The box's blue follows the clock: 80 at 3000 ms and 110 at 17001 ms.
    headless::SetTime(3000);
    Run();
    bool box = false;
    for (auto& d : Of(DrawCall::Rect))
        if (d.x == W - 12 - S && d.y == 0 && d.w == 330 && d.h == 200) box = d.b == 80 && std::abs(d.alpha - 0.6f) < 1e-4f;
    EXPECT_TRUE(box);
    EXPECT_TRUE(has("You've been enjoying"));
    EXPECT_TRUE(has(GameName1));
    EXPECT_TRUE(has("free downloadable game!"));
    headless::SetTime(17001);
    Run();
    for (auto& d : Of(DrawCall::Rect)) {
        if (d.y == 0 && d.h == 200) {
            EXPECT_EQ(d.b, 110);
        }
    }

    // Details of the record in row 1, hovered.
    mx = W - 100;
    my = RowTop(1) + 5;
    Run();
    // The name, wider than the box, is cut to fit inside it with "...".
    const std::string shown = Shown();
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_EQ(a->Name.substr(0, shown.size() - 3), shown.substr(0, shown.size() - 3));
    // TextWidth measures in the current font, so the font is set before the widths are compared.
    SetImageFont(Font[1]);
    EXPECT_LE(TextWidth(shown), 320);
    EXPECT_GT(TextWidth(a->Name), 320);
    EXPECT_TRUE(has("1234"));
    EXPECT_TRUE(has("Complete!"));
    EXPECT_TRUE(has("19-12-2026, 07:05:09"));
    std::vector<DrawCall> badges;
    for (auto& d : Of(DrawCall::Image))
        if (d.image == BadgeIcons) badges.push_back(d);
    ASSERT_EQ(badges.size(), 2u);
    EXPECT_FLOAT_EQ(badges[0].sx, 0.28f);
    EXPECT_EQ(badges[0].frame, 0);
    EXPECT_EQ(badges[1].frame, 15);
    // Badges stand 20 apart, so frames 0 and 15 are 300 apart. The first is centred half its drawn
    // width, 8.96, right of x = 956.
    EXPECT_NEAR(badges[1].x - badges[0].x, 300, 1e-3);
    EXPECT_NEAR(badges[0].x, W - 4 - S + 64 * 0.28f / 2, 1e-3);
    float sx, sy;
    // Badges are drawn at scale 0.28; the scale must be back at 1 for whatever is drawn next.
    GetScale(sx, sy);
    EXPECT_EQ(sx, 1);

    my = RowTop(11) + 5;  // the lowest score; Best[30] = 2: no "Complete!"
    Run();
    EXPECT_EQ(Shown(), "Neg");
    EXPECT_FALSE(has("Complete!"));
}

// Scores outside 32 bits are held at the ends of the graph: the large ones at B - 150, INT64_MIN
// on the baseline.
TEST_F(Panel, EdgeScoresStayInsideTheGraph) {
    Add(INT64_MAX);
    Add(INT64_MIN);
    Add(int64_t(INT_MAX) + 5);
    Add(0);
    Run();
    auto points = Of(DrawCall::Image);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].y, B - 150);
    EXPECT_EQ(points[1].y, B);
    EXPECT_EQ(points[2].y, B - 150);
    EXPECT_EQ(points[3].y, B);
    EXPECT_EQ(GraphHeight(INT64_MAX, INT_MAX), 150);
    // A best score of 0 must not end in a division by zero; the height is the full 150.
    EXPECT_EQ(GraphHeight(1, 0), 150);
    // The first title frame: date code 1 matches nothing.
    headless::ClearDraws();
    EXPECT_EQ(Graph(S, 1, 0, 0), 0);
    // Without a matching record, the backdrop and the top rule are still drawn, and no record is
    // pruned.
    EXPECT_EQ(Of(DrawCall::Rect).size(), 1u);
    EXPECT_EQ(Of(DrawCall::Line).size(), 1u);
    EXPECT_EQ(Highscores.Count(), 4u);
}

TEST_F(Panel, HeldRowIsNotTakenForAColumnOfADateWithOverAThousandRecords) {
    for (int i = 0; i < 1001; ++i) Add(5000 - i);  // R1 best; column 1001 is R1001
    // 1001 could mean row 1 or column 1001, and in this first frame both exist. The row reading
    // wins, so R1 is shown and not R1001.
    HoldMe = 1001;
    Run();
    EXPECT_EQ(Shown(), "R1");
    EXPECT_EQ(Highscores.Count(), 50u);
}

TEST_F(Panel, ReloadedTableLeavesNoRecordBehind) {
    namespace fs = std::filesystem;
    const fs::path old = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("panel_reload_" + std::to_string(getpid()));
    fs::create_directories(dir);
    // LoadScores finds scores.dat through the current directory, so the test works in one of its
    // own.
    ChangeDir(dir.string());
    std::ofstream(dir / "scores.dat", std::ios::binary) << "7|Ann|0|100|0|" << kDate << "|0|0\r\n0\r\n";
    LoadScores();
    std::weak_ptr<Scores> ann = Highscores.First();
    mx = ColumnX(1);
    my = B - 5;
    // Hovering and holding the column makes the panel refer to the record in as many ways as it
    // can before the table is replaced.
    HoldMe = 1;
    Run();
    EXPECT_EQ(Shown(), "Ann");
    std::ofstream(dir / "scores.dat", std::ios::binary | std::ios::trunc) << "";
    LoadScores();  // a file without records: the table empties
    EXPECT_TRUE(ann.expired());
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Shown(), "");
    // Leaves the directory before it is deleted, so later tests do not run in one that no longer
    // exists.
    ChangeDir(old.string());
    fs::remove_all(dir);
}
