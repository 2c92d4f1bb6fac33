// Program-wide values that the framework reads and the main program fills
// at start-up (week number, title, flow state, driver list).
#pragma once

#include <string>
#include <vector>

// The week number; the week folder is named by it in three digits.
inline constexpr int GameWeek = 237;
inline const std::string GameName1 = "Tumbril's";
inline const std::string GameName2 = "Zavirezuz";
// "#237 : Tumbril's Zavirezuz", built by the start-up code (also the window title).
extern std::string GameName;

// 0 outside a game, 1 while a game runs, 2 while its pause menu is open.
extern int InGame;
// Clock at the start of the running game, moved on by every pause.
extern int GameStart;
// 1 while the debug overlay shows (1 at program start).
extern int DebugMode;
extern int MouseInput;
extern int AvailablePlayers;
// The chosen date's code year * 370 + month * 32 + day (1 before the first
// title frame); it seeds the cave and keys the score records.
extern int GameMode;
// Weekday of the chosen date, 0 Monday .. 6 Sunday: selects the day rules.
extern int PlayDay;
// Level and flags filters of the score records (nothing sets them: 0).
extern int GameLevel;
extern int GameFlags;
// Number of badges in a game (16).
extern int GameBadges;
// The platform's audio driver names, taken once at start-up; Options[OptAudioDriver] indexes it.
extern std::vector<std::string> AuxDrivers;

// "237/": the week folder relative to the data folder.
std::string WeekFolder();
// "#" + GameWeek + " : " + GameName1 + " " + GameName2.
std::string BuildGameName();
