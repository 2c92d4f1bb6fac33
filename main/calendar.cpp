/*
 * Draws the title's month heading and day grid for the date in MyD, MyM and MyY. Drawing the grid
 * also updates state: PlayDay takes the column of the selected day, and the title state records
 * the month's length, the date drawn and whether that day lies in the future. The heading reads
 * PlayDay, so it shows the weekday found by the latest grid drawing.
 */
#include "main/calendar.h"

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/dates.h"
#include "framework/display.h"
#include "framework/draw.h"
#include "framework/fontslots.h"
#include "game/badges.h"
#include "game/complete.h"
#include "game/state.h"
#include "main/chosendate.h"
#include "main/title.h"
#include "platform/platform.h"
#include "world/lists.h"

int CalendarLeft(int jscrw) { return jscrw / 2 - 175; }
int CalendarTop(int jscrh, int slideOffset) { return jscrh / 2 + 200 + slideOffset; }

// Later rules override earlier ones: a completed day gets its own colour even if it is also in the
// future.
CellFill CalendarCellFill(bool selected, bool future, bool completed) {
    CellFill f{180, 180, 180, 0.7f};
    if (selected) f = {255, 255, 0, 1.0f};
    if (future) {
        f = {180, 180, 180, 0.1f};
        if (selected) f = {255, 255, 100, 0.4f};
    }
    if (completed) {
        f = {100, 255, 255, 1.0f};
        if (selected) f.alpha = 0.8f;
    }
    return f;
}

int IsCompleted(int d, int m, int y) { return DateCompleted(d, m, y) ? 1 : 0; }

void DrawMonthHeader(const TitleState& s) {
    SetImageFont(BaseFont[FontMain32]);
    SetSize(1);
    SetCol(255, 255, 255, 1);
    const int top = CalendarTop(JScrh, SlideOffset(s));
    Text(JScrw / 2, top - 60, MonthName(MyM, 1) + " " + Str(MyY), 1, 1);
    int day = PlayDay;
    // Keeps the index into Title within 31 to 37.
    if (day < 0 || day > 6) day = 0;
    Text(JScrw / 2, top - 30, Title[day + 31], 1, 1);
}

void DrawCalendar(TitleState& s) {
    SetImageFont(Font[FontMain16]);
    SetSize(1);
    const int top = CalendarTop(JScrh, SlideOffset(s));
    const int left = CalendarLeft(JScrw);
    const std::string first = MonthDateString(MyM, MyY);
    s.monthDays = CalenderDays(first);
    // Shifts the weekday so that a value of 1 becomes column 0 and 0 becomes column 6. With 3, c1
    // is 2 and the counter starts at -2, so the third cell shows day 1.
    const int c1 = (CalenderDay(first) + 6) % 7;
    int counter = -c1;
    s.future = 0;
    s.drawnD = MyD;
    s.drawnM = MyM;
    s.drawnY = MyY;
    // Six rows are needed: 31 days starting in column 6 reach cell 37, past the 35 of five rows.
    for (int r = 0; r <= 5; ++r) {
        for (int c = 0; c <= 6; ++c) {
            ++counter;
            const int d = counter;
            if (d < 1 || d > s.monthDays) continue;
            const bool selected = d == MyD;
            const bool future = IsFutureDay(d, MyM, MyY) != 0;
            const bool completed = IsCompleted(d, MyM, MyY) != 0;
            // If MyD exceeds the month's length no cell matches, and PlayDay keeps its old value.
            if (selected) {
                PlayDay = c;
                if (future) s.future = 1;
            }
            const CellFill f = CalendarCellFill(selected, future, completed);
            SetCol(static_cast<float>(f.r), static_cast<float>(f.g), static_cast<float>(f.b), f.alpha);
            DrawRect(static_cast<float>(left + 50 * c), static_cast<float>(top + 40 * r), 48, 38);
            SetCol(0, 0, 0, 1);
            Text(left + 50 * c + 4, top + 40 * r + 20, Str(d), 0, 0);
        }
    }
}
