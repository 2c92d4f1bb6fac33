// The ranking of the shown date's records and its table of rows.
#pragma once

#include <memory>
#include <vector>

#include "scores/scoretable.h"

// 1 when the record belongs to the date code, level and flags shown.
bool ScoreMatches(const Scores& r, int mode, int level, int flags);
// The table's records of one date code, level and flags, in table order,
// from an index of the whole table that is made again only when the table
// changes: a frame costs the same however many records other dates hold.
std::vector<std::shared_ptr<Scores>> RecordsOf(int mode, int level, int flags);
// Takes records of that date code, level and flags out of the table (and
// the index) in one pass.
void RemoveRecords(int mode, int level, int flags, const std::vector<const Scores*>& gone);
// Refills HighTable slots 1..25 with the best matching records (a newer
// record stays above an older one with the same score) and gives the best
// score, saturated to 1..2^31-1.
int RankScores(int mode, int level, int flags);
// Rows 1..16 of HighTable with hover and hold; gives the filled rows.
int DrawRanking(int slide);
// Top of ranking row r (1..16) for the panel baseline.
int RankRowTop(int baseline, int r);
