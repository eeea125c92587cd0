#pragma once
#include "users/AnswerSink.h"
#include "users/History.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace zefro {

class DataFolder;
class DataLock;
struct Platform;

// A session's result that could not be saved when it ended (the data folder
// busy, a disk error that may pass), kept in a file of this copy's own in
// the data folder until a copy holding the lock folds it in.
struct KeptResult {
    qint64 when = 0;      // ms since the epoch at the session's end: the order of folding
    int level = 1;
    QString stem;         // the history file's name in the data folder
    QString name;         // the name it is offered to the top three under
    qint16 percent = 0;
    float seconds = 0;    // per question, as the history keeps it
    QString date;
    bool history = true;  // still to go into the history file
    bool topThree = true; // still to be offered to the top three
    // The SHA-256 (hex) of the history file and of the top-three file as a
    // fold that had begun to write them would leave them: a file that holds
    // exactly that already has this session in it (see FoldKeptResults).
    QString historyAfter;
    QString topAfter;
    // The session's first clicks as answer lines (users/AnswerSink.h), still
    // to go into the answer record of STEM at LEVEL; empty when none wait.
    // ANSWERSAFTER is the record's digest as the fold that writes it leaves it.
    QByteArray answers;
    QString answersAfter;
    friend bool operator==(const KeptResult&, const KeptResult&) = default;
};

// A kept session keeps at most this many answers, its last ones: a kept file
// stays far below its size limit however long the session was.
inline constexpr int kKeptAnswersLimit = 20000;

// The kept files: a leading dot (no history file's name has one) and this prefix.
inline constexpr const char* kKeptPrefix = ".zef1-kept-";
// A kept file that does not read as one is renamed to this prefix and the
// rest of its name, out of the fold's way, for a person to look at.
inline constexpr const char* kDamagedKeptPrefix = "zef1-damaged-kept-";

QByteArray KeptResultBytes(const KeptResult& r);
// Nothing unless BYTES are a kept file as KeptResultBytes writes one: each
// key once, no other line, a percentage of 0 to 100, seconds neither
// negative nor beyond single precision, and no text that could split a
// record of the history or the top three (a CR, an LF or a comma).
std::optional<KeptResult> ParseKeptResult(const QByteArray& bytes);

// Writes R into a new file of this copy's own in the data folder, atomically
// and without the lock: no other copy writes that name.
bool KeepResult(const DataFolder& data, const KeptResult& r, QString* error = nullptr);

// Under LOCK, which the caller holds: every kept result in the folder, in the
// order the sessions ended, into the history and top-three files exactly as
// if each had been saved at once; each file is removed once all of it is in.
// A part that cannot be saved stays kept, and later results for the same
// history file or level wait behind it, so that the order holds.
struct FoldOutcome {
    int folded = 0; // kept results wholly saved and removed
    int left = 0;   // kept results still waiting
    int putAside = 0; // damaged kept files renamed out of the way
    // What to tell once the lock is let go: a kept file that could not be
    // read, or was damaged and put aside; each once a run.
    QStringList notices;
};
// With FoldScope::Settle it only finishes the bookkeeping of a fold that was
// cut short (kept files whose sessions are in already, by the digests they
// name, are cleared), applying nothing: for a writer that is about to change
// those files and must not leave a killed fold unable to recognise its work.
enum class FoldScope { All, Settle };
// The answers go into their records through ANSWERS; without it they wait
// in their kept files (and the files with them) for a fold that has it.
FoldOutcome FoldKeptResults(const DataFolder& data, const DataLock& lock, FoldScope scope = FoldScope::All,
                            const AnswerSink* answers = nullptr);

// A save's temporary file younger than this may be another copy's save
// that is still being written.
inline constexpr qint64 kStaleTemporaryMs = 60000;
// Under LOCK: removes what saves of a killed copy left behind, the save's
// own temporary files (textfile::isSaveTemporary) older than OLDERTHANMS.
// Nothing else: any other name could be a person's, or one of the
// program's own files.
int RemoveStaleTemporaries(const DataFolder& data, const DataLock& lock, qint64 olderThanMs = kStaleTemporaryMs);

// The end of a session: under one hold of the data lock, the kept results
// are folded in, then the session goes into the current user's history file
// and is offered to the level's top three, setting the pending result as
// RecordSession and UpdateTopThree do. When the lock cannot be had, or a
// save fails in a way that may pass, the session is kept for later and the
// pupil told so in one box; other failures are told as those two tell them.
struct SessionSave {
    HistoryPassResult history;
    bool topThreeSaved = false;
    bool kept = false; // kept for later (history->saved and topThreeSaved tell which part)
};
// ANSWERS, the session's first clicks, go into the pupil's answer record of
// the level under the same hold of the lock, and are kept with the rest when
// they cannot be saved yet.
// With AnswersOnly (a practice round), the answers alone: the history and the
// top three are neither read nor written, nor kept for later.
enum class SessionRecords { All, AnswersOnly };
SessionSave SaveSession(const HistoryContext& cx, const std::optional<SessionOutcome>& session = std::nullopt,
                        const SessionAnswers& answers = {}, SessionRecords records = SessionRecords::All);

// The start form's and the graph form's pass over the data folder: under one
// hold of the lock, the stale temporaries removed (TIDY), the kept results
// folded in and the level's top-three file made sure of, as EnsureTopThree.
bool FoldAndEnsureTopThree(const Platform& platform, const QString& titleText, int level, bool tidy,
                           const AnswerSink* answers = nullptr);

} // namespace zefro
