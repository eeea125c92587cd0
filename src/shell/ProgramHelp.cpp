// Help: every way in opens the topic under the keyword "contents".
#include "shell/Program.h"

#include "platform/DataFolder.h"
#include "platform/HelpViewer.h"

namespace zefro {

void Program::ShowHelpContents(HelpDialog& dialog, const QString& file)
{
    dialog.helpFile = file;
    dialog.helpCommand = kHelpKeywordLookup;
    dialog.helpKey = QStringLiteral("contents");
    // "c:\zef1\..." names a file of the data folder; the Contents items name
    // the shipped document by its own local path.
    const bool dosPath = file.size() >= 3 && file[1] == ':' && (file[2] == '\\' || file[2] == '/');
    platform_.help.showKeyword(dosPath ? platform_.data.map(file) : file, dialog.helpKey);
}

} // namespace zefro
