#include "scores/records.h"

#include <climits>

#include "framework/appstate.h"
#include "framework/dates.h"
#include "framework/log.h"
#include "framework/textutil.h"
#include "platform/platform.h"
#include "scores/result.h"

TList<Scores> Highscores;
std::shared_ptr<Scores> High;

int Scores::Compare(const Scores* other) const {
    if (!other) return 1;
    if (other->Timestamp > Timestamp) return 1;
    if (other->Timestamp < Timestamp) return -1;
    return 0;
}

void SortScores() {
    // A later record moves ahead only when it is newer.
    Highscores.Sort([](const Scores& a, const Scores& b) { return b.Compare(&a) > 0; });
}

namespace {

// A 32-bit field made non-negative; the lowest value, whose absolute value
// does not fit, reads as the highest.
int NonNegative(const std::string& field) {
    int v = ToInt(field);
    if (v == INT_MIN) return INT_MAX;
    return v < 0 ? -v : v;
}

// A name is written unchanged except for the bytes that would break its
// record line: the field separator, the line ends and the zero byte that
// ends a line on reading.
char Storable(unsigned char c) {
    bool ok = c != '|' && c != '\n' && c != '\r' && c != 0;
    return ok ? char(c) : '?';
}

std::string StoredName(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (unsigned char c : name) out += Storable(c);
    return out;
}

}  // namespace

int ReadScoreStream(int stream) {
    Highscores.Clear();
    High.reset();  // no record of the replaced table stays referenced
    int records = 0;
    do {
        std::string line = ReadLine(stream);
        if (StreamError(stream)) break;
        if (line.find('|') == std::string::npos) continue;
        auto rec = std::make_shared<Scores>();
        High = rec;
        rec->Score = ToLong(SplitText(line, "|", 1));
        rec->Name = Trim(SplitText(line, "|", 2));
        if (records == 0) MyName = rec->Name;
        rec->Badges = NonNegative(SplitText(line, "|", 3));
        rec->Timestamp = ToLong(SplitText(line, "|", 4));
        rec->Level = NonNegative(SplitText(line, "|", 5));
        rec->GameMode = NonNegative(SplitText(line, "|", 6));
        rec->GameFlags = NonNegative(SplitText(line, "|", 7));
        rec->Quit = NonNegative(SplitText(line, "|", 8));
        std::string best = ReadLine(stream);
        for (int k = 1; k <= 30; ++k) rec->Best[k] = NonNegative(SplitText(best, "|", k));
        Highscores.AddLast(rec);
        ++records;
    } while (!Eof(stream) && !StreamError(stream));
    // One stable sort gives the same order as sorting after every line.
    SortScores();
    return records;
}

int LoadScores() {
    if (FileType("scores.dat") != 1) return 0;
    int stream = ReadFile("scores.dat");
    if (stream == 0) {
        Debug("\tscores.dat could not be opened; the score table is kept");
        return 0;
    }
    ReadScoreStream(stream);
    CloseFile(stream);
    return 0;
}

std::string ScoreFileText() {
    SortScores();
    std::string out;
    Highscores.ForEach([&](const std::shared_ptr<Scores>& r) {
        High = r;
        out += Str(r->Score) + "|" + StoredName(r->Name) + "|" + Str(r->Badges) + "|" + Str(r->Timestamp) + "|" +
               Str(r->Level) + "|" + Str(r->GameMode) + "|" + Str(r->GameFlags) + "|" + Str(r->Quit) + "\r\n";
        for (int k = 1; k <= 30; ++k) {
            out += Str(r->Best[k]);
            out += k < 30 ? "|" : "\r\n";
        }
    });
    return out;
}

int SaveScores() {
    if (!WriteFileAtomic("scores.dat", ScoreFileText()))
        Debug("\tscores.dat could not be written; the previous file is kept");
    return 0;
}

void AddGameRecord(int quit) {
    auto rec = std::make_shared<Scores>();
    High = rec;
    rec->Score = score;
    rec->Timestamp = Timestamp("");
    rec->Badges = Mybadges;
    rec->Name = MyName;
    for (int k = 1; k <= 30; ++k) rec->Best[k] = MyBest[k];
    rec->Level = GameLevel;
    rec->GameMode = GameMode;
    rec->GameFlags = GameFlags;
    rec->Quit = quit;
    Highscores.AddLast(rec);
    SortScores();
}
