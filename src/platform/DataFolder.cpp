#include "platform/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace zefro {

DataFolder::DataFolder(QString dataRoot, QString mediaRoot)
    : dataRoot_(std::move(dataRoot)), mediaRoot_(std::move(mediaRoot))
{
}

DataFolder DataFolder::fromEnvironment()
{
    QString data = qEnvironmentVariable("ZEFRO_DATA_DIR");
    if (data.isEmpty())
        data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zef1";
    QString media = qEnvironmentVariable("ZEFRO_MEDIA_DIR");
    if (media.isEmpty())
        media = data;
    return DataFolder(QDir::cleanPath(data), QDir::cleanPath(media));
}

bool DataFolder::isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    for (QChar c : name) {
        if (c == '/' || c == '\\' || c == ':' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

static QString fileIn(const QString& root, const QString& name)
{
    if (!DataFolder::isPlainFileName(name))
        return {};
    QDir().mkpath(root);
    return root + '/' + name;
}

QString DataFolder::dataFile(const QString& name) const { return fileIn(dataRoot_, name); }

QString DataFolder::mediaFile(const QString& name) const { return fileIn(mediaRoot_, name); }

QString DataFolder::map(const QString& dosPath) const
{
    QString p = dosPath;
    p.replace('/', '\\');
    const QString dataPrefix = QStringLiteral("c:\\zef1\\");
    const QString mediaPrefix = QStringLiteral("a:\\");
    if (p.startsWith(dataPrefix, Qt::CaseInsensitive))
        return dataFile(p.mid(dataPrefix.size()));
    if (p.startsWith(mediaPrefix, Qt::CaseInsensitive))
        return mediaFile(p.mid(mediaPrefix.size()));
    return {};
}

} // namespace zefro
