// The month header with the day title, and the date calendar.
#pragma once

struct TitleState;

// Geometry: cell (r, c) of the grid at (L + 50c, T + 40r), 48 x 38.
int CalendarLeft(int jscrw);
int CalendarTop(int jscrh, int slideOffset);
// Fill of a drawn cell by its marks.
struct CellFill { int r, g, b; float alpha; };
CellFill CalendarCellFill(bool selected, bool future, bool completed);
// 1 when `complete` holds day d of month m, year y.
int IsCompleted(int d, int m, int y);

void DrawMonthHeader(const TitleState& s);
// Sets PlayDay, the future flag, the days in the month and the drawn date.
void DrawCalendar(TitleState& s);
