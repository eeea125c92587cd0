#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

namespace zefro {

class DataFolder;
class DataLock;

// The answer records are kept by a library above this one. The program
// hands their save in here, so that a session's answers go in under the same
// hold of the data lock as its history, and wait in its kept file with the
// rest of it when the folder is busy.
class AnswerSink {
public:
    struct Saved {
        bool saved = false;   // the record holds the answers now
        bool mayPass = false; // worth keeping them and trying again later
        QString reason;       // why not, in plain words
        QString notice;       // what to tell the pupil, once the lock is let go (told once a run)
    };
    // Called with the record's new bytes before they replace the old ones;
    // false stops the save (and nothing is written).
    using BeforeWrite = std::function<bool(const QByteArray& newBytes)>;
    // Under LOCK: counts LIST (answer lines, one or more sessions' first
    // clicks at LEVEL in the order given) into the record of STEM. With
    // SYNCFOLDERLATER the caller syncs the data folder (its next save does).
    virtual Saved save(const DataFolder& data, const DataLock& lock, const QString& stem, int level,
                       const QByteArray& list, const BeforeWrite& beforeWrite, bool syncFolderLater) const = 0;

protected:
    ~AnswerSink() = default;
};

// A session's first clicks, as answer lines, and where they go.
struct SessionAnswers {
    const AnswerSink* sink = nullptr;
    QByteArray list;
};

} // namespace zefro
