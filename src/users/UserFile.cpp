/*
 * Reads and writes the list of pupils and keeps the rules that a new record must meet.
 * ParseUserFile splits the decoded text of users.dat into records; on the way back a caller joins
 * records with one of the three layouts and hands the whole text to WriteUserFileText, which
 * replaces the file. For a new pupil NameProblem is asked first, then DrawFreeNumberText finds a
 * number whose four stems are unused, and NewUserForm builds the line. Nothing is remembered
 * between calls, so a caller that reads, changes and writes back has to hold the data lock over
 * all three steps.
 */
#include "users/UserFile.h"

#include "platform/Palette.h"

#include "platform/DataFolder.h"
#include "platform/Numbers.h"
#include "platform/RandomSource.h"
#include "platform/TextFile.h"
#include "users/UserTexts.h"

#include <optional>

namespace zefro {

QByteArray DefaultUserFileBytes()
{
    return QByteArrayLiteral("No name,M-notreg,H-notreg,B-notreg,T-notreg\r\n");
}

using textfile::skipBlanks;

std::vector<UserRecord> ParseUserFile(const QString& text)
{
    std::vector<UserRecord> records;
    textfile::forEachLine(text, [&](qsizetype lineStart, qsizetype end) {
        qsizetype p = skipBlanks(text, lineStart, end);
        if (p == end)
            return; // a blank line is no user
        UserRecord r;
        // P may equal end, an empty last field, but not pass it. In "Ann, M5" the second field
        // stops at the end of the line, p becomes end + 1 and the loop ends, leaving the other
        // three stems empty.
        for (int field = 0; field < 5 && p <= end; ++field) {
            p = skipBlanks(text, p, end);
            qsizetype q = p;
            while (q < end && text[q] != ',')
                ++q;
            // Blanks before the next comma stay in the value, which is why NameProblem strips them
            // itself when it compares names.
            const QString value = text.mid(p, q - p);
            if (field == 0)
                r.name = value;
            else
                r.stems[static_cast<std::size_t>(field - 1)] = value;
            p = q + 1;
        }
        records.push_back(std::move(r));
    });
    return records;
}

UserFileRead ReadUserFile(const DataFolder& data, bool callerHoldsLock)
{
    using Status = textfile::FileRead::Status;
    const QString path = data.dataFile(kUserFileName);
    textfile::FileRead file = textfile::readFile(path, textfile::kUserFileLimits);
    QString error;
    if (file.status == Status::Missing) {
        std::optional<DataLock> lock;
        if (!callerHoldsLock)
            lock.emplace(data);
        // Another copy may have created it while we waited for the lock.
        file = textfile::readFile(path, textfile::kUserFileLimits);
        if (file.status == Status::Missing) {
            QString why;
            if (!textfile::writeAtomically(path, DefaultUserFileBytes(), &why))
                error = usertext::text(usertext::kUserFileWriteFailed).arg(why);
            // Read back rather than assumed. If even that fails, the default record is used from
            // memory and the status set to Read, so the caller gets a usable list together with
            // the error.
            file = textfile::readFile(path, textfile::kUserFileLimits);
            if (!file.ok()) {
                file.status = Status::Read;
                file.bytes = DefaultUserFileBytes();
            }
        }
    }
    if (!file.ok()) {
        // There but unreadable, or none of the program's (too large, a link
        // or the like at its name): writing the default over it would lose
        // every user.
        UserFileRead refused{{}, usertext::text(usertext::kUserFileReadFailed).arg(file.reason)};
        // Only these two mark a file as not the program's; a plain read failure leaves the flag
        // off, so the caller reports it at each load.
        refused.leftAlone = file.status == Status::TooLarge || file.status == Status::Refused;
        return refused;
    }
    return {ParseUserFile(textfile::decode(file.bytes)), error};
}

bool WriteUserFileText(const DataFolder& data, const QString& text, QString* error)
{
    return textfile::writeAtomically(data.dataFile(kUserFileName), textfile::encode(text), error);
}

// The uneven blanks do not matter to ParseUserFile, which skips them after a comma. Each record
// ends in CR alone, so records can simply be joined.
QString LoaderForm(const UserRecord& r)
{
    return r.name + ", " + r.stems[0] + ",  " + r.stems[1] + ", " + r.stems[2] + ", " + r.stems[3] + '\r';
}

QString NewUserForm(const QString& name, const QString& n)
{
    return name + ", M" + n + ", H" + n + ", B" + n + ",T" + n + '\r';
}

// The last record carries no CR; text added behind it would run into its fourth stem. Adding a
// user therefore writes every record anew with LoaderForm.
QString SelectionForm(const UserRecord& r, bool last)
{
    QString s = r.name + ", " + r.stems[0] + ", " + r.stems[1] + ", " + r.stems[2] + ", " + r.stems[3];
    if (!last)
        s += '\r';
    return s;
}

QString DrawNumberText(RandomSource& random)
{
    return num::general(static_cast<double>(random.next()) * 9999999.0);
}

std::array<QString, 4> StemsForNumber(const QString& n)
{
    return {"M" + n, "H" + n, "B" + n, "T" + n};
}

QString DrawFreeNumberText(RandomSource& random, const std::vector<UserRecord>& records,
                           const DataFolder& data)
{
    // Taken in any letter case, as dataFile() finds a file.
    const QSet<QString> taken = data.foldedDataEntries();
    // One clash among the four stems refuses the whole number, because the four files of a pupil
    // share it.
    auto isFree = [&](const QString& n) {
        for (const QString& stem : StemsForNumber(n)) {
            if (!IsSafeStem(stem) || taken.contains(stem.toCaseFolded()))
                return false;
            // A deleted user's answer records stay behind as its histories do.
            if (taken.contains(AnswerFileName(stem).toCaseFolded()))
                return false;
            for (const UserRecord& r : records)
                for (const QString& used : r.stems)
                    if (used.compare(stem, Qt::CaseInsensitive) == 0)
                        return false;
        }
        return true;
    };
    QString n;
    // A real generator finds a free N at once; the bound only keeps a
    // degenerate source from hanging the program.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        n = DrawNumberText(random);
        if (isFree(n))
            return n;
    }
    // Reached when no draw was free: the last one gets a counter, so "5" becomes "5-2", then
    // "5-3", with stems such as "M5-2".
    for (int k = 2;; ++k) {
        const QString candidate = n + '-' + QString::number(k);
        if (isFree(candidate))
            return candidate;
    }
}

NameBarColours DrawNameBarColours(RandomSource& random)
{
    // Cuts towards zero, so a draw of 0.5 gives 7 and one just below 1 gives 14. A source that
    // returns 1 gives 15, which the range checks turn away.
    auto draw = [&] { return static_cast<int>(static_cast<double>(random.next()) * 15.0); };
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int b = draw();
        if (b == 13 || b < 0 || b > 14)
            continue;
        // A refused text colour also drops the background: the next attempt draws both again.
        const int t = draw();
        if (t == b || t < 0 || t > 14)
            continue;
        // A mend: pairs such as grey on green (1.3:1) left the name unreadable,
        // so an unreadable pair is drawn again like an equal one.
        if (contrastRatio(paletteColour(b), paletteColour(t)) < kNameBarContrast)
            continue;
        return {b, t};
    }
    return {15, 0}; // a source stuck on one value: white on black
}

bool IsSafeStem(const QString& stem)
{
    if (!DataFolder::isPlainFileName(stem) || stem.startsWith('.')
        || stem.endsWith(QLatin1String(kAnswerSuffix), Qt::CaseInsensitive))
        return false;
    for (QChar c : stem)
        if (c.category() == QChar::Other_Control)
            return false;
    // Deleting a user removes the file its stem names, so a record naming one of these would take
    // the program's own file with it.
    static const char* const own[] = {"users.dat", "TTuse1.dat", "TTuse2.dat", "TTuse3.dat",
                                      "TTuse4.dat", "zef1.HLP",   "m1.mdi"};
    for (const char* name : own)
        if (stem.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

QString AnswerFileName(const QString& stem) { return stem + QLatin1String(kAnswerSuffix); }

bool HasSafeStems(const std::array<QString, 4>& stems)
{
    for (const QString& s : stems)
        if (!IsSafeStem(s))
            return false;
    return true;
}

QString StoredName(const QString& name)
{
    qsizetype i = 0;
    while (i < name.size() && name[i] == ' ')
        ++i;
    return name.mid(i);
}

// For comparing only: the name is stored with its trailing blanks.
static QString withoutTrailingBlanks(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

QString NameProblem(const QString& name, const std::vector<UserRecord>& existing)
{
    // A comma would shift the fields: "Ann, B" reads back as the name "Ann" with "B" as its first
    // stem.
    if (name.contains(','))
        return usertext::text(usertext::kNameComma);
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return usertext::text(usertext::kNameControl);
    }
    const QString stored = StoredName(name);
    if (stored.size() > kLongestName)
        return usertext::text(usertext::kNameTooLong).arg(kLongestName);
    if (name.trimmed().isEmpty())
        return usertext::text(usertext::kNameBlank);
    if (stored.startsWith('"'))
        return usertext::text(usertext::kNameQuote);
    // " Ann" and "Ann " count as the same pupil, while "ann" and "Ann" are two, since letter case
    // is compared.
    const QString key = withoutTrailingBlanks(stored);
    for (const UserRecord& r : existing) {
        if (withoutTrailingBlanks(StoredName(r.name)) == key)
            return usertext::text(usertext::kNameDuplicate).arg(key);
    }
    return {};
}

} // namespace zefro
