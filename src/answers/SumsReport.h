#pragma once
#include "answers/Answers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace zefro {
class DataFolder;
}

namespace zefro::answers {

// The header of the class's table of sums, exactly.
inline constexpr const char* kSumsCsvHeader =
    "name,level,sum,tries,right_first,last_three,median_ms,state,slips,tens,hundreds";

struct SumsCsv {
    QByteArray csv;  // UTF-8, CR LF, the header first (also when nothing could be read)
    QString error;   // not empty when the user list could not be read
    int unreadable = 0; // answer records there but not read (left out of the rows)
    int damaged = 0;    // lines skipped in the records that were read
};

// One row per pupil of users.dat (in file order), level 1 to 4 and sum
// (level 1, "7+8", upper number first) or group (levels 2 to 4, its name)
// that has been asked at least once, in the record's order: a pupil or a
// level without a record has no rows. last_three is the last three first
// clicks, oldest first, as R and W; median_ms is empty without times; state
// is new, practise, known or fluent in every language, by the fluency time
// times TIMEFACTOR. Names are quoted as RFC 4180 quotes them. Takes the data
// lock for the reading unless the caller holds it; reads, never writes.
SumsCsv ClassSumsCsv(const DataFolder& data, double timeFactor = 1.0, bool callerHoldsLock = false);

// The class's table of sums for the report window: per pupil and level the
// sums (groups) known out of those asked and the three to practise; per sum
// of level 1 how many pupils were asked it and how many practise it; the
// class's wrong choices by kind per level. Read as ClassSumsCsv reads.
struct LevelSums {
    bool there = false;     // a record was read
    int asked = 0;          // sums (groups) asked at least once
    int known = 0;          // of them, known or fluent
    QStringList toPractise; // up to three, "7 + 8" or the group's name
};
struct PupilSums {
    QString name;
    std::array<LevelSums, 4> levels;
};
struct ClassSums {
    std::vector<PupilSums> pupils;  // users.dat order
    std::array<int, 81> asked{};    // level 1, by Record's entry index
    std::array<int, 81> practising{};
    std::array<std::array<qint64, 6>, 4> wrong{}; // per level, indexed by WrongKind
    QString error;
    int unreadable = 0;
    int damaged = 0;
};
ClassSums ReadClassSums(const DataFolder& data, double timeFactor = 1.0, bool callerHoldsLock = false);

} // namespace zefro::answers
