#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

// The record of a pupil's answers at one level: which sums (level 1) or
// kinds of sum (levels 2 to 4) the pupil knows. Pure rules, no files; the
// files are in AnswerFile.h. The file's format is docs/answers.md.
namespace zefro::answers {

// One first click of a question, as the drill saw it.
struct SumAnswer {
    double upper = 0;  // the upper row, the second drawn number
    double lower = 0;  // the lower row, the first drawn number
    bool right = false;
    std::optional<double> choice; // the wrong sum clicked first (none when right)
    qint64 ms = 0; // from the question appearing to the first click
    friend bool operator==(const SumAnswer&, const SumAnswer&) = default;
};

// What a wrong first choice says went wrong, by its distance from the sum.
// The designed wrong sums lie 1 to 4 steps of 1, 10 or 100 from it.
enum class WrongKind {
    Slip,         // 1 to 4 away
    TenTooFew,    // 10 to 40 below: a carry forgotten
    TenTooMany,   // 10 to 40 above: a carry added
    HundredTooFew,
    HundredTooMany,
    Other,        // no designed wrong sum (or no value known)
};
WrongKind KindOfWrong(double sum, std::optional<double> choice);

// The kinds of sum of levels 2 to 4, in the order the table shows them.
// A negative number or sum (level 4) is Negative whatever its carries; the
// others by the carries of written addition, column by column:
//   NoCarry        no column carries;
//   CarryTens      one carry, out of the units into the tens;
//   CarryHundreds  one carry, out of the tens (or a column above them);
//   TwoCarries     two carries or more.
enum class Group { NoCarry, CarryTens, CarryHundreds, TwoCarries, Negative };
inline constexpr int kGroupCount = 5;
Group GroupOf(double upper, double lower);
// "no-carry", "carry-tens", "carry-hundreds", "two-carries", "negative": the
// file's and the CSV's name, the same in every language.
QString GroupName(Group group);
std::optional<Group> GroupNamed(QStringView name);
// Whether GROUP can come up at LEVEL (Negative only at level 4).
bool GroupAtLevel(Group group, int level);

// The four states of a sum, by its last three first clicks:
//   New       fewer than three tries, none wrong;
//   Practise  one of the last three wrong;
//   Known     the last three right;
//   Fluent    known, and each of the three within the fluency time.
enum class State { New, Practise, Known, Fluent };
// "new", "practise", "known", "fluent": data, the same in every language.
QString StateWord(State state);

// The fluency time of LEVEL in ms (3 s at level 1, 6 s at levels 2 to 4)
// times FACTOR (1, 1.5, 2 or 3 as a pupil's setting gives it; anything below
// 1 counts as 1).
qint64 FluencyMs(int level, double factor = 1.0);

inline constexpr int kLastTries = 5;   // tries kept per entry
inline constexpr int kTimesKept = 15;  // recent times kept for the median
inline constexpr int kMissedKept = 8;  // most missed sums kept per group
// Counts stop here (a pupil would need centuries); the rest still moves.
inline constexpr qint64 kCountLimit = 999999999;
// A time is kept as 0 .. an hour.
inline constexpr qint64 kLongestMs = 3600000;

struct Try {
    bool right = false;
    qint64 ms = 0;
    friend bool operator==(const Try&, const Try&) = default;
};

struct Missed {
    double upper = 0;
    double lower = 0;
    qint64 count = 0;
    friend bool operator==(const Missed&, const Missed&) = default;
};

// One sum of level 1 or one group of levels 2 to 4.
struct Entry {
    qint64 tries = 0;
    qint64 rightFirst = 0;
    // Wrong first clicks by kind; with rightFirst they add up to tries.
    std::array<qint64, 6> wrong{}; // indexed by WrongKind
    std::vector<Try> last;         // oldest first, at most kLastTries
    std::vector<qint64> times;     // oldest first, at most kTimesKept
    std::vector<Missed> missed;    // groups only: most misses first, at most kMissedKept
    friend bool operator==(const Entry&, const Entry&) = default;

    qint64 wrongOf(WrongKind k) const { return wrong[static_cast<std::size_t>(k)]; }
    qint64 slips() const { return wrongOf(WrongKind::Slip); }
    qint64 tens() const { return wrongOf(WrongKind::TenTooFew) + wrongOf(WrongKind::TenTooMany); }
    qint64 hundreds() const { return wrongOf(WrongKind::HundredTooFew) + wrongOf(WrongKind::HundredTooMany); }
    qint64 wrongTotal() const;
    // The median of the kept times, halves rounded down; none without times.
    std::optional<qint64> medianMs() const;
    // The last three first clicks, oldest first: "RWR" (fewer when fewer).
    QString lastThree() const;
};

State StateOf(const Entry& entry, qint64 fluencyMs);

// The record of one pupil at one level. Level 1 has an entry per sum of
// 1..9 + 1..9 (upper number first), levels 2 to 4 one per group.
class Record {
public:
    Record() : Record(1) {}
    explicit Record(int level);
    int level() const { return level_; }
    // 81 at level 1, the groups of the level at levels 2 to 4.
    int entryCount() const { return static_cast<int>(entries_.size()); }
    const Entry& entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }
    Entry& entry(int index) { return entries_[static_cast<std::size_t>(index)]; }

    // The entry index an answer goes to: at level 1 (upper - 1) x 9 +
    // (lower - 1), none for numbers outside 1..9; at levels 2 to 4 the group.
    std::optional<int> indexOf(double upper, double lower) const;
    // "7+8" at level 1, the group's name at levels 2 to 4.
    QString keyOf(int index) const;
    std::optional<int> indexOfKey(QStringView key) const;
    // Level 1: the two numbers of entry INDEX.
    static int upperOf(int index) { return index / 9 + 1; }
    static int lowerOf(int index) { return index % 9 + 1; }

    // Counts ANSWER in. False (and nothing changes) when it belongs to no
    // entry of this level (level 1 numbers outside 1..9).
    bool add(const SumAnswer& answer);

    State stateOf(int index, double timeFactor = 1.0) const;
    // How many entries are in STATE.
    int countIn(State state, double timeFactor = 1.0) const;
    bool empty() const;
    friend bool operator==(const Record&, const Record&) = default;

private:
    int level_;
    std::vector<Entry> entries_;
};

// The file's text: a header line naming the format, version and level, then
// one line per entry that has tries, in entry order, each ended by CR LF.
inline constexpr const char* kFormatName = "zefro1-sums";
inline constexpr int kFormatVersion = 1;
QByteArray RecordBytes(const Record& record);

struct Parsed {
    enum class Status {
        Read,    // the header is this format and level (lines may be damaged)
        Foreign, // no header of this format, another level, or a later version
    };
    Status status = Status::Foreign;
    Record record;
    int damaged = 0; // lines skipped
};
// Reads BYTES as the record of LEVEL. Empty bytes read as an empty record.
// A line that breaks any rule of the format is skipped and counted, as is a
// second line for the same entry.
Parsed ParseRecord(const QByteArray& bytes, int level);

// A session's answers as a list of their own (one line each), for a
// session kept for later when the folder is busy.
QByteArray AnswerListBytes(const std::vector<SumAnswer>& list);
std::optional<std::vector<SumAnswer>> ParseAnswerList(const QByteArray& bytes);

} // namespace zefro::answers
