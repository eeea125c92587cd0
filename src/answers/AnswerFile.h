#pragma once
#include "answers/Answers.h"
#include "platform/TextFile.h"

#include <QString>
#include <functional>
#include <vector>

namespace zefro {
class DataFolder;
class DataLock;
}

// The answer record of a pupil and level on disk: "<history stem>.sums" in
// the data folder, beside the history file of the same stem.
namespace zefro::answers {

// Far beyond the largest record the program writes (81 lines of a few
// hundred bytes): anything larger is none of its records.
inline constexpr textfile::SizeLimits kAnswerFileLimits{64 * 1024, 1024};

// The record's path for the history stem STEM, or empty text when the stem
// may not name a history file (IsSafeStem).
QString AnswerFilePath(const DataFolder& data, const QString& stem);

struct RecordRead {
    enum class Status {
        Read,     // read (Parsed::damaged lines may have been skipped)
        Missing,  // no record yet: every sum is new
        NoName,   // the stem may not be used as a file name
        Refused,  // a link or other non-regular file at its name
        TooLarge, // beyond kAnswerFileLimits
        Foreign,  // not this format, another level or a later version
        Failed,   // there, but it could not be read
    };
    Status status = Status::Missing;
    Record record;   // what was read; empty (every sum new) unless Read
    int damaged = 0; // lines skipped
    QString path;
    QString reason;  // in plain words, when it was there but not read (empty for
                     // Foreign: the file reads, but is none of this level's records)
    bool ok() const { return status == Status::Read; }
    // The file is there but is none the program may rewrite: it is left as
    // it is, and the pupil told once in a run (DataFolder::firstNotice with
    // kUnreadableNotice and the path).
    bool leftAlone() const { return status == Status::Refused || status == Status::TooLarge || status == Status::Foreign; }
};

// Never fails the program: whatever stands at the name, the record is there
// to show (empty when nothing could be read). Takes no lock: a record is
// always rewritten whole and atomically, so any read sees one version.
RecordRead ReadRecord(const DataFolder& data, const QString& stem, int level);

struct SaveOutcome {
    bool saved = false;   // the file holds ANSWERS now (true too when there were none)
    int counted = 0;      // answers that went in (those of no entry of the level are left out)
    int damaged = 0;      // lines of the old file that were skipped, and are gone now
    bool leftAlone = false; // the file is none the program may rewrite (see RecordRead)
    bool mayPass = false;   // the lock was busy or the write failed in a way that may pass:
                            // worth keeping the answers (AnswerListBytes) and trying later
    QString path;
    QString reason;         // why not saved, in plain words
};

// The end of a session: counts ANSWERS (one session's first clicks at
// LEVEL, in the order they were given) into the record of STEM and rewrites
// it atomically and synced, never through a link. To be called under LOCK,
// which the caller holds for the history of the same session: one lock, one
// rewrite per file. Nothing is written when ANSWERS is empty, when the lock
// is not held, or when the file is left alone. Tells the pupil nothing.
SaveOutcome SaveAnswers(const DataFolder& data, const DataLock& lock, const QString& stem, int level,
                        const std::vector<SumAnswer>& answers);
// The same, BEFOREWRITE told the record's new bytes first: false from it
// stops the save (not saved, and worth trying again).
SaveOutcome SaveAnswers(const DataFolder& data, const DataLock& lock, const QString& stem, int level,
                        const std::vector<SumAnswer>& answers,
                        const std::function<bool(const QByteArray&)>& beforeWrite,
                        textfile::FolderSync folderSync = textfile::FolderSync::Now);

// The record after counting ANSWERS in, as SaveAnswers writes it.
Record WithAnswers(Record record, const std::vector<SumAnswer>& answers, int* counted = nullptr);

} // namespace zefro::answers
