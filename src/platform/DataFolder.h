#pragma once
#include <QString>

namespace zefro {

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
    QString dataFile(const QString& name) const;
    QString mediaFile(const QString& name) const;

    // Maps "c:\zef1\NAME" and "a:\NAME" (any case, either slash) to local
    // paths; anything else maps to empty text.
    QString map(const QString& dosPath) const;

    static bool isPlainFileName(const QString& name);

private:
    QString dataRoot_;
    QString mediaRoot_;
};

} // namespace zefro
