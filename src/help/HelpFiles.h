#pragma once
#include <QString>
#include <QStringList>

namespace zefro {

class DataFolder;
struct Platform;

// The help document built into the program.
inline const QString kShippedHelpDocument = QStringLiteral(":/help/zef1.html");
// The help file's name in the data folder (F1 opens it as kHelpKeyFile).
inline const QString kHelpFileName = QStringLiteral("zef1.HLP");

// Folders the installed copy of the help may be in: beside the program's
// share folder first, then the system's data folders.
QStringList InstalledHelpDirs();

// The help file of the Contents menu items, as a local path: the installed
// copy when there is one, else zef1.HLP in the data folder when it is there,
// else the copy built into the program.
QString HelpFilePath(const DataFolder& data, const QStringList& installDirs = InstalledHelpDirs());

// The help to show for FILE in LANGUAGE ("de", "pt_BR"; empty for English):
// when FILE is the program's own English help, unchanged (the built-in
// document, its installed copy or the copy in the data folder), the same
// help in LANGUAGE, installed or built in, where there is one; any other
// file, a school's own help for instance, as it is.
QString LocalizedHelpFile(const QString& file, const QString& language,
                          const QStringList& installDirs = InstalledHelpDirs());

enum class HelpFileState { AlreadyThere, Written, NotWritten, Refused };

// Writes zef1.HLP into the data folder from the built-in document when it is
// missing, so that F1 works on a new installation. A file that is there, a
// school's own help for instance, is never replaced, nor is a link or
// anything but a regular file at its name (Refused). *error says why a write
// failed or the name was refused.
HelpFileState EnsureHelpFile(const DataFolder& data, QString* error = nullptr);

// "The help file zef1.HLP was left alone (WHY)." in a box titled TITLE, the
// first time in a run; false after, when nothing is shown.
bool TellHelpFileRefused(const Platform& platform, const QString& title, const QString& why);

} // namespace zefro
