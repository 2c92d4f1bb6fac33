#include "scores/scoretable.h"

#include <climits>
#include <vector>

#include "framework/appstate.h"
#include "framework/dates.h"
#include "framework/log.h"
#include "framework/storedfile.h"
#include "framework/textutil.h"
#include "platform/platform.h"
#include "scores/result.h"

TList<Scores> Highscores;
std::shared_ptr<Scores> High;
StoredFile ScoresStore{"scores.dat"};

// Compares the full 64-bit timestamps, not their difference cut to 32 bits:
// a deliberate mend, since a wrapping difference orders three records far
// apart in time in a circle, which no sort can follow; for stamps within
// 2^31 of each other (every real table) both give the same order.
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

namespace {

// The fields of a line as SplitText numbers them: the line without its
// leading and trailing control bytes and blanks, cut at each "|". All of
// them at once, since a record line is split into 30 fields.
std::vector<std::string> Fields(const std::string& line) {
    size_t b = 0, e = line.size();
    while (b < e && static_cast<unsigned char>(line[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(line[e - 1]) <= 32) --e;
    std::vector<std::string> out;
    for (size_t at = b;;) {
        const size_t bar = line.find('|', at);
        if (bar == std::string::npos || bar >= e) {
            out.push_back(line.substr(at, e - at));
            return out;
        }
        out.push_back(line.substr(at, bar - at));
        at = bar + 1;
    }
}

// Field n (from 1), or SplitText's "-+-" past the last.
const std::string& Field(const std::vector<std::string>& f, size_t n) {
    static const std::string kNone = "-+-";
    return n >= 1 && n <= f.size() ? f[n - 1] : kNone;
}

// A number as the writer makes it.
bool WrittenNumber(const std::string& s) {
    const size_t digits = !s.empty() && s[0] == '-' ? 1 : 0;
    return s.size() > digits && s.find_first_not_of("0123456789", digits) == std::string::npos;
}

// A record line as the writer makes it: up to 8 fields, all but the name
// numbers.
bool RecordLineUnderstood(const std::vector<std::string>& f) {
    if (f.size() > 8) return false;
    for (size_t i = 0; i < f.size(); ++i)
        if (i != 1 && !WrittenNumber(f[i])) return false;
    return true;
}

// A line of best values: up to 30 numbers.
bool BestLineUnderstood(const std::string& line) {
    if (line.empty()) return true;
    const std::vector<std::string> f = Fields(line);
    if (f.size() > 30) return false;
    for (const std::string& v : f)
        if (!WrittenNumber(v)) return false;
    return true;
}

// What a save right now would write, leaving High as it is.
std::string ContentNow() {
    const std::shared_ptr<Scores> high = High;
    std::string text = ScoreFileText();
    High = high;
    return text;
}

}  // namespace

int ReadScoreStream(int stream, ScoreRead* how) {
    Highscores.Clear();
    High.reset();  // no record of the replaced table stays referenced
    int records = 0;
    unsigned lines = 0;
    ScoreRead result;
    do {
        if ((++lines & 1023) == 0 && StopReading()) {
            result.stopped = true;
            break;
        }
        std::string line = ReadLine(stream);
        if (StreamError(stream)) break;
        if (line.find('|') == std::string::npos) {
            // Lines of blanks and control bytes carry nothing; others are junk.
            if (Fields(line)[0].size() > 0) ++result.unreadLines;
            continue;
        }
        const std::vector<std::string> f = Fields(line);
        if (!RecordLineUnderstood(f)) ++result.unreadLines;
        auto rec = std::make_shared<Scores>();
        High = rec;
        rec->Score = ToLong(Field(f, 1));
        rec->Name = Trim(Field(f, 2));
        if (records == 0) MyName = rec->Name;
        rec->Badges = NonNegative(Field(f, 3));
        rec->Timestamp = ToLong(Field(f, 4));
        rec->Level = NonNegative(Field(f, 5));
        rec->GameMode = NonNegative(Field(f, 6));
        rec->GameFlags = NonNegative(Field(f, 7));
        rec->Quit = NonNegative(Field(f, 8));
        const std::string bestLine = ReadLine(stream);
        if (!BestLineUnderstood(bestLine)) ++result.unreadLines;
        const std::vector<std::string> best = Fields(bestLine);
        for (int k = 1; k <= 30; ++k) rec->Best[k] = NonNegative(Field(best, k));
        Highscores.AddLast(rec);
        ++records;
    } while (!Eof(stream) && !StreamError(stream));
    result.failed = StreamError(stream) != 0;
    // One stable sort gives the same order as sorting after every line. A
    // read stopped for a terminate request is not used: no time spent.
    if (!result.stopped) SortScores();
    if (how) *how = result;
    return records;
}

int LoadScores() {
    if (FileType("scores.dat") != 1) {
        NoteRead(ScoresStore, FileRead::Absent);
        return 0;
    }
    int stream = ReadFile("scores.dat");
    if (stream == 0) {
        Debug("\tscores.dat could not be opened; the score table is kept and the file is not written over");
        NoteRead(ScoresStore, FileRead::Unreadable, ContentNow());
        return 0;
    }
    ScoreRead how;
    const int records = ReadScoreStream(stream, &how);
    CloseFile(stream);
    if (how.stopped) {
        Debug("\tscores.dat: a terminate request after " + Str(records) + " records; the file is not written over");
        NoteRead(ScoresStore, FileRead::NotRead);
    } else if (how.failed) {
        Debug("\tscores.dat: a read error after " + Str(records) + " records; the file is not written over");
        NoteRead(ScoresStore, FileRead::Unreadable, ContentNow());
    } else if (how.unreadLines > 0) {
        Debug("\tscores.dat has " + Str(how.unreadLines) + " lines that could not be read; the original is kept" +
              " beside it at the next save");
        NoteRead(ScoresStore, FileRead::Damaged);
    } else {
        NoteRead(ScoresStore, FileRead::Whole);
    }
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
    GuardedSave(ScoresStore, ScoreFileText);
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
