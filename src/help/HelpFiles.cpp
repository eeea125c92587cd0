/*
 * Finds the help document to open, swaps it for a translation where one fits, and puts a copy into
 * the data folder when none is there. The searches go through the install folders in order and the
 * first match wins, with the document built into the program as the last resort. Whatever else has
 * the help file's name in the data folder is left as it is.
 */
#include "help/HelpFiles.h"

#include "platform/DataFolder.h"
#include "platform/Platform.h"
#include "platform/Prompter.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zefro {

namespace {

const QString kInstalledDocument = QStringLiteral("zef1.html");

} // namespace

QStringList InstalledHelpDirs()
{
    QStringList dirs;
    // The program's own folder is known only once the application object exists; until then this
    // entry is left out. A program in /usr/bin gives /usr/share/zefro1/help.
    if (QCoreApplication::instance())
        dirs << QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zefro1/help"));
    for (const QString& d : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        dirs << QDir::cleanPath(d + QStringLiteral("/zefro1/help"));
    // The first of two equal folders stays, so the order of search is kept.
    dirs.removeDuplicates();
    return dirs;
}

QString HelpFilePath(const DataFolder& data, const QStringList& installDirs)
{
    for (const QString& dir : installDirs) {
        const QString path = dir + '/' + kInstalledDocument;
        if (QFileInfo(path).isFile())
            return path;
    }
    // Never read through a link or the like in the data folder.
    const QString local = data.dataFile(kHelpFileName);
    if (!local.isEmpty() && QFileInfo(local).isFile() && textfile::refusal(local).isEmpty())
        return local;
    return kShippedHelpDocument;
}

QString LocalizedHelpFile(const QString& file, const QString& language, const QStringList& installDirs)
{
    // The language becomes part of a file name, so one that is not a plain name must not get into
    // the path.
    if (language.isEmpty() || !DataFolder::isPlainFileName(language))
        return file;
    const QString name = QStringLiteral("zef1_%1.html").arg(language);
    QString translated;
    for (const QString& dir : installDirs) {
        if (QFileInfo(dir + '/' + name).isFile()) {
            translated = dir + '/' + name;
            break;
        }
    }
    if (translated.isEmpty() && QFileInfo::exists(QStringLiteral(":/help/") + name))
        translated = QStringLiteral(":/help/") + name;
    if (translated.isEmpty())
        return file;
    QFile shipped(kShippedHelpDocument);
    QFile shown(file);
    // A translation replaces only a byte for byte copy of the built-in help. Sizes are compared
    // first, which spares reading files that differ in length; a file that cannot be opened is
    // returned unchanged.
    if (!shipped.open(QIODevice::ReadOnly) || !shown.open(QIODevice::ReadOnly) ||
        shown.size() != shipped.size() || shown.readAll() != shipped.readAll())
        return file;
    return translated;
}

HelpFileState EnsureHelpFile(const DataFolder& data, QString* error)
{
    const QString path = data.dataFile(kHelpFileName);
    // A link (even a dangling one) or a folder at its name is not replaced.
    if (const QString refused = textfile::refusal(path); !refused.isEmpty()) {
        if (error)
            *error = refused;
        return HelpFileState::Refused;
    }
    // exists() follows links and would call a dangling one missing, so the refusal has to be
    // tested first.
    if (QFileInfo::exists(path))
        return HelpFileState::AlreadyThere;
    QFile shipped(kShippedHelpDocument);
    if (!shipped.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The built-in help document is missing.");
        return HelpFileState::NotWritten;
    }
    const QByteArray bytes = shipped.readAll();
    // Checked again just before the write: another copy of the program
    // sharing the folder may have put its file there meanwhile.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return HelpFileState::AlreadyThere;
    if (!textfile::writeAtomically(path, bytes, error))
        return HelpFileState::NotWritten;
    return HelpFileState::Written;
}

bool TellHelpFileRefused(const Platform& platform, const QString& title, const QString& why)
{
    if (!platform.data.firstNotice(kUnreadableNotice, kHelpFileName))
        return false;
    // A free function has no tr() of its own, so the translation context is named here.
    platform.prompter.message(QCoreApplication::translate("Files", "The help file zef1.HLP was left alone (%1).").arg(why),
                              title,
                              Buttons::Ok, Icon::Exclamation);
    return true;
}

} // namespace zefro
