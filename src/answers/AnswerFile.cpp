/*
 * Reads a pupil's answer record from the data folder and counts a session's answers into it.
 * SaveAnswers runs the whole path: ReadRecord resolves the name, reads the bytes within the size
 * limits and parses them, WithAnswers adds to the record in memory, and the new text replaces the
 * file in one atomic write. The lock has to span that read and write, or answers saved by another
 * holder in between would be lost. A missing file counts as an empty record, while other failed
 * reads stop the save before the write.
 */
#include "answers/AnswerFile.h"

#include "platform/DataFolder.h"
#include "users/UserFile.h"


namespace zefro::answers {

QString AnswerFilePath(const DataFolder& data, const QString& stem)
{
    if (!IsSafeStem(stem))
        return {};
    return data.dataFile(AnswerFileName(stem));
}

RecordRead ReadRecord(const DataFolder& data, const QString& stem, int level)
{
    RecordRead out;
    // Set before the first early return, so that a failed read still carries an empty record of
    // the right level. SaveAnswers counts into this one when the file is missing.
    out.record = Record(level);
    out.path = AnswerFilePath(data, stem);
    if (out.path.isEmpty()) {
        out.status = RecordRead::Status::NoName;
        return out;
    }
    using S = textfile::FileRead::Status;
    textfile::FileRead read = textfile::readFile(out.path, kAnswerFileLimits);
    out.reason = read.reason;
    switch (read.status) {
    case S::Missing: out.status = RecordRead::Status::Missing; return out;
    case S::Refused: out.status = RecordRead::Status::Refused; return out;
    case S::TooLarge: out.status = RecordRead::Status::TooLarge; return out;
    case S::Failed: out.status = RecordRead::Status::Failed; return out;
    case S::Read: break;
    }
    Parsed p = ParseRecord(read.bytes, level);
    if (p.status != Parsed::Status::Read) {
        out.status = RecordRead::Status::Foreign;
        return out;
    }
    out.status = RecordRead::Status::Read;
    out.record = std::move(p.record);
    out.damaged = p.damaged;
    return out;
}

Record WithAnswers(Record record, const std::vector<SumAnswer>& answers, int* counted)
{
    int n = 0;
    for (const SumAnswer& a : answers)
        n += record.add(a) ? 1 : 0;
    if (counted)
        *counted = n;
    return record;
}

SaveOutcome SaveAnswers(const DataFolder& data, const DataLock& lock, const QString& stem, int level,
                        const std::vector<SumAnswer>& answers)
{
    return SaveAnswers(data, lock, stem, level, answers, {});
}

SaveOutcome SaveAnswers(const DataFolder& data, const DataLock& lock, const QString& stem, int level,
                        const std::vector<SumAnswer>& answers,
                        const std::function<bool(const QByteArray&)>& beforeWrite, textfile::FolderSync folderSync)
{
    SaveOutcome o;
    // Tested before the lock: having nothing to save is a success even when the lock is not held.
    if (answers.empty()) {
        o.saved = true;
        return o;
    }
    if (!lock.isLocked()) {
        o.reason = lock.reason();
        o.mayPass = lock.busy();
        return o;
    }
    RecordRead read = ReadRecord(data, stem, level);
    o.path = read.path;
    o.reason = read.reason;
    o.leftAlone = read.leftAlone();
    if (!read.ok() && read.status != RecordRead::Status::Missing) {
        // A record written over it would lose what it holds; a read that
        // failed may pass, and the answers wait for it.
        o.mayPass = read.status == RecordRead::Status::Failed;
        return o;
    }
    o.damaged = read.damaged;
    const Record after = WithAnswers(std::move(read.record), answers, &o.counted);
    // No answer belonged to an entry of this level, so the file would not change and is not
    // rewritten.
    if (o.counted == 0) {
        o.saved = true;
        return o;
    }
    const QByteArray bytes = RecordBytes(after);
    if (beforeWrite && !beforeWrite(bytes)) {
        o.reason = QStringLiteral("the save could not be prepared");
        o.mayPass = true;
        return o;
    }
    // Starts as true, so a failed write is worth another try only if writeAtomically has cleared
    // it.
    bool lasting = true;
    o.saved = textfile::writeAtomically(o.path, bytes, &o.reason, &lasting, folderSync);
    o.mayPass = !o.saved && !lasting;
    if (o.saved)
        o.reason.clear();
    return o;
}

} // namespace zefro::answers
