/*
 * Turns the names the program asks for into local paths in a data folder and a media folder, and
 * keeps what has been told once in a run. A DOS path loses its prefix in map() and goes on to
 * dataFile() or mediaFile(), which share one lookup: refuse names that are not plain, create the
 * folder, try the exact spelling, then list the folder for a spelling that differs only in case.
 * The notice methods work on sets that copies of the object share, which is why const methods can
 * add to them.
 */
#include "platform/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace zefro {

DataFolder::DataFolder(QString dataRoot, QString mediaRoot)
    : dataRoot_(std::move(dataRoot)), mediaRoot_(std::move(mediaRoot))
{
}

DataFolder DataFolder::fromEnvironment()
{
    QString data = qEnvironmentVariable("ZEFRO_DATA_DIR");
    // A variable that is set but empty counts as unset.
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

// The entry of ROOT spelt like NAME but for letter case, or empty text.
// A school's folder holds thousands of entries and a new pupil's number is
// checked against it several times: an ASCII entry is compared with an
// ASCII name as bytes, and only the others are decoded.
static bool asciiOnly(const char* s, std::size_t* length)
{
    std::size_t i = 0;
    bool ascii = true;
    // The loop runs on past a non-ASCII byte, because the caller needs the full length.
    for (; s[i]; ++i)
        ascii &= static_cast<unsigned char>(s[i]) < 0x80;
    *length = i;
    return ascii;
}

// Reads b.size() bytes of A, so the caller must have found the lengths equal first.
static bool sameAsciiIgnoringCase(const char* a, const QByteArray& b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (qsizetype i = 0; i < b.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

static QString otherSpelling(const QString& root, const QString& name)
{
    const bool nameAscii = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    const QByteArray asciiName = nameAscii ? name.toLatin1() : QByteArray();
    const std::size_t nameLength = std::size_t(asciiName.size());
    QString found;
    DataFolder::forEachEntry(root, [&](const char* entryName) {
        std::size_t length = 0;
        // An entry with non-ASCII bytes is decoded even for an ASCII name, since case folding can
        // join the two: the Kelvin sign folds to "k".
        if (nameAscii && asciiOnly(entryName, &length)
            && (length != nameLength || !sameAsciiIgnoringCase(entryName, asciiName)))
            return;
        const QString entry = QFile::decodeName(entryName);
        // Keeping the smallest match makes the result independent of the order readdir gives.
        if (entry.size() == name.size() && entry.compare(name, Qt::CaseInsensitive) == 0
            && (found.isEmpty() || entry < found))
            found = entry;
    });
    return found;
}

static QString fileIn(const QString& root, const QString& name)
{
    if (!DataFolder::isPlainFileName(name))
        return {};
    QDir().mkpath(root);
    const QString path = root + '/' + name;
    struct stat st;
    // lstat does not follow links, so a dangling link counts as present. Only ENOENT leads to the
    // costly listing; after another error the name stays as asked.
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 || errno != ENOENT)
        return path;
    const QString other = otherSpelling(root, name);
    return other.isEmpty() ? path : root + '/' + other;
}

QString DataFolder::dataFile(const QString& name) const { return fileIn(dataRoot_, name); }

void DataFolder::forEachEntry(const QString& folder, const std::function<void(const char* name)>& visit)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    while (const dirent* e = ::readdir(dir)) {
        // The name belongs to readdir's buffer and may be overwritten by the next call, so a
        // visitor must copy or decode what it keeps.
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            visit(e->d_name);
    }
    ::closedir(dir);
}

QSet<QString> DataFolder::foldedDataEntries() const
{
    QSet<QString> names;
    forEachEntry(dataRoot_, [&](const char* name) { names.insert(QFile::decodeName(name).toCaseFolded()); });
    return names;
}

QString DataFolder::mediaFile(const QString& name) const { return fileIn(mediaRoot_, name); }

bool DataFolder::firstNotice(QStringView kind, const QString& file) const
{
    // The null character keeps kind and file apart: "ab" with "c" and "a" with "bc" give different
    // keys.
    const QString key = kind.toString() + QChar(0) + file;
    if (told_->contains(key))
        return false;
    told_->insert(key);
    return true;
}

void DataFolder::noteFolderCause(const QString& reason) const
{
    // Every text contains the empty string, so an empty cause would match any text in
    // firstTelling().
    if (!reason.isEmpty())
        folderCauses_->insert(reason);
}

bool DataFolder::firstTelling(const QString& text) const
{
    for (const QString& cause : std::as_const(*folderCauses_))
        if (text.contains(cause))
            return firstNotice(u"folder cause", cause);
    return true;
}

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
