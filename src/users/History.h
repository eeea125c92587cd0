#pragma once
#include "platform/Platform.h"
#include "platform/TextFile.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

namespace zefro {

struct Session;
struct PendingResult;
struct CurrentUser;
class DataFolder;
class DataLock;

// One line of a history file: the best session, or one session.
struct HistoryRecord {
    qint16 percent = 0;
    float seconds = 0;
    QString date;
    friend bool operator==(const HistoryRecord&, const HistoryRecord&) = default;
};

inline constexpr int kHistoryLimit = 200;

enum class HistoryMode { Record, View };

// The contents of a history file as read: the stored best and the sessions,
// oldest first. Lines that cannot be read are skipped and counted.
struct HistoryContents {
    std::optional<HistoryRecord> best;
    std::vector<HistoryRecord> sessions;
    int damaged = 0;
};
HistoryContents ParseHistory(const QString& text);

// The session beats the best with a higher percentage, or the same one in
// less time; a tie keeps the best as it was.
bool BeatsBest(const HistoryRecord& session, const HistoryRecord& best);
// The best of SESSIONS (not empty), the earliest of equals: what stands in
// for a best line that could not be read.
HistoryRecord BestSession(const std::vector<HistoryRecord>& sessions);

// The records one after another, each "percent,seconds,date" CR, then CR
// and CR LF.
QByteArray HistoryFileBytes(const HistoryRecord& best, const std::vector<HistoryRecord>& sessions);
// A new file: the best and one session, both 0, 0 and DATE, in two
// 14-character columns with the date from column 29, each ended by CR LF.
QByteArray PlaceholderHistoryBytes(const QString& date);

// The session's values as the history and the top three keep them.
struct SessionOutcome {
    qint16 percent = 0;             // whole percentage of right first choices
    double elapsedDayFraction = 0;  // the session's length as a fraction of a day
    double questionCount = 1;       // questions asked
};

// Percentage of a session from the success ratio and the questions asked,
// in whole numbers (right x 100 / asked, truncated): 57 of 100 gives 57.
qint16 StoredPercent(double scoreRatio, double questionCount);
// Average seconds per question. The elapsed time is taken to whole seconds,
// the clock's resolution, so that 7 s over 7 questions gives 1, not the
// 0.9999999 its single-precision day fraction would.
float SecondsPerQuestion(double elapsedDayFraction, double questionCount);

// From the shared state at the end of a session: SESSION.score holds the
// ratio by then, RESULT.resultSeconds the elapsed day fraction.
SessionOutcome SessionOutcomeFrom(const Session& session, const PendingResult& result);

// Path of the current user's history file of LEVEL, or empty text when the
// stem may not be used as a file name (or there is no such level).
QString HistoryPathFor(const CurrentUser& user, int level, const DataFolder& data);

// What a pass works on: the shared state, the clock, prompter and data
// folder of the platform, and the title of its message boxes.
struct HistoryContext {
    Session& session;
    PendingResult& result;
    const CurrentUser& user;
    const Platform& platform;
    QString titleText;
};

using OnSessionRecord = std::function<void(int n, qint16 percent, float seconds)>;

struct HistoryPassResult {
    QString startDate;  // date of the first kept session
    QString lastDate;   // the new session's date (record) or the last kept one's (view)
    HistoryRecord best;
    bool saved = false; // the history file was read and written back
};

// Reads the current user's history file of the current level, keeps or
// replaces the best, keeps the newest 199 (record) or 200 (view) sessions,
// appends the session in record mode and writes the file back, all under the
// data lock. Sets resultPercent, resultSeconds and resultDate (0, 0 and
// today's date in view mode). SESSION, when given, replaces the values taken
// from the shared state by SessionOutcomeFrom.
HistoryPassResult HistoryPass(HistoryMode mode, const HistoryContext& cx,
                              const OnSessionRecord& onSessionRecord = {},
                              const std::optional<SessionOutcome>& session = std::nullopt);

// What a pass did to the history file, told by its caller.
struct HistoryFileOutcome {
    HistoryPassResult pass;
    QString message;      // what to tell the pupil; empty when all went well
    QString reason;       // the cause it names
    bool mayPass = false; // the save failed in a way that may pass: worth keeping the session
    bool oncePerRun = false; // the file is none of the program's: told once in a run
};

// The file work of a pass over NAME's history file at PATH, NOW being the
// session in record mode, under LOCK (held, or why not). Tells nothing, so
// that the caller can release the lock before any message box.
HistoryFileOutcome HistoryFilePass(HistoryMode mode, const QString& path, const QString& name,
                                   const HistoryRecord& now, const DataLock& lock,
                                   const OnSessionRecord& onSessionRecord = {});
// The same with SESSIONS recorded one after another in one rewrite (view
// mode when there are none), the file ending exactly as after one pass each;
// TODAY dates the placeholder lines of a new file.
// BEFOREWRITE, when given, sees the file's new bytes before they are written.
HistoryFileOutcome HistoryFilePass(const QString& path, const QString& name, const QString& today,
                                   const std::vector<HistoryRecord>& sessions, const DataLock& lock,
                                   const OnSessionRecord& onSessionRecord = {},
                                   const textfile::BeforeWrite& beforeWrite = {});

// Steps 2 and 3 of a pass: sets the pending result from the session (or to
// 0, 0 in view mode) and today's date, and returns it as a record.
HistoryRecord SessionRecordFor(const HistoryContext& cx, HistoryMode mode,
                               const std::optional<SessionOutcome>& session);

// Why the current user's history cannot be kept: no user, or stems that may
// not be used as file names (told once in a run: empty text after).
QString UnusableHistoryText(const CurrentUser& user, const DataFolder& data);

// Whether O's message is to be shown now: not when it was told already in
// this run about the file at PATH, for a file that is none of the program's.
bool FirstTelling(const HistoryFileOutcome& o, const QString& path, const DataFolder& data);

// The record pass at the end of a session. The caller runs the top-three
// update right after, with currentUserName, the pending result and the level,
// whether or not the history could be saved.
HistoryPassResult RecordSession(const HistoryContext& cx,
                                const std::optional<SessionOutcome>& session = std::nullopt);

} // namespace zefro
