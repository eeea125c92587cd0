#include "results/TopThree.h"

#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Numbers.h"
#include "platform/Platform.h"
#include "platform/Prompter.h"
#include "platform/TextFile.h"
#include "results/PendingResult.h"

#include <QCoreApplication>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <optional>

namespace zefro {

bool RanksAbove(const TopThreeRow& x, const TopThreeRow& y)
{
    return x.percent > y.percent || (x.percent == y.percent && x.seconds < y.seconds);
}

QString TopThreeFileName(int level)
{
    return QStringLiteral("TTuse") + QString::number(level) + QStringLiteral(".dat");
}

// The layout has no quoting: a comma or a line end inside a name or a date
// would split the row when it is read back, so it is written as a blank.
static QString field(QString text)
{
    for (QChar& c : text) {
        if (c == ',' || c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

TopThreeRow PlaceholderRow(const QString& date) { return TopThreeRow{QStringLiteral("0"), 0, 0.0f, date}; }

QByteArray PlaceholderBytes(const QString& date)
{
    // A blank for the sign, the digit, and blanks to the end of a
    // 14-character column, as the history file's placeholder lines have it.
    const QString column = QStringLiteral(" 0            ");
    const QString line = column + column + column + field(date) + QStringLiteral("\r\n");
    return textfile::encode(line + line + line);
}

static QString formatRow(const TopThreeRow& row)
{
    return field(row.name) + ',' + QString::number(row.percent) + ',' + num::general(row.seconds) + ','
        + field(row.date) + '\r';
}

QByteArray FormatTopThree(const TopThreeRows& rows)
{
    QString text;
    for (const TopThreeRow& row : rows)
        text += formatRow(row);
    text += QStringLiteral("\r\n");
    return textfile::encode(text);
}

namespace {

bool isBlank(QChar c) { return c == ' ' || c == '\t'; }
bool isLineEnd(QChar c) { return c == '\r' || c == '\n'; }
bool startsNumber(QChar c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; }

class RowReader {
public:
    explicit RowReader(const QString& text) : s_(text) {}

    bool atEnd() const { return i_ >= s_.size(); }

    // One row from the current position. On failure the position is left
    // after the line the row started on, so a damaged row costs one line.
    std::optional<TopThreeRow> readRow()
    {
        while (!atEnd() && (isBlank(s_[i_]) || isLineEnd(s_[i_])))
            ++i_;
        if (atEnd())
            return std::nullopt;
        const qsizetype start = i_;
        // A name that looks like a number is read as one (the placeholder's
        // 0); when the row does not read that way, as text, so that a name
        // such as "3 Kings" or "2nd" is not lost.
        if (startsNumber(s_[i_])) {
            if (auto row = readFields(true))
                return row;
            i_ = start;
        }
        if (auto row = readFields(false))
            return row;
        i_ = start;
        while (!atEnd() && !isLineEnd(s_[i_]))
            ++i_;
        skipLineEnd();
        return std::nullopt;
    }

private:
    QChar peek() const { return atEnd() ? QChar() : s_[i_]; }
    void skipBlanks()
    {
        while (!atEnd() && isBlank(s_[i_]))
            ++i_;
    }
    void skipLineEnd()
    {
        if (peek() == '\r')
            ++i_;
        if (peek() == '\n')
            ++i_;
    }
    QString numericToken()
    {
        const qsizetype from = i_;
        while (!atEnd() && !isBlank(s_[i_]) && s_[i_] != ',' && !isLineEnd(s_[i_]))
            ++i_;
        return s_.mid(from, i_ - from);
    }
    QString textField()
    {
        const qsizetype from = i_;
        while (!atEnd() && s_[i_] != ',' && !isLineEnd(s_[i_]))
            ++i_;
        return s_.mid(from, i_ - from);
    }
    // Between two fields of a row: blanks, then a comma or (after a number
    // ended by a blank) the next field itself. A line end here means the row
    // is short.
    bool separator()
    {
        skipBlanks();
        if (peek() == ',') {
            ++i_;
            return true;
        }
        return !atEnd() && !isLineEnd(peek());
    }
    std::optional<double> numberField()
    {
        skipBlanks();
        return num::readWholeNumber(numericToken(), true);
    }

    std::optional<TopThreeRow> readFields(bool numericName)
    {
        TopThreeRow row;
        skipBlanks();
        if (numericName) {
            const auto v = num::readWholeNumber(numericToken(), true);
            if (!v)
                return std::nullopt;
            row.name = num::general(*v);
        } else {
            row.name = textField();
        }
        if (!separator())
            return std::nullopt;
        const auto percent = numberField();
        if (!percent)
            return std::nullopt;
        const double whole = num::nearestEven(*percent);
        if (whole < -32768 || whole > 32767)
            return std::nullopt;
        row.percent = static_cast<qint16>(whole);
        if (!separator())
            return std::nullopt;
        const auto seconds = numberField();
        if (!seconds || std::fabs(*seconds) > FLT_MAX)
            return std::nullopt;
        row.seconds = static_cast<float>(*seconds);
        if (!separator())
            return std::nullopt;
        skipBlanks();
        row.date = textField();
        // Whatever else the line holds is no part of the row.
        while (!atEnd() && !isLineEnd(s_[i_]))
            ++i_;
        skipLineEnd();
        return row;
    }

    const QString& s_;
    qsizetype i_ = 0;
};

} // namespace

TopThreeRead ParseTopThree(const QByteArray& bytes, const QString& placeholderDate)
{
    const QString text = textfile::decode(bytes);
    RowReader reader(text);
    TopThreeRead out;
    int kept = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (auto row = reader.readRow())
            out.rows[kept++] = std::move(*row);
    }
    out.damaged = 3 - kept;
    for (int k = kept; k < 3; ++k)
        out.rows[k] = PlaceholderRow(placeholderDate);
    return out;
}

TopThreeRow InsertIntoTopThree(TopThreeRows& rows, const TopThreeRow& candidate)
{
    TopThreeRow carried = candidate;
    for (TopThreeRow& stored : rows) {
        if (RanksAbove(carried, stored))
            std::swap(carried, stored);
    }
    return carried;
}

bool WriteTopThreePlaceholders(const DataFolder& data, int level, const QString& date, QString* error)
{
    return textfile::writeAtomically(data.dataFile(TopThreeFileName(level)), PlaceholderBytes(date), error);
}

TopThreeOutcome TopThreePass(const DataFolder& data, int level, const QString& today,
                             const TopThreeRow* candidate, TopThreeRow* carried, const DataLock* held)
{
    return TopThreePass(data, level, today, candidate ? std::vector<TopThreeRow>{*candidate} : std::vector<TopThreeRow>{},
                        carried, held);
}

TopThreeOutcome TopThreePass(const DataFolder& data, int level, const QString& today,
                             const std::vector<TopThreeRow>& candidates, TopThreeRow* carried, const DataLock* held,
                             const textfile::BeforeWrite& beforeWrite)
{
    TopThreeOutcome out;
    const QString path = data.dataFile(TopThreeFileName(level));
    std::optional<DataLock> own;
    if (!held)
        own.emplace(data);
    const DataLock& lock = held ? *held : *own;

    QByteArray bytes;
    bool write = false;
    const textfile::FileRead read = textfile::readFile(path, textfile::kRecordFileLimits);
    if (!read.ok() && !read.missing()) {
        // Not the program's, a link or the like at its name, or a file this
        // account may not read or the disk failed on: shown as a fresh list,
        // never written over, since placeholder rows would lose every best
        // result in it. An unreadable file may become readable again, so a
        // session's result then waits in a kept file.
        out.rows = {PlaceholderRow(today), PlaceholderRow(today), PlaceholderRow(today)};
        out.saved = false;
        out.leftAlone = true;
        out.lasting = read.status != textfile::FileRead::Status::Failed;
        out.error = read.reason;
        return out;
    }
    const std::optional<QByteArray> old = read.ok() ? std::optional<QByteArray>(read.bytes) : std::nullopt;
    if (old) {
        const TopThreeRead parsed = ParseTopThree(*old, today);
        out.rows = parsed.rows;
        if (parsed.damaged > 0) {
            write = true;
            bytes = parsed.damaged == 3 ? PlaceholderBytes(today) : FormatTopThree(parsed.rows);
        }
    } else {
        out.rows = {PlaceholderRow(today), PlaceholderRow(today), PlaceholderRow(today)};
        write = true;
        bytes = PlaceholderBytes(today);
    }

    TopThreeRow fell;
    TopThreeRows rows = out.rows;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Each against the rows as the file written for the one before
        // would read back.
        if (i > 0)
            rows = ParseTopThree(FormatTopThree(rows), today).rows;
        fell = InsertIntoTopThree(rows, candidates[i]);
        write = true;
        bytes = FormatTopThree(rows);
    }
    // Offering a row that changes nothing (the same pass run twice) costs
    // no write.
    if (!write || (old && *old == bytes)) {
        out.rows = rows;
        if (carried)
            *carried = fell;
        return out;
    }
    out.wrote = true;
    // Without the lock another copy may be rewriting the file right now;
    // writing over it could drop the row it adds.
    if (!lock.isLocked()) {
        out.saved = false;
        out.lasting = !lock.busy();
        out.error = lock.reason();
        return out;
    }
    if (beforeWrite && !beforeWrite(bytes)) {
        out.saved = false;
        out.error = textfile::plainReason(EIO, true);
        return out;
    }
    out.saved = textfile::writeAtomically(path, bytes, &out.error, &out.lasting);
    if (out.saved) {
        out.rows = rows;
        if (carried)
            *carried = fell;
    }
    return out;
}

QString TopThreeSaveFailedText(const QString& reason)
{
    return QCoreApplication::translate("TopThree", "The top-three file could not be saved: %1").arg(reason);
}

void TellTopThreeFailure(const Platform& platform, const QString& titleText, int level, const QString& error,
                         bool leftAlone)
{
    if (!leftAlone) {
        if (platform.data.firstTelling(error))
            platform.prompter.message(TopThreeSaveFailedText(error), titleText, Buttons::Ok, Icon::Exclamation);
        return;
    }
    if (!platform.data.firstNotice(kUnreadableNotice, TopThreeFileName(level)))
        return;
    const QString text =
        QCoreApplication::translate("TopThree", "The top three of level %1 could not be read (%2). "
                                                "It was left as it was.");
    platform.prompter.message(text.arg(QString::number(level), error), titleText, Buttons::Ok, Icon::Exclamation);
}

static bool told(const TopThreeOutcome& out, const Platform& platform, const QString& titleText, int level)
{
    if (out.saved)
        return true;
    TellTopThreeFailure(platform, titleText, level, out.error, out.leftAlone);
    return false;
}

bool UpdateTopThree(const Platform& platform, const QString& titleText, int level,
                    const QString& currentUserName, PendingResult& pending)
{
    const TopThreeRow candidate{currentUserName, pending.resultPercent, pending.resultSeconds, pending.resultDate};
    TopThreeRow carried;
    const TopThreeOutcome out = TopThreePass(platform.data, level, platform.clock.shortDate(), &candidate, &carried);
    if (!told(out, platform, titleText, level))
        return false;
    pending.resultPercent = carried.percent;
    pending.resultSeconds = carried.seconds;
    return true;
}

bool EnsureTopThree(const Platform& platform, const QString& titleText, int level)
{
    return told(TopThreePass(platform.data, level, platform.clock.shortDate(), nullptr), platform, titleText, level);
}

QString TopThreeHeading(int level)
{
    return QCoreApplication::translate("TopThree", "TOP THREE USERS LEVEL #%1").arg(num::shownDigits(QString::number(level)));
}

QString TopThreeLine(const TopThreeRow& row)
{
    //: A row of the top three on the start form: name, percent, seconds, date.
    return QCoreApplication::translate("TopThree", "%1, %2%, %3 second(s), DATE: %4")
        .arg(row.name, num::shown(QString::number(row.percent)), num::shown(num::fixed2(row.seconds)),
             num::shownDigits(row.date));
}

TopThreeDisplay ShowTopThree(const Platform& platform, int level)
{
    const TopThreeOutcome out = TopThreePass(platform.data, level, platform.clock.shortDate(), nullptr);
    TopThreeDisplay d;
    d.heading = TopThreeHeading(level);
    for (int k = 0; k < 3; ++k)
        d.lines[k] = TopThreeLine(out.rows[k]);
    d.saved = out.saved;
    d.leftAlone = out.leftAlone;
    d.error = out.error;
    return d;
}

} // namespace zefro
