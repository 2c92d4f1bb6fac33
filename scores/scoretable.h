// Score records and the score file "scores.dat" in the week folder: two
// lines per finished game, newest first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/storedfile.h"
#include "platform/list.h"

struct Scores {
    int64_t Score = 0;
    int64_t Timestamp = 0;
    int Badges = 0;
    std::string Name;
    int Best[31] = {};
    int Level = 0;
    int GameMode = 0;
    int GameFlags = 0;
    int Quit = 0;

    // Sign of the order against another record: positive when `other` is
    // newer, compared at the full 64-bit width; 1 for no record.
    int Compare(const Scores* other) const;
};

extern TList<Scores> Highscores;  // newest first between operations
extern std::shared_ptr<Scores> High;
// "scores.dat" and how its last read ended.
extern StoredFile ScoresStore;

// Stable sort into table order: newest first, equal stamps keep their order.
void SortScores();

// Replaces the table with the records of "scores.dat" when it is a regular
// file that can be opened; otherwise changes nothing. MyName becomes the
// name of the file's first record line. Notes in ScoresStore whether the file
// was read whole, had lines it could not read, or could not be read (read
// error, terminate request during the read).
int LoadScores();
// Writes the table, sorted, into "scores.dat" through a temporary file; on
// any failure the old file stays and the debug log says why. An unreadable
// file stays while the table is what its read made; a damaged one is kept
// beside the new one once.
int SaveScores();

// The bytes SaveScores writes for the current table (after sorting).
std::string ScoreFileText();
// How a read of the score file went.
struct ScoreRead {
    int unreadLines = 0;   // lines that are not what the writer makes
    bool failed = false;   // a read error ended it
    bool stopped = false;  // a terminate request ended it
};
// Reads the records of an open stream into the table (the table is emptied
// first) and sorts it once. Returns the number of records read.
int ReadScoreStream(int stream, ScoreRead* how = nullptr);

// Appends the record of a finished game (from the running game's result)
// and sorts the table. `quit` is 1 when the game ended through "Quit".
void AddGameRecord(int quit);
