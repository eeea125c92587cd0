/*
 * Saves a finished session into the history and top-three files, and sets it aside in a small file
 * of its own when a save fails in a way that may pass. Two flags in that file say which of the two
 * parts is still outstanding. Whoever next holds the data lock reads the waiting files, orders
 * them by the time the sessions ended, saves them in groups and clears the flags; a file with both
 * flags off is removed. The end of a session and the opening of a form both take the lock, fold
 * the waiting results first, do their own pass, and let the lock go before showing a box.
 */
#include "users/KeptResults.h"

#include "drill/Session.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Platform.h"
#include "platform/Prompter.h"
#include "platform/TextFile.h"
#include "results/PendingResult.h"
#include "results/TopThree.h"
#include "users/CurrentUser.h"
#include "users/UserFile.h"
#include "users/UserTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <map>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

namespace zefro {

namespace {

// Parsing compares the whole first line with this text. Changing it would make results already
// waiting unreadable: they would be passed over and stay in the folder.
constexpr char kKeptHeader[] = "zef1 kept result 1";

QStringList namesIn(const DataFolder& data)
{
    // Hidden is needed because the kept files' names start with a dot. The list is complete before
    // callers start removing files, so removal does not disturb their loops.
    return QDir(data.dataRoot())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// This copy's part of a kept file's name, drawn once: two copies never draw
// the same 64 bits.
const QString& copyTag()
{
    // Sixteen hexadecimal digits, padded with zeros, so the tag has the same length in every run.
    static const QString tag = QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QChar('0'));
    return tag;
}

} // namespace

// Writes the header and then nine key=value lines. ParseKeptResult counts those nine, so a key
// added or dropped here must be matched there.
QByteArray KeptResultBytes(const KeptResult& r)
{
    QString text = QString::fromLatin1(kKeptHeader) + '\n';
    auto line = [&text](const char* key, const QString& value) { text += QLatin1String(key) + '=' + value + '\n'; };
    line("when", QString::number(r.when));
    line("level", QString::number(r.level));
    line("stem", r.stem);
    line("name", r.name);
    line("percent", QString::number(r.percent));
    // Nine digits give the single-precision value back exactly.
    line("seconds", QString::number(double(r.seconds), 'g', 9));
    line("date", r.date);
    line("history", r.history ? QStringLiteral("1") : QStringLiteral("0"));
    line("top", r.topThree ? QStringLiteral("1") : QStringLiteral("0"));
    return text.toUtf8();
}

// Reads what KeptResultBytes writes, with the keys in any order. A wrong header, a value that is
// no number, a count of known keys other than nine or a level outside 1 to 4 refuses the whole
// file, so a result is never folded in with defaults in place of lost values.
std::optional<KeptResult> ParseKeptResult(const QByteArray& bytes)
{
    const QStringList lines = QString::fromUtf8(bytes).split('\n');
    if (lines.isEmpty() || lines[0] != QLatin1String(kKeptHeader))
        return std::nullopt;
    KeptResult r;
    int seen = 0;
    bool ok = true;
    for (qsizetype i = 1; i < lines.size() && ok; ++i) {
        const qsizetype eq = lines[i].indexOf('=');
        // The empty piece after the final line break ends up here, as does any line without an
        // equals sign.
        if (eq < 0)
            continue;
        // Only the first equals sign divides the line, so a name may contain one: "name=a=b" gives
        // the key "name" and the value "a=b".
        const QString key = lines[i].left(eq);
        const QString value = lines[i].mid(eq + 1);
        bool good = true;
        if (key == "when")
            r.when = value.toLongLong(&good);
        else if (key == "level")
            r.level = value.toInt(&good);
        else if (key == "stem")
            r.stem = value;
        else if (key == "name")
            r.name = value;
        else if (key == "percent")
            r.percent = value.toShort(&good);
        else if (key == "seconds") {
            const double s = value.toDouble(&good);
            good = good && std::isfinite(s);
            r.seconds = float(s);
        } else if (key == "date")
            r.date = value;
        else if (key == "history")
            r.history = value == "1";
        else if (key == "top")
            r.topThree = value == "1";
        else
            continue;
        // Unknown keys have already left through the continue above, so they neither count nor
        // spoil the file.
        ok = good;
        ++seen;
    }
    // The stem is checked only while the history part is outstanding, since only then does it name
    // a file to write. SaveSession leaves it empty for a session without a history path.
    if (!ok || seen != 9 || r.level < 1 || r.level > 4 || (r.history && !IsSafeStem(r.stem)))
        return std::nullopt;
    return r;
}

// Needs no lock because the name combines this copy's tag, the session's end time and a serial
// number that grows with each call. The serial is padded to eight digits so that names sort in the
// order of the calls: 00000009 comes before 00000010.
bool KeepResult(const DataFolder& data, const KeptResult& r, QString* error)
{
    static std::atomic<int> serial{0};
    const QString name = QString::fromLatin1(kKeptPrefix) + copyTag() + '-' + QString::number(r.when) + '-' +
                         QStringLiteral("%1").arg(++serial, 8, 10, QChar('0'));
    return textfile::writeAtomically(data.dataFile(name), KeptResultBytes(r), error);
}

// Works in memory first: flags are cleared on the entries as their groups are saved, and the kept
// files themselves change only in the last loop. Without the lock it does nothing and returns
// zeros.
FoldOutcome FoldKeptResults(const DataFolder& data, const DataLock& lock)
{
    FoldOutcome out;
    if (!lock.isLocked())
        return out;
    struct Entry {
        QString path;
        KeptResult r;
        // The result as read from disk, compared at the end to see whether any flag was cleared.
        KeptResult before;
    };
    std::vector<Entry> kept;
    for (const QString& name : namesIn(data)) {
        if (!name.startsWith(QLatin1String(kKeptPrefix)))
            continue;
        const QString path = data.dataFile(name);
        const textfile::FileRead read = textfile::readFile(path, textfile::kRecordFileLimits);
        // Files that cannot be read or parsed stay where they are and appear in neither count.
        if (!read.ok())
            continue;
        if (auto r = ParseKeptResult(read.bytes))
            kept.push_back({path, *r, *r});
    }
    // Sessions of one copy ended in the same millisecond keep their order by
    // the serial number in their names.
    std::sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) {
        return a.r.when != b.r.when ? a.r.when < b.r.when : a.path < b.path;
    });

    // One rewrite per file: the history files' sessions and each level's
    // candidates go in one after another, as one pass each would put them.
    std::map<QString, std::vector<Entry*>> byStem;
    std::map<int, std::vector<Entry*>> byLevel;
    // The maps hold pointers into the vector, so it must not grow or be sorted again from here on.
    for (Entry& e : kept) {
        // Stems that differ only in case share one group, which keeps their sessions in one order;
        // the group is written under the spelling of its earliest entry.
        if (e.r.history)
            byStem[e.r.stem.toCaseFolded()].push_back(&e);
        if (e.r.topThree)
            byLevel[e.r.level].push_back(&e);
    }
    // A group succeeds or waits as a whole: the flags are cleared only after the single rewrite
    // holding all its sessions is saved, so no later session gets in ahead of an earlier one of
    // the group.
    for (auto& [stem, entries] : byStem) {
        std::vector<HistoryRecord> sessions;
        for (const Entry* e : entries)
            sessions.push_back({e->r.percent, e->r.seconds, e->r.date});
        const Entry& first = *entries.front();
        if (HistoryFilePass(data.dataFile(first.r.stem), first.r.name, first.r.date, sessions, lock).pass.saved)
            for (Entry* e : entries)
                e->r.history = false;
    }
    for (auto& [level, entries] : byLevel) {
        std::vector<TopThreeRow> candidates;
        for (const Entry* e : entries)
            candidates.push_back({e->r.name, e->r.percent, e->r.seconds, e->r.date});
        if (TopThreePass(data, level, entries.front()->r.date, candidates, nullptr, &lock).saved)
            for (Entry* e : entries)
                e->r.topThree = false;
    }

    for (const Entry& e : kept) {
        const KeptResult& r = e.r;
        // With the history saved and the top three not, the file is rewritten with history=0 and
        // top=1, and the next fold offers it to the top three only. If neither was saved, the file
        // is left untouched.
        if (!r.history && !r.topThree) {
            QFile::remove(e.path);
            ++out.folded;
        } else {
            // What is in stays in: the file is rewritten with the rest only.
            if (!(r == e.before))
                textfile::writeAtomically(e.path, KeptResultBytes(r));
            ++out.left;
        }
    }
    return out;
}

// Goes by name, then kind, then age, and returns how many files were really removed.
int RemoveStaleTemporaries(const DataFolder& data, const DataLock& lock, qint64 olderThanMs)
{
    if (!lock.isLocked())
        return 0;
    // The program's earlier versions saved through "NAME.XXXXXX", NAME one of
    // its own files; a history file's name may itself hold a point and
    // digits, so only a suffix with a letter in it can be such a leftover,
    // and never a name the user list uses.
    QStringList own = {QString::fromLatin1(kUserFileName), QStringLiteral("zef1.HLP")};
    for (int level = 1; level <= 4; ++level)
        own << TopThreeFileName(level);
    QSet<QString> stems;
    // If the user file cannot be read, no stems are known, and leftovers named after history files
    // simply stay.
    if (const textfile::FileRead users = textfile::readFile(data.dataFile(kUserFileName), textfile::kUserFileLimits); users.ok())
        for (const UserRecord& u : ParseUserFile(textfile::decode(users.bytes)))
            for (const QString& stem : u.stems)
                if (IsSafeStem(stem)) {
                    own << stem;
                    stems.insert(stem);
                }
    // Their six characters are drawn from letters of both cases and digits;
    // a word (all one case, or capitalised) is taken for a name of someone's own.
    auto earlierSave = [&](const QString& name) {
        // Takes "zef1.HLP.aB3xY9", 15 characters long: the point is at index 8, the suffix is
        // "aB3xY9" and the first 8 characters are one of the program's own names, so it matches.
        if (name.size() < 8 || name[name.size() - 7] != '.' || stems.contains(name))
            return false;
        const QString suffix = name.right(6);
        int upper = 0, lower = 0, digits = 0;
        for (QChar c : suffix) {
            if (c.unicode() > 127 || !c.isLetterOrNumber())
                return false;
            upper += c.isUpper() ? 1 : 0;
            lower += c.isLower() ? 1 : 0;
            digits += c.isDigit() ? 1 : 0;
        }
        // "backup", "BACKUP" and "Backup" count as words and are spared, while "baCkup" does not.
        // A suffix of digits alone is spared by the test for at least one letter.
        const bool word = digits == 0 && (upper == 0 || lower == 0 || (upper == 1 && suffix[0].isUpper()));
        return upper + lower > 0 && !word && own.contains(name.left(name.size() - 7));
    };

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    int removed = 0;
    for (const QString& name : namesIn(data)) {
        if (!textfile::isSaveTemporary(name) && !earlierSave(name))
            continue;
        const QByteArray path = QFile::encodeName(data.dataFile(name));
        struct stat st {};
        // lstat looks at the entry itself, so symbolic links and folders with a matching name are
        // left alone.
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const qint64 modified = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
        // Holding the lock does not rule out a live temporary, because KeepResult writes without
        // it. A modification time in the future gives a negative age, and the file stays.
        if (now - modified < olderThanMs)
            continue; // another copy may be writing it right now
        if (::unlink(path.constData()) == 0)
            ++removed;
    }
    return removed;
}

// Starts with a result that has each possible part marked outstanding and clears a mark when that
// part is saved or can never be. Whatever is still marked at the end goes to KeepResult.
// SessionRecordFor must run first, since it sets the pending result that the top three reads
// below.
SessionSave SaveSession(const HistoryContext& cx, const std::optional<SessionOutcome>& session)
{
    const Platform& pf = cx.platform;
    SessionSave out;
    const HistoryRecord now = SessionRecordFor(cx, HistoryMode::Record, session);
    const QString path = HistoryPathFor(cx.user, cx.session.level, pf.data);
    cx.session.historyPath = path;
    const QString& name = cx.user.currentUserName;
    const int level = cx.session.level;

    KeptResult keep;
    keep.when = QDateTime::currentMSecsSinceEpoch();
    keep.level = level;
    keep.name = name;
    keep.percent = now.percent;
    keep.seconds = now.seconds;
    keep.date = now.date;
    keep.history = !path.isEmpty();
    keep.topThree = level >= 1 && level <= 4;
    // Levels count from 1 and stems from 0, so level 1 uses the first stem.
    if (keep.history)
        keep.stem = cx.user.currentStems[static_cast<std::size_t>(level - 1)];

    QStringList told;  // shown once the lock is let go
    QStringList kept;  // what to tell if the session cannot be kept either
    QString why;       // the first cause that may pass
    // Released before any message box: a box waits for the pupil, and another
    // copy of the program must not wait for the box.
    std::optional<DataLock> lock(std::in_place, pf.data);
    // Earlier sessions go in before this one. If the lock was not obtained, the passes below are
    // still called with it and report the failure.
    if (lock->isLocked())
        FoldKeptResults(pf.data, *lock);

    if (path.isEmpty()) {
        // With no history file to read, this session alone stands as the first, the last and the
        // best.
        out.history.startDate = out.history.lastDate = now.date;
        out.history.best = now;
        if (const QString text = UnusableHistoryText(cx.user, pf.data); !text.isEmpty())
            told << text;
    } else {
        const HistoryFileOutcome h = HistoryFilePass(HistoryMode::Record, path, name, now, *lock);
        out.history = h.pass;
        // A failure that will not pass also clears the mark, as waiting would not help; it is told
        // instead.
        if (h.pass.saved || !h.mayPass) {
            keep.history = false;
            if (FirstTelling(h, path, pf.data))
                told << h.message;
        } else {
            // Held back for now: this message is shown only if the session cannot be kept either.
            kept << h.message;
            why = h.reason;
        }
    }

    std::optional<TopThreeOutcome> topFailed; // told as the top three tells it
    if (keep.topThree) {
        PendingResult& pending = cx.result;
        const TopThreeRow candidate{name, pending.resultPercent, pending.resultSeconds, pending.resultDate};
        TopThreeRow carried;
        const TopThreeOutcome t = TopThreePass(pf.data, level, pf.clock.shortDate(), &candidate, &carried, &*lock);
        out.topThreeSaved = t.saved;
        if (t.saved) {
            // The carried row replaces the pending values only after a save; on failure they
            // remain this session's own.
            pending.resultPercent = carried.percent;
            pending.resultSeconds = carried.seconds;
            keep.topThree = false;
        } else if (t.lasting) {
            keep.topThree = false;
            topFailed = t;
        } else {
            kept << TopThreeSaveFailedText(t.error);
            // The history's cause, if there is one, takes precedence in the single box.
            if (why.isEmpty())
                why = t.error;
        }
    }

    QString later;
    if (keep.history || keep.topThree) {
        if (KeepResult(pf.data, keep)) {
            out.kept = true;
            // One box for the session, however many files wait.
            later = usertext::text(usertext::kSessionKept).arg(name, why);
        } else {
            told << kept;
        }
    }
    lock.reset();
    for (const QString& text : told)
        pf.prompter.message(text, cx.titleText, Buttons::Ok, Icon::Exclamation);
    if (topFailed)
        TellTopThreeFailure(pf, cx.titleText, level, topFailed->error, topFailed->leftAlone);
    if (!later.isEmpty())
        pf.prompter.message(later, cx.titleText, Buttons::Ok, Icon::Exclamation);
    return out;
}

// Tidies and folds only while holding the lock, but runs the top-three pass either way, so that a
// lock that could not be had is reported through its outcome. No candidate is offered. The lock is
// released before the failure is told, as the box waits for an answer.
bool FoldAndEnsureTopThree(const Platform& platform, const QString& titleText, int level, bool tidy)
{
    std::optional<DataLock> lock(std::in_place, platform.data);
    if (lock->isLocked()) {
        if (tidy)
            RemoveStaleTemporaries(platform.data, *lock);
        FoldKeptResults(platform.data, *lock);
    }
    const TopThreeOutcome out = TopThreePass(platform.data, level, platform.clock.shortDate(), nullptr, nullptr, &*lock);
    lock.reset();
    if (out.saved)
        return true;
    TellTopThreeFailure(platform, titleText, level, out.error, out.leftAlone);
    return false;
}

} // namespace zefro
