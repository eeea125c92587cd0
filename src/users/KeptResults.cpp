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

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <map>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zefro {

namespace {

// Parsing compares the whole first line with this text. Changing it would make results already
// waiting unreadable: they would be passed over and stay in the folder.
constexpr char kKeptHeader[] = "zef1 kept result 1";

// The folder's names that start with a dot, in order: the kept files and
// the save's temporaries are all of them. A school's folder holds thousands
// of pupils' files, and QDir's listing made a file info of each and sorted
// them all at every start and every session's end.
QStringList dotNamesIn(const DataFolder& data)
{
    QStringList names;
    DataFolder::forEachEntry(data.dataRoot(), [&](const char* name) {
        if (name[0] == '.')
            names << QFile::decodeName(name);
    });
    std::sort(names.begin(), names.end());
    return names;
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
    if (!r.historyAfter.isEmpty())
        line("history-after", r.historyAfter);
    if (!r.topAfter.isEmpty())
        line("top-after", r.topAfter);
    if (!r.answersAfter.isEmpty())
        line("answers-after", r.answersAfter);
    for (const QByteArray& answer : r.answers.split('\n'))
        if (!answer.trimmed().isEmpty())
            line("answer", QString::fromLatin1(answer.trimmed()));
    return text.toUtf8();
}

namespace {

// No text of a kept file may split the history's or the top three's records,
// nor lose a leading blank that their readers skip.
bool recordText(const QString& value)
{
    return !value.contains(',') && !value.contains('\r') && !value.contains('\n') && !value.startsWith(' ')
        && !value.startsWith('\t');
}

bool digest(const QString& value)
{
    if (value.size() != 64)
        return false;
    for (QChar c : value)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// An answer line as AnswerListBytes writes one: R or W, the two numbers as
// shown, the wrong choice (none when right) and the ms.
bool answerLine(const QString& value)
{
    static const QRegularExpression line(QStringLiteral(R"(^(R,-?\d{1,10}\+-?\d{1,10},|W,-?\d{1,10}\+-?\d{1,10},(-?\d{1,11})?),\d{1,7}$)"));
    return line.match(value).hasMatch();
}

QString digestOf(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

std::optional<KeptResult> ParseKeptResult(const QByteArray& bytes)
{
    if (!bytes.isValidUtf8())
        return std::nullopt;
    QStringList lines = QString::fromUtf8(bytes).split('\n');
    // The writer ends every line, the last one too.
    if (lines.size() < 2 || lines[0] != QLatin1String(kKeptHeader) || !lines.back().isEmpty())
        return std::nullopt;
    lines.removeLast();
    static const QStringList required = {"when", "level", "stem", "name", "percent", "seconds", "date", "history", "top"};
    static const QStringList optional = {"history-after", "top-after", "answers-after"};
    KeptResult r;
    QSet<QString> seen;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype eq = lines[i].indexOf('=');
        if (eq < 0)
            return std::nullopt;
        const QString key = lines[i].left(eq);
        const QString value = lines[i].mid(eq + 1);
        // One line per answer, in the order given.
        if (key == QLatin1String("answer")) {
            if (!answerLine(value) || r.answers.count('\n') >= kKeptAnswersLimit)
                return std::nullopt;
            r.answers += value.toLatin1() + "\r\n";
            continue;
        }
        if ((!required.contains(key) && !optional.contains(key)) || seen.contains(key) || value.contains('\r'))
            return std::nullopt;
        seen.insert(key);
        bool good = true;
        if (key == "when")
            r.when = value.toLongLong(&good);
        else if (key == "level")
            r.level = value.toInt(&good);
        else if (key == "stem")
            r.stem = value;
        else if (key == "name")
            r.name = value;
        else if (key == "percent") {
            r.percent = value.toShort(&good);
            good = good && r.percent >= 0 && r.percent <= 100;
        } else if (key == "seconds") {
            const double s = value.toDouble(&good);
            good = good && std::isfinite(s) && s >= 0 && s <= FLT_MAX;
            r.seconds = float(s);
        } else if (key == "date") {
            r.date = value;
            good = !value.isEmpty() && recordText(value);
        } else if (key == "history" || key == "top") {
            good = value == "0" || value == "1";
            (key == "history" ? r.history : r.topThree) = value == "1";
        } else if (key == "history-after" || key == "top-after" || key == "answers-after") {
            good = digest(value);
            (key == "history-after" ? r.historyAfter : key == "top-after" ? r.topAfter : r.answersAfter) = value;
        }
        if (!good)
            return std::nullopt;
    }
    for (const QString& key : required)
        if (!seen.contains(key))
            return std::nullopt;
    if (r.level < 1 || r.level > 4 || !recordText(r.name) || !recordText(r.stem) ||
        (r.history && !IsSafeStem(r.stem)) || (!r.answers.isEmpty() && !IsSafeStem(r.stem)))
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

namespace {

// Renames the damaged kept file NAME out of the fold's way, never over
// another file; the new name, or empty text and *why.
QString putAside(const DataFolder& data, const QString& name, QString* why)
{
    const QString aside = QString::fromLatin1(kDamagedKeptPrefix) + name.mid(int(std::strlen(kKeptPrefix)));
    const QByteArray from = QFile::encodeName(data.dataFile(name));
    const QByteArray to = QFile::encodeName(data.dataFile(aside));
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) {
        *why = textfile::plainReason(errno, true);
        return {};
    }
    return aside;
}

void syncFolder(const DataFolder& data)
{
    const int fd = ::open(QFile::encodeName(data.dataRoot()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Whether the file at PATH holds exactly the bytes whose digest is DIGEST.
bool holds(const QString& path, const QString& digest)
{
    if (digest.isEmpty())
        return false;
    const textfile::FileRead read = textfile::readFile(path, textfile::kRecordFileLimits);
    return read.ok() && digestOf(read.bytes) == digest;
}

} // namespace

// Idempotent whenever it is killed or the power fails (docs/kept-sessions.md),
// because a kept file says, before any file it goes into is written, what
// that file will hold once it is in:
//  1. Before a history, top-three or answer file is rewritten, the digest of its new
//     bytes is written into every kept file going into it (atomically, the
//     folder synced), so no rewrite happens that the kept files do not name.
//  2. On the next fold, a kept file whose named file holds exactly those
//     bytes is in that file already and is not applied again; any other
//     content means the rewrite never took place (or was undone by a power
//     cut before its folder sync), and the session is applied again. Every
//     writer of these files folds first under the lock (or settles, as
//     forgetting a pupil does), so nothing else changes them in between; a
//     pass that rewrites a file unchanged keeps its digest.
//  3. Only after all the rewrites (each synced with its folder) are the kept
//     files removed, and the folder is synced after the removals, so that a
//     power cut can at most bring back kept files that step 2 recognises.
namespace {

FoldOutcome foldKeptIn(const DataFolder& data, const DataLock& lock, FoldScope scope, const AnswerSink* answerSink,
                       const QStringList& dotNames)
{
    const bool apply = scope == FoldScope::All;
    FoldOutcome out;
    if (!lock.isLocked())
        return out;
    struct Entry {
        QString path;
        KeptResult r;
        KeptResult before;
    };
    std::vector<Entry> kept;
    for (const QString& name : dotNames) {
        if (!name.startsWith(QLatin1String(kKeptPrefix)))
            continue;
        const QString path = data.dataFile(name);
        const textfile::FileRead read = textfile::readFile(path, textfile::kRecordFileLimits);
        if (read.missing())
            continue; // gone since the listing
        if (!read.ok()) {
            if (apply && data.firstNotice(kUnreadableNotice, name))
                out.notices << QCoreApplication::translate("KeptResults", "A session kept for later in \"%1\" could not "
                                                                          "be read (%2). It was left as it was.")
                                   .arg(name, read.reason);
            continue;
        }
        if (auto r = ParseKeptResult(read.bytes)) {
            kept.push_back({path, *r, *r});
            continue;
        }
        if (!apply)
            continue;
        QString why;
        const QString aside = putAside(data, name, &why);
        if (!aside.isEmpty())
            ++out.putAside;
        if (data.firstNotice(kUnreadableNotice, name))
            out.notices << (aside.isEmpty()
                                ? QCoreApplication::translate("KeptResults", "A session kept for later in \"%1\" is "
                                                                             "damaged and was not saved. It could not be "
                                                                             "put aside (%2).")
                                      .arg(name, why)
                                : QCoreApplication::translate("KeptResults", "A session kept for later in \"%1\" is "
                                                                             "damaged and was not saved. It was put aside "
                                                                             "as \"%2\".")
                                      .arg(name, aside));
    }
    if (out.putAside > 0)
        syncFolder(data);
    // Sessions of one copy ended in the same millisecond keep their order by
    // the serial number in their names.
    std::sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) {
        return a.r.when != b.r.when ? a.r.when < b.r.when : a.path < b.path;
    });

    // What an earlier fold that was cut short did already.
    for (Entry& e : kept) {
        if (e.r.history && holds(data.dataFile(e.r.stem), e.r.historyAfter))
            e.r.history = false;
        if (e.r.topThree && holds(data.dataFile(TopThreeFileName(e.r.level)), e.r.topAfter))
            e.r.topThree = false;
        if (!e.r.answers.isEmpty() && holds(data.dataFile(AnswerFileName(e.r.stem)), e.r.answersAfter))
            e.r.answers.clear();
    }

    // The digest of a file's new bytes into each kept file going into it.
    auto announce = [](std::vector<Entry*>& entries, QString KeptResult::*after) {
        return [&entries, after](const QByteArray& bytes) {
            const QString d = digestOf(bytes);
            for (Entry* e : entries) {
                if (e->r.*after == d)
                    continue;
                KeptResult marked = e->r;
                marked.*after = d;
                if (!textfile::writeAtomically(e->path, KeptResultBytes(marked)))
                    return false;
                e->r.*after = d;
                e->before.*after = d;
            }
            return true;
        };
    };

    // One rewrite per file: the history files' sessions and each level's
    // candidates go in one after another, as one pass each would put them.
    std::map<QString, std::vector<Entry*>> byStem;
    std::map<int, std::vector<Entry*>> byLevel;
    for (Entry& e : kept) {
        if (!apply)
            break;
        if (e.r.history)
            byStem[e.r.stem.toCaseFolded()].push_back(&e);
        if (e.r.topThree)
            byLevel[e.r.level].push_back(&e);
    }
    for (auto& [stem, entries] : byStem) {
        std::vector<HistoryRecord> sessions;
        for (const Entry* e : entries)
            sessions.push_back({e->r.percent, e->r.seconds, e->r.date});
        const Entry& first = *entries.front();
        if (HistoryFilePass(data.dataFile(first.r.stem), first.r.name, first.r.date, sessions, lock, {},
                            announce(entries, &KeptResult::historyAfter))
                .pass.saved)
            for (Entry* e : entries)
                e->r.history = false;
    }
    for (auto& [level, entries] : byLevel) {
        std::vector<TopThreeRow> candidates;
        for (const Entry* e : entries)
            candidates.push_back({e->r.name, e->r.percent, e->r.seconds, e->r.date});
        if (TopThreePass(data, level, entries.front()->r.date, candidates, nullptr, &lock,
                         announce(entries, &KeptResult::topAfter))
                .saved)
            for (Entry* e : entries)
                e->r.topThree = false;
    }

    // Each pupil's answers of a level in one rewrite of the record, in the
    // order the sessions ended. A record that cannot take them for good (none
    // of the program's files) lets them go, as a history does.
    if (answerSink && apply) {
        std::map<std::pair<QString, int>, std::vector<Entry*>> byRecord;
        for (Entry& e : kept)
            if (!e.r.answers.isEmpty())
                byRecord[{e.r.stem.toCaseFolded(), e.r.level}].push_back(&e);
        for (auto& [key, entries] : byRecord) {
            QByteArray list;
            for (const Entry* e : entries)
                list += e->r.answers;
            const Entry& first = *entries.front();
            const AnswerSink::Saved saved = answerSink->save(data, lock, first.r.stem, first.r.level, list,
                                                             announce(entries, &KeptResult::answersAfter), false);
            if (!saved.notice.isEmpty())
                out.notices << saved.notice;
            if (saved.saved || !saved.mayPass)
                for (Entry* e : entries)
                    e->r.answers.clear();
        }
    }

    bool removed = false;
    for (const Entry& e : kept) {
        const KeptResult& r = e.r;
        if (!r.history && !r.topThree && r.answers.isEmpty()) {
            removed = QFile::remove(e.path) || removed;
            ++out.folded;
        } else {
            // What is in stays in: the file is rewritten with the rest only.
            if (!(r == e.before))
                textfile::writeAtomically(e.path, KeptResultBytes(r));
            ++out.left;
        }
    }
    if (removed)
        syncFolder(data);
    return out;
}

int removeStaleIn(const DataFolder& data, const DataLock& lock, qint64 olderThanMs, const QStringList& dotNames)
{
    if (!lock.isLocked())
        return 0;
    // Only the save's own temporaries: a leading dot and a prefix of this
    // program's that no person names a file with, nor any other file of the
    // program. Leftovers of its earlier versions ("users.dat.Ab3xYz") cannot
    // be told from a teacher's backup ("users.dat.bak001") by their names,
    // so they stay: a few stray bytes cost less than a lost backup.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    int removed = 0;
    for (const QString& name : dotNames) {
        if (!textfile::isSaveTemporary(name))
            continue;
        const QByteArray path = QFile::encodeName(data.dataFile(name));
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const qint64 modified = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
        if (now - modified < olderThanMs)
            continue; // another copy may be writing it right now
        if (::unlink(path.constData()) == 0)
            ++removed;
    }
    if (removed > 0)
        syncFolder(data);
    return removed;
}

} // namespace

FoldOutcome FoldKeptResults(const DataFolder& data, const DataLock& lock, FoldScope scope, const AnswerSink* answers)
{
    if (!lock.isLocked())
        return {};
    return foldKeptIn(data, lock, scope, answers, dotNamesIn(data));
}

int RemoveStaleTemporaries(const DataFolder& data, const DataLock& lock, qint64 olderThanMs)
{
    if (!lock.isLocked())
        return 0;
    return removeStaleIn(data, lock, olderThanMs, dotNamesIn(data));
}

SessionSave SaveSession(const HistoryContext& cx, const std::optional<SessionOutcome>& session,
                        const SessionAnswers& answers, SessionRecords records)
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
    const bool all = records == SessionRecords::All;
    keep.history = all && !path.isEmpty();
    keep.topThree = all && level >= 1 && level <= 4;
    if (!path.isEmpty())
        keep.stem = cx.user.currentStems[static_cast<std::size_t>(level - 1)];

    QStringList told;  // shown once the lock is let go
    QStringList kept;  // what to tell if the session cannot be kept either
    QString why;       // the first cause that may pass
    // Released before any message box: a box waits for the pupil, and another
    // copy of the program must not wait for the box.
    std::optional<DataLock> lock(std::in_place, pf.data);
    if (lock->isLocked())
        told << FoldKeptResults(pf.data, *lock, FoldScope::All, answers.sink).notices;

    // The answers beside the history, of the same stem (none without a
    // history file), before it: the history's save syncs the folder for both.
    bool answersFolderUnsynced = false;
    if (answers.sink && !answers.list.isEmpty() && !path.isEmpty()) {
        const AnswerSink::Saved a = answers.sink->save(pf.data, *lock, keep.stem, level, answers.list, {}, true);
        answersFolderUnsynced = a.saved;
        if (!a.notice.isEmpty())
            told << a.notice;
        if (!a.saved && a.mayPass) {
            QList<QByteArray> lines = answers.list.split('\n');
            lines.removeAll(QByteArray());
            if (lines.size() > kKeptAnswersLimit)
                lines = lines.mid(lines.size() - kKeptAnswersLimit);
            keep.answers = lines.join('\n') + '\n';
            if (why.isEmpty())
                why = a.reason;
        }
    }

    if (path.isEmpty()) {
        out.history.startDate = out.history.lastDate = now.date;
        out.history.best = now;
        if (const QString text = UnusableHistoryText(cx.user, pf.data); !text.isEmpty())
            told << text;
    } else if (all) {
        const HistoryFileOutcome h = HistoryFilePass(HistoryMode::Record, path, name, now, *lock);
        out.history = h.pass;
        if (h.pass.saved || !h.mayPass) {
            keep.history = false;
            if (FirstTelling(h, path, pf.data))
                told << h.message;
        } else {
            kept << h.message;
            why = h.reason;
        }
    }

    if (answersFolderUnsynced && !out.history.saved)
        textfile::syncFolderOf(path);

    std::optional<TopThreeOutcome> topFailed; // told as the top three tells it
    if (keep.topThree) {
        PendingResult& pending = cx.result;
        const TopThreeRow candidate{name, pending.resultPercent, pending.resultSeconds, pending.resultDate};
        TopThreeRow carried;
        const TopThreeOutcome t = TopThreePass(pf.data, level, pf.clock.shortDate(), &candidate, &carried, &*lock);
        out.topThreeSaved = t.saved;
        if (t.saved) {
            pending.resultPercent = carried.percent;
            pending.resultSeconds = carried.seconds;
            keep.topThree = false;
        } else if (t.lasting) {
            keep.topThree = false;
            topFailed = t;
        } else {
            kept << TopThreeSaveFailedText(t.error);
            if (why.isEmpty())
                why = t.error;
        }
    }

    QString later;
    if (keep.history || keep.topThree || !keep.answers.isEmpty()) {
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
        if (pf.data.firstTelling(text))
            pf.prompter.message(text, cx.titleText, Buttons::Ok, Icon::Exclamation);
    if (topFailed)
        TellTopThreeFailure(pf, cx.titleText, level, topFailed->error, topFailed->leftAlone);
    if (!later.isEmpty() && pf.data.firstTelling(later))
        pf.prompter.message(later, cx.titleText, Buttons::Ok, Icon::Exclamation);
    return out;
}

bool FoldAndEnsureTopThree(const Platform& platform, const QString& titleText, int level, bool tidy,
                           const AnswerSink* answers)
{
    std::optional<DataLock> lock(std::in_place, platform.data);
    QStringList notices;
    if (lock->isLocked()) {
        // One listing for both: a school's folder holds thousands of names.
        const QStringList dotNames = dotNamesIn(platform.data);
        if (tidy)
            removeStaleIn(platform.data, *lock, kStaleTemporaryMs, dotNames);
        notices = foldKeptIn(platform.data, *lock, FoldScope::All, answers, dotNames).notices;
    }
    const TopThreeOutcome out = TopThreePass(platform.data, level, platform.clock.shortDate(), nullptr, nullptr, &*lock);
    lock.reset();
    for (const QString& text : notices)
        platform.prompter.message(text, titleText, Buttons::Ok, Icon::Exclamation);
    if (out.saved)
        return true;
    TellTopThreeFailure(platform, titleText, level, out.error, out.leftAlone);
    return false;
}

} // namespace zefro
