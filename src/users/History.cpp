/*
 * Keeps a pupil's history file for one level: a best line, then the sessions, oldest first.
 * HistoryPass sets the pending result, finds the file by the level's stem and takes the data lock.
 * HistoryFilePass then reads the file, updates the best, drops the oldest sessions over the limit
 * and writes the file back, in view mode too. Messages travel back in the outcome, so that the
 * pupil is told only after the lock is released.
 */
#include "users/History.h"

#include "drill/Session.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Numbers.h"
#include "platform/Prompter.h"
#include "platform/TextFile.h"
#include "results/PendingResult.h"
#include "users/CurrentUser.h"
#include "users/UserFile.h"
#include "users/UserTexts.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <optional>

namespace zefro {

namespace {


using textfile::skipBlanks;

// A number field: up to a comma, a blank or the line end; a blank run and
// one comma after it are the separator.
QStringView numberField(const QString& s, qsizetype& i, qsizetype end)
{
    // Leaves i at the start of the next field, so parseLine can call this twice in a row. It reads
    // both "57,3.5,date" and the blank-padded columns of a placeholder line. Two commas in a row
    // give an empty field, which toNumber refuses. The result is a view into s and must not
    // outlive it.
    i = skipBlanks(s, i, end);
    const qsizetype start = i;
    while (i < end && s[i] != ',' && s[i] != ' ')
        ++i;
    const QStringView field = QStringView(s).mid(start, i - start);
    i = skipBlanks(s, i, end);
    if (i < end && s[i] == ',')
        ++i;
    return field;
}

// A decimal number, all of FIELD. Anything else (empty, "inf", stray
// letters, a field longer than any number the program writes) is no number.
std::optional<double> toNumber(QStringView field)
{
    if (field.size() >= 64)
        return std::nullopt;
    return num::readWholeNumber(field);
}

std::optional<HistoryRecord> parseLine(const QString& s, qsizetype begin, qsizetype end)
{
    qsizetype i = begin;
    const std::optional<double> percent = toNumber(numberField(s, i, end));
    const std::optional<double> seconds = toNumber(numberField(s, i, end));
    i = skipBlanks(s, i, end);
    qsizetype dateEnd = i;
    while (dateEnd < end && s[dateEnd] != ',')
        ++dateEnd;
    // The range of seconds is checked before the cast to float below. A line without a date is
    // refused as a whole, so every record read from a file has one.
    if (!percent || !seconds || std::fabs(*seconds) > FLT_MAX || dateEnd == i)
        return std::nullopt;
    // A percentage with a fraction is rounded, halves to even in the default rounding mode (56.5
    // gives 56), and must fit qint16 before it is narrowed.
    const double whole = std::nearbyint(*percent);
    if (whole < -32768 || whole > 32767)
        return std::nullopt;
    return HistoryRecord{static_cast<qint16>(whole), static_cast<float>(*seconds), s.mid(i, dateEnd - i)};
}

} // namespace

bool BeatsBest(const HistoryRecord& a, const HistoryRecord& best)
{
    return a.percent > best.percent || (a.percent == best.percent && a.seconds < best.seconds);
}

HistoryRecord BestSession(const std::vector<HistoryRecord>& sessions)
{
    HistoryRecord best = sessions.front();
    for (const HistoryRecord& r : sessions)
        if (BeatsBest(r, best))
            best = r;
    return best;
}

// The place of a line, not its content, makes it the best. A damaged first line leaves best empty
// and still uses up that place, so the session after it isn't taken for the best. Blank lines
// don't count as the first line.
HistoryContents ParseHistory(const QString& text)
{
    HistoryContents c;
    bool firstLine = true;
    textfile::forEachLine(text, [&](qsizetype begin, qsizetype end) {
        if (skipBlanks(text, begin, end) == end)
            return; // the terminators at the end, or a blank line
        const std::optional<HistoryRecord> r = parseLine(text, begin, end);
        if (!r)
            ++c.damaged;
        else if (firstLine)
            c.best = r;
        else
            c.sessions.push_back(*r);
        firstLine = false;
    });
    return c;
}

QByteArray HistoryFileBytes(const HistoryRecord& best, const std::vector<HistoryRecord>& sessions)
{
    QString text;
    // An estimate of 24 characters a record, plus the three that end the file; a longer text just
    // grows.
    text.reserve(static_cast<qsizetype>(sessions.size() + 1) * 24 + 3);
    auto append = [&text](const HistoryRecord& r) {
        text += QString::number(r.percent);
        text += ',';
        text += num::general(r.seconds);
        text += ',';
        text += r.date;
        text += '\r';
    };
    append(best);
    for (const HistoryRecord& r : sessions)
        append(r);
    text += QStringLiteral("\r\r\n");
    return textfile::encode(text);
}

// ParseHistory reads the first line as the best and the second as a session, so a new history
// starts with one session of 0 percent. The date must not be empty, or parseLine would refuse both
// lines.
QByteArray PlaceholderHistoryBytes(const QString& date)
{
    const QString line = QStringLiteral(" 0            ") + QStringLiteral(" 0            ") + date + "\r\n";
    return textfile::encode(line + line);
}

qint16 StoredPercent(double scoreRatio, double questionCount)
{
    const double asked = std::floor(questionCount);
    // Written as a negated test so that a NaN count also ends here, before the division.
    if (!(asked >= 1) || !std::isfinite(scoreRatio))
        return 0;
    // Recovers the whole number of right answers first, because a ratio such as 0.57 x 100 can
    // fall just under 57 and would then truncate to 56. For 2 of 3 this gives 2, then 200 / 3 =
    // 66.
    const long long right = std::llround(std::nearbyint(scoreRatio * asked));
    const long long percent = right * 100 / static_cast<long long>(asked);
    return static_cast<qint16>(std::clamp(percent, -32768LL, 32767LL));
}

float SecondsPerQuestion(double elapsedDayFraction, double questionCount)
{
    double seconds = std::nearbyint(elapsedDayFraction * 86400.0);
    // A 60 s session over midnight shows a difference of -86340 s; adding a day gives 60 again.
    if (seconds < 0)
        seconds += 86400.0; // past midnight
    const double asked = questionCount >= 1 ? questionCount : 1.0;
    return static_cast<float>(seconds / asked);
}

// Here resultSeconds still holds the elapsed day fraction. SessionRecordFor later puts the seconds
// per question in the same field, so this must be read before that.
SessionOutcome SessionOutcomeFrom(const Session& session, const PendingResult& result)
{
    return {StoredPercent(session.score, session.questionCount), result.resultSeconds, session.questionCount};
}

QString HistoryPathFor(const CurrentUser& user, int level, const DataFolder& data)
{
    // Levels count from 1 and the stems from 0, so this check also guards the index below.
    if (level < 1 || level > 4)
        return {};
    const QString& stem = user.currentStems[static_cast<std::size_t>(level - 1)];
    return IsSafeStem(stem) ? data.dataFile(stem) : QString();
}

HistoryFileOutcome HistoryFilePass(HistoryMode mode, const QString& path, const QString& name,
                                   const HistoryRecord& now, const DataLock& lock,
                                   const OnSessionRecord& onSessionRecord)
{
    const std::vector<HistoryRecord> sessions = mode == HistoryMode::Record ? std::vector<HistoryRecord>{now}
                                                                            : std::vector<HistoryRecord>{};
    return HistoryFilePass(path, name, now.date, sessions, lock, onSessionRecord);
}

HistoryFileOutcome HistoryFilePass(const QString& path, const QString& name, const QString& today,
                                   const std::vector<HistoryRecord>& sessions, const DataLock& lock,
                                   const OnSessionRecord& onSessionRecord, const textfile::BeforeWrite& beforeWrite)
{
    // An empty list means view mode; the mode overload above relies on this.
    const bool record = !sessions.empty();
    HistoryFileOutcome o;
    HistoryPassResult& out = o.pass;
    if (record) {
        // Set before the file is read, so that the early return for an unreadable file still
        // reports the new session.
        out.startDate = out.lastDate = sessions.back().date;
        out.best = sessions.back();
    }
    // canWrite, why and lasting carry the first cause of failure down to the end. Without the lock
    // the file is still read and the result worked out, but nothing is written. A busy lock counts
    // as passing, any other lock failure as lasting.
    bool canWrite = lock.isLocked();
    QString why = lock.reason();
    bool lasting = !lock.isLocked() && !lock.busy();

    using Status = textfile::FileRead::Status;
    const textfile::FileRead read = textfile::readFile(path, textfile::kRecordFileLimits);
    if (!read.ok() && !read.missing()) {
        // There but unreadable, or none of the program's (too large, a link
        // or the like at its name): a placeholder written over it would lose it.
        o.reason = read.reason;
        o.message = usertext::text(usertext::kHistoryReadFailed).arg(name, read.reason);
        o.oncePerRun = read.status == Status::TooLarge || read.status == Status::Refused;
        // A file this account may not read now, or the disk failed on, may
        // be readable later: a session then waits in a kept file.
        o.mayPass = read.status == Status::Failed;
        return o;
    }

    HistoryContents c;
    if (read.ok())
        c = ParseHistory(textfile::decode(read.bytes));
    // True for a missing file and for one without a single readable line. The placeholder is
    // parsed even if it couldn't be written, so the rest of the pass has a best and a session to
    // work with. After a failed write canWrite stays false and the final write isn't tried.
    if (!c.best && c.sessions.empty()) {
        const QByteArray placeholder = PlaceholderHistoryBytes(today);
        if (canWrite && !textfile::writeAtomically(path, placeholder, &why, &lasting))
            canWrite = false;
        c = ParseHistory(textfile::decode(placeholder));
    }

    // The best line itself is damaged: the best kept session stands in.
    HistoryRecord best = c.best ? *c.best : BestSession(c.sessions);

    // Record mode leaves one place free for the last new session, so the file ends with 200 at
    // most.
    const std::size_t limit = record ? kHistoryLimit - 1 : kHistoryLimit;
    std::vector<HistoryRecord> kept = std::move(c.sessions);
    auto trim = [&] {
        if (kept.size() > limit)
            kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(limit));
    };
    // Trimmed before the callbacks, which number the kept sessions from 1, oldest first, and don't
    // see the new ones.
    trim();
    if (onSessionRecord)
        for (std::size_t i = 0; i < kept.size(); ++i)
            onSessionRecord(static_cast<int>(i + 1), kept[i].percent, kept[i].seconds);

    // Several sessions (kept ones folded in) go in one after another, each
    // against what the file written for the one before would read back as.
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        // The round trip through text matters because seconds are compared as the file would hold
        // them, not at full precision. Trimming each time keeps the limit: 199 old sessions and 3
        // new ones end as 197 old and 3 new.
        if (i > 0) {
            HistoryContents again = ParseHistory(textfile::decode(HistoryFileBytes(best, kept)));
            best = *again.best;
            kept = std::move(again.sessions);
            trim();
        }
        if (BeatsBest(sessions[i], best))
            best = sessions[i];
        // The last session is held back and added after the loop, in the place that the limit
        // leaves free.
        if (i + 1 < sessions.size())
            kept.push_back(sessions[i]);
    }

    out.best = best;
    // With no kept sessions in record mode, startDate remains the new session's own date.
    if (!kept.empty())
        out.startDate = kept.front().date;
    if (record)
        kept.push_back(sessions.back());
    out.lastDate = kept.empty() ? QString() : kept.back().date;
    if (!record && out.startDate.isEmpty())
        out.startDate = out.lastDate;

    // Damaged lines were never put in kept, so this rewrite drops them, in view mode as well.
    const QByteArray bytes = HistoryFileBytes(best, kept);
    // Asked only when a write would really follow. A refusal is reported as an I/O error that may
    // pass, so the session is worth keeping for another try.
    if (canWrite && beforeWrite && !beforeWrite(bytes)) {
        canWrite = false;
        why = textfile::plainReason(EIO, true);
        lasting = false;
    }
    // When canWrite is false no write is tried, and why still names the earlier cause.
    out.saved = canWrite && textfile::writeAtomically(path, bytes, &why, &lasting);
    if (!out.saved) {
        o.reason = why;
        o.message = usertext::text(usertext::kHistoryWriteFailed).arg(name, why);
        o.mayPass = !lasting;
    }
    return o;
}

HistoryRecord SessionRecordFor(const HistoryContext& cx, HistoryMode mode, const std::optional<SessionOutcome>& session)
{
    PendingResult& res = cx.result;
    res.resultDate = cx.platform.clock.shortDate();
    if (mode == HistoryMode::Record) {
        // The outcome is copied out before the result fields change. value_or evaluates
        // SessionOutcomeFrom even when session is given, but then its value is dropped.
        const SessionOutcome s = session.value_or(SessionOutcomeFrom(cx.session, cx.result));
        res.resultPercent = s.percent;
        res.resultSeconds = SecondsPerQuestion(s.elapsedDayFraction, s.questionCount);
    } else {
        res.resultPercent = 0;
        res.resultSeconds = 0;
    }
    return HistoryRecord{res.resultPercent, res.resultSeconds, res.resultDate};
}

QString UnusableHistoryText(const CurrentUser& user, const DataFolder& data)
{
    // Only an empty name together with four empty stems means no user; a name with unusable stems
    // gets the other message.
    const bool noUser = user.currentUserName.isEmpty() && user.currentStems == std::array<QString, 4>{};
    if (noUser)
        return usertext::text(usertext::kNoUserHistory);
    const QString unsafe = usertext::text(usertext::kUnsafeStems).arg(user.currentUserName);
    return data.firstNotice(kUnsafeStemsNotice, unsafe) ? unsafe : QString();
}

bool FirstTelling(const HistoryFileOutcome& o, const QString& path, const DataFolder& data)
{
    // firstNotice is asked only when there is a message marked oncePerRun; other messages pass
    // here and are left to the caller's own check.
    return !o.message.isEmpty() && (!o.oncePerRun || data.firstNotice(kUnreadableNotice, path));
}

HistoryPassResult HistoryPass(HistoryMode mode, const HistoryContext& cx,
                              const OnSessionRecord& onSessionRecord,
                              const std::optional<SessionOutcome>& session)
{
    const Platform& pf = cx.platform;
    auto tell = [&](const QString& text) {
        if (pf.data.firstTelling(text))
            pf.prompter.message(text, cx.titleText, Buttons::Ok, Icon::Exclamation);
    };
    // Done before the path is checked, so the pending result is set even when the history has no
    // usable file; the top-three update relies on it.
    const HistoryRecord now = SessionRecordFor(cx, mode, session);

    const QString path = HistoryPathFor(cx.user, cx.session.level, pf.data);
    cx.session.historyPath = path;
    // Without a path nothing is read or locked. In record mode the new session then stands as its
    // own best and as both dates, and saved stays false.
    if (path.isEmpty()) {
        HistoryPassResult out;
        if (mode == HistoryMode::Record) {
            out.startDate = out.lastDate = now.date;
            out.best = now;
        }
        if (const QString text = UnusableHistoryText(cx.user, pf.data); !text.isEmpty())
            tell(text);
        return out;
    }

    // Released before any message box: a box waits for the pupil, and another
    // copy of the program must not wait for the box.
    std::optional<DataLock> lock(std::in_place, pf.data);
    const HistoryFileOutcome o = HistoryFilePass(mode, path, cx.user.currentUserName, now, *lock, onSessionRecord);
    lock.reset();
    if (FirstTelling(o, path, pf.data))
        tell(o.message);
    return o.pass;
}

HistoryPassResult RecordSession(const HistoryContext& cx, const std::optional<SessionOutcome>& session)
{
    return HistoryPass(HistoryMode::Record, cx, {}, session);
}

} // namespace zefro
