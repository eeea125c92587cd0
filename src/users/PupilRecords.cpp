/*
 * Adds, removes and carries pupils by editing users.dat and the files named after each pupil's
 * four stems. Each operation fills a PupilOutcome, works on the folder under its own DataLock and
 * sets ok only near its end. The fixed part names and partFile tie a record's parts to real files,
 * and forgetting, drawing a number, exporting and importing go through them. Export gathers a
 * PupilRecord and turns it into bytes; import takes the same way back through ParsePupilRecord.
 * The user list is written after the pupil's files are created or deleted.
 */
#include "users/PupilRecords.h"

#include "platform/DataFolder.h"
#include "platform/RandomSource.h"
#include "platform/TextFile.h"
#include "results/TopThree.h"
#include "users/KeptResults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace zefro {

namespace {

// The context must stay the same "Pupils" that the QT_TRANSLATE_NOOP entries below use, or the
// lookup misses their translations.
QString tr(const char* source) { return QCoreApplication::translate("Pupils", source); }

//: %1: a line number, %2: why the line was skipped.
constexpr const char* kSkippedLine = QT_TRANSLATE_NOOP("Pupils", "line %1: %2");
constexpr const char* kEmptyLine = QT_TRANSLATE_NOOP("Pupils", "an empty line, skipped");
//: %1: the name, %2: why it cannot be added.
constexpr const char* kSkippedName = QT_TRANSLATE_NOOP("Pupils", "\"%1\" is not added: %2");
//: %1: the name.
constexpr const char* kAdded = QT_TRANSLATE_NOOP("Pupils", "added \"%1\"");
//: %1: why.
constexpr const char* kListNotSaved = QT_TRANSLATE_NOOP("Pupils", "the user list could not be saved (%1); nothing was added");
//: %1: why.
constexpr const char* kListNotRead = QT_TRANSLATE_NOOP("Pupils", "the user list could not be read (%1); nothing was changed");
//: %1: the most pupils a list can hold.
constexpr const char* kListFull =
    QT_TRANSLATE_NOOP("Pupils", "the user list would grow past what the program reads (%1 pupils); nothing was added");
constexpr const char* kNoNames = QT_TRANSLATE_NOOP("Pupils", "the file holds no names");
//: %1: why.
constexpr const char* kFolderBusy = QT_TRANSLATE_NOOP("Pupils", "the data folder could not be locked (%1); nothing was changed");
//: %1: the name.
constexpr const char* kNoSuchPupil = QT_TRANSLATE_NOOP("Pupils", "there is no pupil called \"%1\" in the data folder");
//: %1: the name.
constexpr const char* kTwoPupils =
    QT_TRANSLATE_NOOP("Pupils", "more than one pupil is called \"%1\"; the user list cannot tell them apart");
//: %1: the name.
constexpr const char* kUnsafeStems =
    QT_TRANSLATE_NOOP("Pupils", "the user list names the files of \"%1\" in a way that cannot be used safely");
//: %1: a file of the data folder, %2: why.
constexpr const char* kNotForgotten = QT_TRANSLATE_NOOP(
    "Pupils", "%1 could not be changed (%2); the pupil is not wholly forgotten: run the command again");
//: %1: the name.
constexpr const char* kForgotten = QT_TRANSLATE_NOOP("Pupils", "forgot \"%1\" and every file of the pupil's");
//: %1: a file of the data folder, %2: why.
constexpr const char* kNotRead = QT_TRANSLATE_NOOP("Pupils", "%1 could not be read (%2); nothing was written");
//: %1: the record's file, %2: why.
constexpr const char* kNotWritten = QT_TRANSLATE_NOOP("Pupils", "%1 could not be written (%2)");
//: %1: the name, %2: the record's file.
constexpr const char* kExported = QT_TRANSLATE_NOOP("Pupils", "wrote the record of \"%1\" to %2");
//: %1: the name.
constexpr const char* kNameTaken = QT_TRANSLATE_NOOP(
    "Pupils", "there is already a pupil called \"%1\" in the data folder; give another name with --as NAME");
//: %1: the name, %2: why.
constexpr const char* kBadName = QT_TRANSLATE_NOOP("Pupils", "\"%1\" cannot be the name of a pupil: %2");
//: %1: a file of the data folder, %2: why.
constexpr const char* kNotImported = QT_TRANSLATE_NOOP("Pupils", "%1 could not be written (%2); nothing was imported");
//: %1: the name.
constexpr const char* kImported = QT_TRANSLATE_NOOP("Pupils", "imported \"%1\"");
// ParsePupilRecord hands these three back through its why argument, and ImportPupil shows them as
// its whole error.
constexpr const char* kNotARecord = QT_TRANSLATE_NOOP("Pupils", "the file is not a pupil's record of this program");
constexpr const char* kTooLarge = QT_TRANSLATE_NOOP("Pupils", "a part of it is too large to be the program's");
constexpr const char* kTorn = QT_TRANSLATE_NOOP("Pupils", "it ends before its last part");

// The key by which a name is found: as it reads back, without trailing blanks.
QString nameKey(const QString& name)
{
    QString s = StoredName(name);
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// users.dat as it stands, without creating it.
struct ListRead {
    // An empty error means the list was read; a missing file gives no records and no error, so a
    // lookup then ends as "no such pupil" and not as a read failure.
    std::vector<UserRecord> records;
    QString error;
};
ListRead readList(const DataFolder& data)
{
    const textfile::FileRead file = textfile::readFile(data.dataFile(kUserFileName), textfile::kUserFileLimits);
    if (file.missing())
        return {};
    if (!file.ok())
        return {{}, file.reason};
    return {ParseUserFile(textfile::decode(file.bytes)), {}};
}

// Splits one CSV line with a small state machine: commas separate only outside quotes, and a
// doubled quote inside quotes stands for one. For example, "Lee, Ann",7 gives the two fields Lee,
// Ann and 7. A quoted field cannot run over a line end, because callers pass one line at a time.
// Even an empty line gives one field, an empty one.
QStringList csvFields(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // This test must come before the closing-quote test below, which would otherwise end
            // the field at the first half of a doubled quote. The extra ++i steps over the second
            // half.
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"' && field.trimmed().isEmpty()) {
            // A quote opens a quoted field only when nothing but blanks came before it, and those
            // blanks are dropped. A quote in the middle of plain text, as in O"Neil, is kept as a
            // character.
            quoted = true;
            field.clear();
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // No comma follows the last field, so it is added here.
    fields << field;
    return fields;
}

// Whether TEXT, as users.dat, stays within what the program reads back.
bool fitsTheList(const QString& text)
{
    // The size limit is in bytes, so the encoded form is measured and not the QString; lines are
    // counted by their '\r'.
    const QByteArray bytes = textfile::encode(text);
    return bytes.size() <= textfile::kUserFileLimits.fileBytes &&
           bytes.count('\r') <= textfile::kUserFileLimits.lines;
}

QString listFull() { return tr(kListFull).arg(textfile::kUserFileLimits.lines); }

// A file name for N whose extra files (answer records, settings) are free too.
QString freeNumber(RandomSource& random, const std::vector<UserRecord>& records, const DataFolder& data)
{
    QString n;
    // DrawFreeNumberText is given the records and the folder, and this loop also checks the nine
    // files PupilFileNames gives for the number. It makes at most 100 draws.
    for (int attempt = 0; attempt < 100; ++attempt) {
        n = DrawFreeNumberText(random, records, data);
        // A symbolic link whose target is gone does not count as existing for QFileInfo, so links
        // are asked about separately. One taken name of the nine is enough to draw again.
        bool free = true;
        for (const QString& f : PupilFileNames(StemsForNumber(n)))
            free &= !QFileInfo::exists(data.dataFile(f)) && !QFileInfo(data.dataFile(f)).isSymLink();
        if (free)
            break;
    }
    return n;
}

// The order matters: partFile works from the index, with 0 to 3 the histories, 4 to 7 the answer
// records and 8 the settings. The names also stand in exported records, so renaming one makes
// existing records unreadable to ParsePupilRecord.
const QStringList& partNames()
{
    static const QStringList names{QStringLiteral("history-1"), QStringLiteral("history-2"), QStringLiteral("history-3"),
                                   QStringLiteral("history-4"), QStringLiteral("sums-1"),    QStringLiteral("sums-2"),
                                   QStringLiteral("sums-3"),    QStringLiteral("sums-4"),    QStringLiteral("settings")};
    return names;
}

// The file of the folder a part goes to, for the pupil of STEMS.
QString partFile(const QString& part, const std::array<QString, 4>& stems)
{
    // PART must be one of partNames, since indexOf gives -1 for anything else and that would index
    // outside the stems. ParsePupilRecord lets no other name through. For example, "sums-2" has
    // index 5 and gives the answer file of stems[1], the level-2 history.
    const qsizetype i = partNames().indexOf(part);
    if (i < 4)
        return stems[static_cast<std::size_t>(i)];
    if (i < 8)
        return SumsFileName(stems[static_cast<std::size_t>(i - 4)]);
    return PupilSettingsFileName(stems);
}

} // namespace

QString SumsFileName(const QString& historyStem) { return AnswerFileName(historyStem); }

QString PupilSettingsFileName(const std::array<QString, 4>& stems) { return stems[0] + QStringLiteral(".settings"); }

// Gives nine names whether or not the files exist, so callers check for themselves. A part added
// to partNames is then covered by ForgetPupil and freeNumber too, provided partFile maps it.
QStringList PupilFileNames(const std::array<QString, 4>& stems)
{
    QStringList names;
    for (const QString& part : partNames())
        names << partFile(part, stems);
    return names;
}

std::vector<ListedName> ParseClassList(const QByteArray& bytes)
{
    const QString text = textfile::decode(bytes);
    std::vector<ListedName> names;
    int line = 0;
    // Stays -1 unless the first line has a field called name in any case; from then on it selects
    // the CSV way of reading for the lines that follow.
    qsizetype column = -1;
    textfile::forEachLine(text, [&](qsizetype begin, qsizetype end) {
        const QString l = text.mid(begin, end - begin);
        ++line;
        if (line == 1) {
            const QStringList header = csvFields(l);
            for (qsizetype i = 0; i < header.size(); ++i)
                if (header[i].trimmed().compare(QLatin1String("name"), Qt::CaseInsensitive) == 0) {
                    column = i;
                    return;
                }
        }
        // Without a header the whole line is the name, commas included, and the first line is a
        // name like the others.
        if (column < 0) {
            names.push_back({line, l});
            return;
        }
        const QStringList fields = csvFields(l);
        // A row too short to reach the column still gives an entry, with an empty name, so that
        // the caller can report its line number.
        names.push_back({line, column < fields.size() ? fields[column].trimmed() : QString()});
    });
    return names;
}

PupilOutcome AddPupils(const DataFolder& data, RandomSource& random, const QByteArray& classList)
{
    PupilOutcome out;
    // Parsing needs nothing from the folder, so a list without names is turned away before the
    // lock is taken.
    const std::vector<ListedName> listed = ParseClassList(classList);
    if (listed.empty()) {
        out.error = tr(kNoNames);
        return out;
    }
    random.reseed();
    DataLock lock(data);
    if (!lock.isLocked()) {
        out.error = tr(kFolderBusy).arg(lock.reason());
        return out;
    }
    UserFileRead read = ReadUserFile(data, true);
    // An error stops the run only when no records came with it; otherwise the work goes on with
    // the records that were read.
    if (!read.error.isEmpty() && read.records.empty()) {
        out.error = tr(kListNotRead).arg(read.error);
        return out;
    }
    std::vector<UserRecord> records = read.records;
    QStringList skipped;
    QStringList added;
    QString last; // the last one added, in the new-user form as New User leaves it
    QString lastN;
    for (const ListedName& l : listed) {
        if (l.name.trimmed().isEmpty() && !l.name.contains(QLatin1Char(','))) {
            skipped << tr(kSkippedLine).arg(l.line).arg(tr(kEmptyLine));
            continue;
        }
        // The check runs against records, which grows with each name added below, so a name listed
        // twice is added once and reported the second time.
        const QString problem = NameProblem(l.name, records);
        if (!problem.isEmpty()) {
            skipped << tr(kSkippedLine).arg(l.line).arg(tr(kSkippedName).arg(l.name, problem));
            continue;
        }
        const QString n = freeNumber(random, records, data);
        // Adding the record at once also lets the next freeNumber call see the stems just given
        // out.
        records.push_back(UserRecord{StoredName(l.name), StemsForNumber(n)});
        added << tr(kAdded).arg(StoredName(l.name));
        last = l.name;
        lastN = n;
    }
    // When nothing was added the file is not rewritten, so a list of known names leaves users.dat
    // as ReadUserFile left it.
    if (!added.isEmpty()) {
        QString text;
        // The loop stops one short, because the last record is written in the new-user form after
        // it. For example, with 3 old records and 2 new ones, LoaderForm writes the first 4 and
        // NewUserForm the fifth.
        for (std::size_t i = 0; i + 1 < records.size(); ++i)
            text += LoaderForm(records[i]);
        text += NewUserForm(last, lastN);
        QString why;
        // Tested before writing, so a list that would be too long is refused whole. The names
        // gathered in added are not reported then, since report is filled only after a successful
        // write.
        if (!fitsTheList(text)) {
            out.error = listFull();
            out.skipped = skipped;
            return out;
        }
        if (!WriteUserFileText(data, text, &why)) {
            out.error = tr(kListNotSaved).arg(why);
            out.skipped = skipped;
            return out;
        }
    }
    out.report = added;
    out.skipped = skipped;
    out.ok = skipped.isEmpty();
    return out;
}

PupilOutcome ForgetPupil(const DataFolder& data, const QString& name, const QString& today)
{
    PupilOutcome out;
    DataLock lock(data);
    if (!lock.isLocked()) {
        out.error = tr(kFolderBusy).arg(lock.reason());
        return out;
    }
    // A fold cut short knows what it did by the exact bytes of the files it
    // wrote, which the rewrites below change: its work is settled first.
    // Kept sessions themselves stay for the program to save.
    FoldKeptResults(data, lock, FoldScope::Settle);
    const ListRead list = readList(data);
    if (!list.error.isEmpty()) {
        out.error = tr(kListNotRead).arg(list.error);
        return out;
    }
    const QString key = nameKey(name);
    // Matches are gathered before anything is decided, because no match, one match and several
    // matches have different outcomes.
    std::vector<std::size_t> matches;
    for (std::size_t i = 0; i < list.records.size(); ++i)
        if (nameKey(list.records[i].name) == key)
            matches.push_back(i);
    // The empty key is refused even if a stored name reduces to it, so a blank argument cannot
    // pick a pupil.
    if (matches.empty() || key.isEmpty()) {
        out.error = tr(kNoSuchPupil).arg(key);
        return out;
    }
    if (matches.size() > 1) {
        out.error = tr(kTwoPupils).arg(key);
        return out;
    }
    const UserRecord pupil = list.records[matches.front()];
    // The stems become the names of files to delete, so they are checked before any path is built
    // from them.
    if (!HasSafeStems(pupil.stems)) {
        out.error = tr(kUnsafeStems).arg(key);
        return out;
    }
    // Every failure from here on leaves users.dat still naming the pupil. The command can then
    // find the stems again and go on, passing over what is already gone.
    const auto failed = [&](const QString& file, const QString& why) {
        out.error = tr(kNotForgotten).arg(file, why);
        return out;
    };

    // The top three: the pupil's rows go, those below move up.
    for (int level = 1; level <= 4; ++level) {
        const QString file = TopThreeFileName(level);
        const QString path = data.dataFile(file);
        const textfile::FileRead read = textfile::readFile(path, textfile::kRecordFileLimits);
        if (read.missing())
            continue;
        if (!read.ok())
            return failed(file, read.reason);
        const TopThreeRead rows = ParseTopThree(read.bytes, today);
        TopThreeRows kept;
        // Kept rows are packed to the front. If the pupil holds place 1, the old rows 2 and 3 land
        // in kept[0] and kept[1], k ends at 2, and one placeholder fills kept[2].
        std::size_t k = 0;
        for (const TopThreeRow& row : rows.rows)
            if (nameKey(row.name) != key)
                kept[k++] = row;
        // A damaged row is mended away only where it may hold the name.
        const bool mention = rows.damaged > 0 && textfile::decode(read.bytes).contains(key);
        // With three rows kept and no damaged text naming the pupil there is nothing to remove,
        // and the file keeps its exact bytes.
        if (k == 3 && !mention)
            continue;
        for (; k < 3; ++k)
            kept[k] = PlaceholderRow(today);
        QString why;
        if (!textfile::writeAtomically(path, FormatTopThree(kept), &why))
            return failed(file, why);
    }

    // The results a busy folder kept for later.
    const QDir dir(data.dataRoot());
    // A kept result is matched by name or by stem, whichever fits, so one stored under a differing
    // name still goes when its stem is the pupil's.
    const QSet<QString> stems(pupil.stems.begin(), pupil.stems.end());
    for (const QString& entry :
         dir.entryList({QLatin1String(kKeptPrefix) + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = data.dataFile(entry);
        const textfile::FileRead read = textfile::readFile(path, textfile::kRecordFileLimits);
        if (!read.ok())
            continue;
        const std::optional<KeptResult> kept = ParseKeptResult(read.bytes);
        QFile f(path);
        if (kept && (nameKey(kept->name) == key || stems.contains(kept->stem)) && !f.remove())
            return failed(entry, f.errorString());
    }

    for (const QString& file : PupilFileNames(pupil.stems)) {
        const QString path = data.dataFile(file);
        // A missing file is no failure: a pupil need not have every file, and an earlier run may
        // have deleted some. The link test catches a link without a target, which exists() reports
        // as missing.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            continue;
        QFile f(path);
        if (!f.remove())
            return failed(file, f.errorString());
    }

    QString text;
    // Only the one matching position is left out; the other records keep their order and are
    // written in the loader form.
    for (std::size_t i = 0; i < list.records.size(); ++i)
        if (i != matches.front())
            text += LoaderForm(list.records[i]);
    QString why;
    if (!WriteUserFileText(data, text, &why))
        return failed(QString::fromLatin1(kUserFileName), why);
    out.ok = true;
    out.report << tr(kForgotten).arg(key);
    return out;
}

// Each part's size goes before its raw bytes, so the bytes may hold newlines or even a line
// reading "end". A five-byte settings file becomes the line "file settings 5", the five bytes and
// a newline.
QByteArray PupilRecordBytes(const PupilRecord& record)
{
    QByteArray out = QByteArray(kPupilRecordHeader) + '\n';
    out += "name " + record.name.toUtf8() + '\n';
    for (const PupilPart& p : record.parts) {
        out += "file " + p.part.toLatin1() + ' ' + QByteArray::number(p.bytes.size()) + '\n';
        out += p.bytes + '\n';
    }
    out += "end\n";
    return out;
}

// Accepts only the exact form PupilRecordBytes writes, so an accepted record formats back to the
// same bytes. Parts may come in any order and some may be absent, but none may come twice.
std::optional<PupilRecord> ParsePupilRecord(const QByteArray& bytes, QString* why)
{
    const auto refuse = [why](const char* reason) -> std::optional<PupilRecord> {
        if (why)
            *why = tr(reason);
        return std::nullopt;
    };
    qsizetype at = 0;
    // Returns the text up to the next newline and moves past it. A last line without its newline
    // counts as no line, which is how a record cut short shows itself.
    const auto line = [&]() -> std::optional<QByteArray> {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            return std::nullopt;
        QByteArray l = bytes.mid(at, end - at);
        at = end + 1;
        return l;
    };
    if (line() != QByteArray(kPupilRecordHeader))
        return refuse(kNotARecord);
    const std::optional<QByteArray> nameLine = line();
    if (!nameLine || !nameLine->startsWith("name "))
        return refuse(kNotARecord);
    PupilRecord record;
    const QByteArray utf8 = nameLine->mid(5);
    record.name = QString::fromUtf8(utf8);
    // Bytes that are not valid UTF-8 do not survive the round trip and are refused here.
    // NameProblem gets an empty list, so only the name itself is judged; clashes wait for
    // ImportPupil.
    if (record.name.toUtf8() != utf8 || !NameProblem(record.name, {}).isEmpty())
        return refuse(kNotARecord);
    QSet<QString> seen;
    for (;;) {
        const std::optional<QByteArray> l = line();
        if (!l)
            return refuse(kTorn);
        if (*l == "end") {
            // Nothing may follow the end line.
            if (at != bytes.size())
                return refuse(kNotARecord);
            return record;
        }
        const QList<QByteArray> words = l->split(' ');
        if (words.size() != 3 || words[0] != "file")
            return refuse(kNotARecord);
        const QString part = QString::fromLatin1(words[1]);
        bool ok = false;
        const qint64 size = words[2].toLongLong(&ok);
        // Comparing the number with its own formatting refuses other spellings of a size, such as
        // 05 or +5.
        if (!partNames().contains(part) || seen.contains(part) || !ok || size < 0 || words[2] != QByteArray::number(size))
            return refuse(kNotARecord);
        // This limit has to come before the next test, because it keeps size + 1 from overflowing.
        if (size > kLargestPart)
            return refuse(kTooLarge);
        // The part and its closing newline must both be there. With at = 40 and size = 5, six
        // bytes are needed, bytes[45] must be the newline, and reading goes on at 46.
        if (bytes.size() - at < size + 1)
            return refuse(kTorn);
        if (bytes[at + size] != '\n')
            return refuse(kNotARecord);
        record.parts.push_back({part, bytes.mid(at, size)});
        seen.insert(part);
        at += size + 1;
    }
}

PupilOutcome ExportPupil(const DataFolder& data, const QString& name, const QString& path)
{
    PupilOutcome out;
    PupilRecord record;
    {
        // The lock covers only the reading, so the parts come from one state of the folder; it is
        // released before the record is written to PATH.
        DataLock lock(data);
        if (!lock.isLocked()) {
            out.error = tr(kFolderBusy).arg(lock.reason());
            return out;
        }
        const ListRead list = readList(data);
        if (!list.error.isEmpty()) {
            out.error = tr(kListNotRead).arg(list.error);
            return out;
        }
        const QString key = nameKey(name);
        std::optional<UserRecord> pupil;
        for (const UserRecord& r : list.records) {
            if (nameKey(r.name) != key)
                continue;
            if (pupil) {
                out.error = tr(kTwoPupils).arg(key);
                return out;
            }
            pupil = r;
        }
        if (!pupil || key.isEmpty()) {
            out.error = tr(kNoSuchPupil).arg(key);
            return out;
        }
        if (!HasSafeStems(pupil->stems)) {
            out.error = tr(kUnsafeStems).arg(key);
            return out;
        }
        record.name = key;
        for (const QString& part : partNames()) {
            const QString file = partFile(part, pupil->stems);
            // The limit is the one ParsePupilRecord applies, so a part that can be exported is not
            // refused for its size on import.
            const textfile::FileRead read =
                textfile::readFile(data.dataFile(file), textfile::SizeLimits{kLargestPart, kLargestPart});
            // A file that is not there is left out of the record, and the import then creates none
            // for it.
            if (read.missing())
                continue;
            if (!read.ok()) {
                out.error = tr(kNotRead).arg(file, read.reason);
                return out;
            }
            record.parts.push_back({part, read.bytes});
        }
    }
    QString why;
    if (!textfile::writeAtomically(path, PupilRecordBytes(record), &why)) {
        out.error = tr(kNotWritten).arg(path, why);
        return out;
    }
    out.ok = true;
    out.report << tr(kExported).arg(record.name, path);
    return out;
}

PupilOutcome ImportPupil(const DataFolder& data, RandomSource& random, const QByteArray& recordBytes, const QString& as)
{
    PupilOutcome out;
    QString why;
    const std::optional<PupilRecord> record = ParsePupilRecord(recordBytes, &why);
    if (!record) {
        out.error = why;
        return out;
    }
    const QString name = as.isEmpty() ? record->name : as;
    // The form of the name is checked before the lock; whether it is taken can only be told from
    // the list, which is read under the lock below.
    if (const QString problem = NameProblem(name, {}); !problem.isEmpty()) {
        out.error = tr(kBadName).arg(name, problem);
        return out;
    }
    random.reseed();
    DataLock lock(data);
    if (!lock.isLocked()) {
        out.error = tr(kFolderBusy).arg(lock.reason());
        return out;
    }
    const UserFileRead read = ReadUserFile(data, true);
    if (!read.error.isEmpty() && read.records.empty()) {
        out.error = tr(kListNotRead).arg(read.error);
        return out;
    }
    if (!NameProblem(name, read.records).isEmpty()) {
        out.error = tr(kNameTaken).arg(nameKey(name));
        return out;
    }
    const QString n = freeNumber(random, read.records, data);
    const std::array<QString, 4> stems = StemsForNumber(n);
    // The whole new list is built and measured before any file is written, so a full list is
    // refused with nothing to undo.
    QString text;
    for (const UserRecord& r : read.records)
        text += LoaderForm(r);
    text += NewUserForm(name, n);
    if (!fitsTheList(text)) {
        out.error = listFull();
        return out;
    }
    // Holds only the paths this run has finished writing, so undo removes those and no others.
    QStringList written;
    const auto undo = [&](const QString& file, const QString& reason) {
        for (const QString& w : written)
            QFile::remove(w);
        out.error = tr(kNotImported).arg(file, reason);
        return out;
    };
    for (const PupilPart& p : record->parts) {
        const QString file = partFile(p.part, stems);
        const QString path = data.dataFile(file);
        if (!textfile::writeAtomically(path, p.bytes, &why))
            return undo(file, why);
        written << path;
    }
    // Until this write succeeds no list entry leads to the new files; if it fails they are removed
    // again.
    if (!WriteUserFileText(data, text, &why))
        return undo(QString::fromLatin1(kUserFileName), why);
    out.ok = true;
    out.report << tr(kImported).arg(nameKey(name));
    return out;
}

} // namespace zefro
