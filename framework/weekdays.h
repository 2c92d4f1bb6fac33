// Weekday indices as PlayDay, WeekdayIndex and the day rules number them:
// Monday 0 .. Sunday 6 (CalenderDay counts from Sunday instead).
#pragma once

namespace Weekday {
inline constexpr int Monday = 0;     // more, stronger and faster enemies
inline constexpr int Tuesday = 1;    // a wider game, badges placed farther away
inline constexpr int Wednesday = 2;  // a more open cave
inline constexpr int Thursday = 3;   // a cave that needs more digging, more gems
inline constexpr int Friday = 4;     // a time limit
inline constexpr int Saturday = 5;   // badges placed nearer
inline constexpr int Sunday = 6;     // darkness
}  // namespace Weekday
