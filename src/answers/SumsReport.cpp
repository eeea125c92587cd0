/*
 * Reports a class's sums in two forms, as CSV text and as totals for display. Both go through
 * forEachPupil, which reads the user list, finds and parses the pupils' records and hands name and
 * records to a callback, so locking, missing files and damaged lines are treated alike in both.
 * The callbacks add to the result, while the error text and the two counts are filled in through
 * pointers.
 */
#include "answers/SumsReport.h"

#include "answers/AnswerFile.h"
#include "answers/SumsTable.h"
#include "platform/DataFolder.h"
#include "platform/TextFile.h"
#include "users/UserFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <optional>

namespace zefro::answers {

namespace {

// Quotes only a field with a comma, quote or line break, doubling the quotes inside: a"b,c becomes
// "a""b,c". The search works on bytes because UTF-8 never uses these ASCII values inside a longer
// character.
QByteArray csvField(const QString& field)
{
    const QByteArray bytes = field.toUtf8();
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\r') && !bytes.contains('\n'))
        return bytes;
    QByteArray quoted = bytes;
    quoted.replace("\"", "\"\"");
    return '"' + quoted + '"';
}

// The folder's names by lower case, listed once: looking each missing record
// up by DataFolder::dataFile would scan the folder once for every one of them.
class FolderNames {
public:
    explicit FolderNames(const QString& root) : root_(root)
    {
        const QStringList names = QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                       QDir::Name);
        for (const QString& n : names) {
            const QString key = n.toLower();
            auto it = byCase_.find(key);
            // Of names that differ only in case the first in order stays: with A.dat and a.dat
            // present, the key a.dat gives A.dat.
            if (it == byCase_.end() || n < it.value())
                byCase_.insert(key, n);
            exact_.insert(n);
        }
    }
    // As DataFolder::dataFile finds NAME: itself, else its first other spelling.
    std::optional<QString> find(const QString& name) const
    {
        if (exact_.contains(name))
            return root_ + '/' + name;
        auto it = byCase_.find(name.toLower());
        // Lower-casing can change a length (İ becomes two characters), so names with the same key
        // but different lengths are not taken as spellings of each other.
        if (it == byCase_.end() || it.value().size() != name.size())
            return std::nullopt;
        return root_ + '/' + it.value();
    }

private:
    QString root_;
    QHash<QString, QString> byCase_;
    QSet<QString> exact_;
};

} // namespace

namespace {

// Every pupil of the folder's user list in file order, with the records of
// the four levels that could be read (none where there is no record).
// False with ERROR set when the user list cannot be read.
template <class Visit>
bool forEachPupil(const DataFolder& data, bool callerHoldsLock, QString* error, int* unreadable, int* damaged,
                  Visit visit)
{
    // Lives until the function returns, so the user list, the records and the visits all fall
    // under one lock.
    std::optional<DataLock> lock;
    if (!callerHoldsLock && QFileInfo(data.dataRoot()).isDir())
        lock.emplace(data); // a folder this account cannot write is read without it
    const QString userFile = data.dataFile(QLatin1String(kUserFileName));
    // No user list means no pupils rather than an error: the callback never runs and the caller's
    // result stays without rows.
    if (!QFileInfo::exists(userFile))
        return true;
    const textfile::FileRead users = textfile::readFile(userFile, textfile::kUserFileLimits);
    // The path stands in for an empty reason because both callers ignore the returned bool and
    // pass on only the error text.
    if (!users.ok()) {
        *error = users.reason.isEmpty() ? userFile : users.reason;
        return false;
    }
    const FolderNames names(data.dataRoot());
    for (const UserRecord& user : ParseUserFile(textfile::decode(users.bytes))) {
        std::array<std::optional<Record>, 4> records;
        for (int level = 1; level <= 4; ++level) {
            const QString& stem = user.stems[static_cast<std::size_t>(level - 1)];
            // The stem becomes part of a file name, so one that fails the check is passed over
            // like a level without a record, not counted as unreadable.
            if (!IsSafeStem(stem))
                continue;
            const std::optional<QString> path = names.find(AnswerFileName(stem));
            if (!path)
                continue;
            const textfile::FileRead read = textfile::readFile(*path, kAnswerFileLimits);
            Parsed p = read.ok() ? ParseRecord(read.bytes, level) : Parsed{};
            // A failed read leaves the default Parsed, whose status is Foreign. A file that went
            // away after the listing counts as no record; one that is there but unreadable, or of
            // another format or level, adds one to unreadable.
            if (!read.ok() || p.status != Parsed::Status::Read) {
                *unreadable += read.missing() ? 0 : 1;
                continue;
            }
            *damaged += p.damaged;
            records[static_cast<std::size_t>(level - 1)] = std::move(p.record);
        }
        // Runs for pupils without records too, so they still appear in ReadClassSums, while
        // ClassSumsCsv writes no row for them.
        visit(user.name, records);
    }
    return true;
}

} // namespace

SumsCsv ClassSumsCsv(const DataFolder& data, double timeFactor, bool callerHoldsLock)
{
    SumsCsv out;
    out.csv = QByteArray(kSumsCsvHeader) + "\r\n";
    forEachPupil(data, callerHoldsLock, &out.error, &out.unreadable, &out.damaged,
                 [&](const QString& pupil, const std::array<std::optional<Record>, 4>& records) {
        const QByteArray name = csvField(pupil);
        for (int level = 1; level <= 4; ++level) {
            const std::optional<Record>& record = records[static_cast<std::size_t>(level - 1)];
            if (!record)
                continue;
            const Record& r = *record;
            const QByteArray levelText = QByteArray::number(level);
            for (int i = 0; i < r.entryCount(); ++i) {
                const Entry& e = r.entry(i);
                if (e.tries == 0)
                    continue;
                const std::optional<qint64> median = e.medianMs();
                // The fields must keep the order of kSumsCsvHeader, as in a row ending
                // 7+8,5,4,RWR,2100,practise,1,0,0. Wrong clicks of kind Other have no column, so
                // the last three can add up to less than tries minus right_first.
                out.csv += name + ',' + levelText + ',' + r.keyOf(i).toLatin1() + ',' + QByteArray::number(e.tries) + ','
                           + QByteArray::number(e.rightFirst) + ',' + e.lastThree().toLatin1() + ','
                           + (median ? QByteArray::number(*median) : QByteArray()) + ','
                           + StateWord(r.stateOf(i, timeFactor)).toLatin1() + ',' + QByteArray::number(e.slips()) + ','
                           + QByteArray::number(e.tens()) + ',' + QByteArray::number(e.hundreds()) + "\r\n";
            }
        }
    });
    return out;
}

ClassSums ReadClassSums(const DataFolder& data, double timeFactor, bool callerHoldsLock)
{
    ClassSums out;
    forEachPupil(data, callerHoldsLock, &out.error, &out.unreadable, &out.damaged,
                 [&](const QString& pupil, const std::array<std::optional<Record>, 4>& records) {
        PupilSums p;
        p.name = pupil;
        for (int level = 1; level <= 4; ++level) {
            const std::optional<Record>& record = records[static_cast<std::size_t>(level - 1)];
            if (!record)
                continue;
            const Record& r = *record;
            LevelSums& l = p.levels[static_cast<std::size_t>(level - 1)];
            l.there = true;
            for (int i = 0; i < r.entryCount(); ++i) {
                const Entry& e = r.entry(i);
                if (e.tries == 0)
                    continue;
                ++l.asked;
                const State state = r.stateOf(i, timeFactor);
                l.known += state == State::Known || state == State::Fluent ? 1 : 0;
                for (std::size_t k = 0; k < e.wrong.size(); ++k)
                    out.wrong[static_cast<std::size_t>(level - 1)][k] += e.wrong[k];
                // Only at level 1 is the entry index a sum that fits the 81 places; at the other
                // levels it is a group and would be counted under the wrong sum.
                if (level == 1) {
                    ++out.asked[static_cast<std::size_t>(i)];
                    out.practising[static_cast<std::size_t>(i)] += state == State::Practise ? 1 : 0;
                }
            }
            // Level 1 is written with spaces for display, unlike the key in the CSV: entry 66 has
            // upper 66 / 9 + 1 = 8 and lower 66 % 9 + 1 = 4, giving "8 + 4".
            for (int i : ToPractise(r, 3, timeFactor))
                l.toPractise << (level == 1 ? QStringLiteral("%1 + %2").arg(Record::upperOf(i)).arg(Record::lowerOf(i))
                                            : r.keyOf(i));
        }
        out.pupils.push_back(std::move(p));
    });
    return out;
}

} // namespace zefro::answers
