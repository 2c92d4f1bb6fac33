// The month header, the date calendar's geometry and colours, and the
// values it leaves for the rest of the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/display.h"
#include "game/badges.h"
#include "framework/appstate.h"
#include "game/dayrules.h"
#include "game/state.h"
#include "main/calendar.h"
#include "main/chosendate.h"
#include "main/title.h"
#include "tests/main/title_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "world/lists.h"

namespace {

using headless::DrawCall;

// Today is fixed at 15 September 2024, so which days count as future does not depend on the
// machine's clock.
class CalendarTest : public TitleScreenTest {
protected:
    void SetUp() override {
        OpenTitleScreen(15, 9, 2024);
        FillDayRules();
    }

    // Draws one calendar and returns the cells: day -> its rectangle.
    struct Cell { DrawCall rect; DrawCall text; };
    // A cell is recognised as a rectangle followed directly by a text, so anything drawn between
    // the two would hide it. Days are drawn in ascending order, which lets the tests find a day at
    // index day - 1. Writing the bound as i + 1 < size keeps an empty recording from wrapping
    // below zero.
    std::vector<Cell> Draw(TitleState& s) {
        headless::ClearDraws();
        DrawCalendar(s);
        std::vector<Cell> cells;
        const auto& d = headless::Draws();
        for (size_t i = 0; i + 1 < d.size(); ++i) {
            if (d[i].kind == DrawCall::Rect && d[i + 1].kind == DrawCall::Text) {
                cells.push_back({d[i], d[i + 1]});
            }
        }
        return cells;
    }
    // Appends without looking for duplicates, so a test can record the same date twice.
    void Complete(int d, int m, int y) {
        comp = std::make_shared<lete>(lete{d, m, y});
        ListAddLast(complete, comp);
    }
};

TEST_F(CalendarTest, MonthStartingOnSunday) {
    MyD = 1; MyM = 9; MyY = 2024;  // 1 September 2024 is a Sunday
    TitleState s;
    // At 32 the calendar has finished sliding and stands at its resting height; a smaller value
    // would shift every expected y.
    s.slide = 32;
    const auto cells = Draw(s);
    ASSERT_EQ(cells.size(), 30u);
    // L is 465 and T is 680. Columns run from Monday at 0 to Sunday at 6, so the 1st sits at x 765
    // in row 0, and the 30th, a Monday, at x 465 and y 880 in row 5.
    const int L = 1280 / 2 - 175, T = 960 / 2 + 200;
    struct Pos { int day, row, col; };
    for (Pos p : {Pos{1, 0, 6}, Pos{2, 1, 0}, Pos{30, 5, 0}, Pos{15, 2, 6}}) {
        const Cell& c = cells[p.day - 1];
        EXPECT_FLOAT_EQ(c.rect.x, L + 50 * p.col) << p.day;
        EXPECT_FLOAT_EQ(c.rect.y, T + 40 * p.row) << p.day;
        EXPECT_FLOAT_EQ(c.rect.w, 48);
        EXPECT_FLOAT_EQ(c.rect.h, 38);
        EXPECT_EQ(c.text.text, std::to_string(p.day));
        EXPECT_FLOAT_EQ(c.text.x, L + 50 * p.col + 4);
        EXPECT_FLOAT_EQ(c.text.y, T + 40 * p.row + 20);
        EXPECT_EQ(c.text.r, 0);
        EXPECT_FLOAT_EQ(c.text.alpha, 1);
    }
    // Drawing also sets PlayDay to the weekday of the chosen date, with Monday as 0; the 1st is a
    // Sunday, hence 6.
    EXPECT_EQ(PlayDay, 6);
    EXPECT_EQ(s.monthDays, 30);
    EXPECT_EQ(s.future, 0);
}

TEST_F(CalendarTest, RowsUsedByMonthShape) {
    // The last row is (column of the 1st + days - 1) / 7, rounded down. March 2026 starts in
    // column 6: (6 + 31 - 1) / 7 gives 5. February 2021 starts in column 0: 27 / 7 gives 3.
    struct Shape { int m, y, days, lastRow; };
    const Shape shapes[] = {
        {2, 2021, 28, 3},   // February starting on a Monday fills rows 0..3
        {2, 2024, 29, 4},
        {2, 2023, 28, 4},
        {3, 2026, 31, 5},   // 31 days from a Sunday
        {8, 2026, 31, 5},   // 31 days from a Saturday
        {11, 2026, 30, 5},  // 30 days from a Sunday
        {6, 2026, 30, 4},
    };
    for (const auto& sh : shapes) {
        MyD = 1; MyM = sh.m; MyY = sh.y;
        TitleState s;
        s.slide = 32;
        const auto cells = Draw(s);
        // This has to stop the test on a mismatch, because cells.back() below is undefined on an
        // empty vector.
        ASSERT_EQ(static_cast<int>(cells.size()), sh.days) << sh.m << "/" << sh.y;
        EXPECT_EQ(s.monthDays, sh.days);
        const int T = 960 / 2 + 200;
        EXPECT_FLOAT_EQ(cells.back().rect.y, T + 40 * sh.lastRow) << sh.m << "/" << sh.y;
    }
}

TEST_F(CalendarTest, CellColours) {
    struct Fill { int r, g, b; float a; };
    struct Case { bool sel, fut, done; Fill f; };
    // Completion outranks the other two states for the colour. Being chosen then only lowers the
    // alpha from 1.0 to 0.8, and being in the future changes nothing.
    const Case cases[] = {
        {false, false, false, {180, 180, 180, 0.7f}},
        {true, false, false, {255, 255, 0, 1.0f}},
        {false, true, false, {180, 180, 180, 0.1f}},
        {true, true, false, {255, 255, 100, 0.4f}},
        {false, false, true, {100, 255, 255, 1.0f}},
        {false, true, true, {100, 255, 255, 1.0f}},
        {true, false, true, {100, 255, 255, 0.8f}},
        {true, true, true, {100, 255, 255, 0.8f}},
    };
    for (const auto& c : cases) {
        const CellFill f = CalendarCellFill(c.sel, c.fut, c.done);
        EXPECT_EQ(f.r, c.f.r);
        EXPECT_EQ(f.g, c.f.g);
        EXPECT_EQ(f.b, c.f.b);
        EXPECT_FLOAT_EQ(f.alpha, c.f.a);
    }
    // The same rules as drawn: today 15 Sep 2024 chosen, 10th completed twice,
    // 20th completed in the future, a record of another month marks nothing.
    MyD = 15; MyM = 9; MyY = 2024;
    Complete(10, 9, 2024);
    Complete(10, 9, 2024);
    Complete(20, 9, 2024);
    Complete(11, 9, 2023);
    // Day 0 matches no cell, so such a record must pass without marking anything.
    Complete(0, 9, 2024);
    TitleState s;
    const auto cells = Draw(s);
    auto fill = [&](int day) { const auto& r = cells[day - 1].rect; return Fill{r.r, r.g, r.b, r.alpha}; };
    auto same = [](Fill a, Fill b) { return a.r == b.r && a.g == b.g && a.b == b.b && std::abs(a.a - b.a) < 1e-5; };
    EXPECT_TRUE(same(fill(15), {255, 255, 0, 1.0f}));
    EXPECT_TRUE(same(fill(14), {180, 180, 180, 0.7f}));
    EXPECT_TRUE(same(fill(16), {180, 180, 180, 0.1f}));
    EXPECT_TRUE(same(fill(10), {100, 255, 255, 1.0f}));
    EXPECT_TRUE(same(fill(20), {100, 255, 255, 1.0f}));
    EXPECT_TRUE(same(fill(11), {180, 180, 180, 0.7f}));
    // Today itself is not in the future; the flag follows the chosen day, not the completed 20th.
    EXPECT_EQ(s.future, 0);
}

TEST_F(CalendarTest, FutureChosenDaySetsTheFlag) {
    MyD = 16; MyM = 9; MyY = 2024;
    TitleState s;
    const auto cells = Draw(s);
    EXPECT_EQ(s.future, 1);
    // Index 15 is the 16th. Blue 100 sets a chosen future day apart from a chosen past one, whose
    // blue is 0.
    EXPECT_EQ(cells[15].rect.b, 100);
    EXPECT_FLOAT_EQ(cells[15].rect.alpha, 0.4f);
    // A completed future day still sets it, under the completed colour.
    Complete(16, 9, 2024);
    const auto again = Draw(s);
    EXPECT_EQ(s.future, 1);
    EXPECT_FLOAT_EQ(again[15].rect.alpha, 0.8f);
    // Every day of a later month of the same year is faded.
    MyD = 1; MyM = 10;
    const auto oct = Draw(s);
    // The chosen 1st has alpha 0.4 and the other days 0.1, so 0.4 is the upper limit; the small
    // addition absorbs float rounding.
    for (const auto& c : oct) EXPECT_LE(c.rect.alpha, 0.4f + 1e-6);
    // And no day of an earlier year.
    MyY = 2023; MyM = 12; MyD = 31;
    const auto dec = Draw(s);
    // The same TitleState held 1 from the earlier draws, so this also shows that a draw clears the
    // flag again.
    EXPECT_EQ(s.future, 0);
    // The loop stops one short because the last cell, the 31st, is the chosen day and has its own
    // fill.
    for (size_t i = 0; i + 1 < dec.size(); ++i) EXPECT_FLOAT_EQ(dec[i].rect.alpha, 0.7f);
}

TEST_F(CalendarTest, SlidesInFromBelow) {
    MyD = 2; MyM = 9; MyY = 2024;
    TitleState s;
    s.slide = 1;
    const auto cells = Draw(s);
    // With slide at 1 the calendar is 775 lower than at 32, which fits 25 units for each of the 31
    // steps left. The 2nd is in row 1, so its y is 680 + 775 + 40 = 1495, below the 960 high
    // screen, yet it is still drawn.
    EXPECT_FLOAT_EQ(cells[1].rect.y, 960 / 2 + 200 + 775 + 40);
    EXPECT_EQ(PlayDay, 0);
}

TEST_F(CalendarTest, MonthHeaderAndDayTitle) {
    MyD = 1; MyM = 9; MyY = 2024;
    // Set by hand because DrawCalendar, which would derive it from the date, is not called here;
    // the second line of the header follows this weekday.
    PlayDay = 6;
    TitleState s;
    s.slide = 32;
    headless::ClearDraws();
    DrawMonthHeader(s);
    std::vector<DrawCall> texts;
    for (const auto& d : headless::Draws()) if (d.kind == DrawCall::Text) texts.push_back(d);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "September 2024");
    EXPECT_EQ(texts[1].text, "Sundays of Darkness");
    EXPECT_EQ(texts[0].r, 255);
    // Centred on both axes on (JScrw / 2, T - 60) and (JScrw / 2, T - 30).
    const float w0 = static_cast<float>(TextWidth("September 2024"));
    EXPECT_NEAR(texts[0].x, 640 - static_cast<int>(w0) / 2, 1.0);
    EXPECT_LT(texts[0].y, texts[1].y);
    EXPECT_NEAR(texts[1].y - texts[0].y, 30, 0.5);
}

TEST_F(CalendarTest, AMillionCompletionsOfOtherDates) {
    MyD = 10; MyM = 9; MyY = 2024;
    // The years run from 1000 to 1999, so none of these match 2024 although many share its day and
    // month. A lookup that left out the year would mark wrong cells.
    for (int i = 0; i < 1000000; ++i) Complete(1 + i % 28, 1 + (i / 28) % 12, 1000 + i % 1000);
    Complete(3, 9, 2024);
    Complete(20, 9, 2024);
    TitleState s;
    // Repeated frames over an unchanged list must keep giving the same marks.
    for (int frame = 0; frame < 3; ++frame) {
        const auto cells = Draw(s);
        ASSERT_EQ(cells.size(), 30u);
        for (const Cell& c : cells) {
            const int d = std::stoi(c.text.text);
            const bool done = d == 3 || d == 20;
            EXPECT_EQ(c.rect.r == 100 && c.rect.g == 255 && c.rect.b == 255, done) << "day " << d;
        }
    }
    // A completion added while the title runs shows at once.
    MyD = 11;
    // Added after three frames have been drawn and queried with no draw in between, so an answer
    // remembered from those frames must not hide the new record.
    comp = std::make_shared<lete>(lete{11, 9, 2024});
    ListAddLast(complete, comp);
    EXPECT_EQ(IsCompleted(11, 9, 2024), 1);
    EXPECT_EQ(IsCompleted(12, 9, 2024), 0);
}

}  // namespace
