#pragma once
#include <QSet>
#include <QString>
#include <memory>
#include <functional>

namespace zefro {

// Kinds of the warnings given once per run (DataFolder::firstNotice).
inline constexpr QStringView kUnsafeStemsNotice = u"unsafe stems";
inline constexpr QStringView kUnreadableNotice = u"not the program's file";

// The program's files live in one folder that stands for c:\zef1\, and the
// one media file it asks for lives in a folder that stands for a:\.
class DataFolder {
public:
    DataFolder(QString dataRoot, QString mediaRoot);

    // $ZEFRO_DATA_DIR, else ~/.local/share/zef1 (XDG data home); the media
    // folder is $ZEFRO_MEDIA_DIR, else the data folder.
    static DataFolder fromEnvironment();

    const QString& dataRoot() const { return dataRoot_; }
    const QString& mediaRoot() const { return mediaRoot_; }

    // Local path of NAME in the data folder, creating the folder on first
    // need. Empty when NAME is not a plain file name: a name read from a
    // file must never reach outside the folder.
    // The file is found whatever its letter case, as an old DOS installation
    // names them (USERS.DAT, TTUSE1.DAT): when nothing is spelt NAME but one
    // entry differs from it only in case, that entry's path, so that it is
    // read and rewritten under its own name. Where NAME itself is there it
    // wins and the others are left alone; of several others, the first in
    // code-point order. Every read, write and removal goes through this.
    QString dataFile(const QString& name) const;
    QString mediaFile(const QString& name) const;
    // Every entry of the data folder, links included, case-folded: one
    // listing where many dataFile() calls for missing names would each list
    // a school's thousands of files.
    QSet<QString> foldedDataEntries() const;
    // Calls VISIT with the name of each entry of FOLDER but "." and "..", as
    // the system spells it, in no order; a folder that cannot be read has
    // none. Listed with readdir: a school's folder holds thousands of names.
    static void forEachEntry(const QString& folder, const std::function<void(const char* name)>& visit);

    // Maps "c:\zef1\NAME" and "a:\NAME" (any case, either slash) to local
    // paths; anything else maps to empty text.
    QString map(const QString& dosPath) const;

    static bool isPlainFileName(const QString& name);

    // True the first time in this run that the warning of KIND is asked for
    // about FILE, false after. A warning about a file the pupil cannot mend
    // from the program (an unusable history file name, a refused link, a
    // file too large to be the program's) is shown once per run, not at
    // every pass over the file. Copies of this folder share what was told.
    bool firstNotice(QStringView kind, const QString& file) const;
    // A cause that stays for every file of the folder (the lock file refused,
    // something other than a folder at the folder's name), as a DataLock
    // found it: a box that names it is shown once in a run, not once for
    // each file and pass it stops.
    void noteFolderCause(const QString& reason) const;
    // False when TEXT names a folder-wide cause that a box has told already.
    bool firstTelling(const QString& text) const;
    // Run again and again while a DataLock waits for another copy to let go
    // of the folder, and once with DONE true when the wait is over: the
    // program keeps its windows painted meanwhile. Without one the wait sleeps.
    using LockWait = std::function<void(bool done)>;
    void setLockWait(LockWait wait) { lockWait_ = std::move(wait); }
    const LockWait& lockWait() const { return lockWait_; }

    // How long a rewrite waits for another copy's lock on the folder before
    // it gives up: another copy holds it for milliseconds.
    static constexpr int kLockWaitMs = 10000;
    int lockWaitMs() const { return lockWaitMs_; }
    void setLockWaitMs(int ms) { lockWaitMs_ = ms; }

private:
    QString dataRoot_;
    QString mediaRoot_;
    std::shared_ptr<QSet<QString>> told_ = std::make_shared<QSet<QString>>();
    std::shared_ptr<QSet<QString>> folderCauses_ = std::make_shared<QSet<QString>>();
    int lockWaitMs_ = kLockWaitMs;
    LockWait lockWait_;
};

} // namespace zefro
