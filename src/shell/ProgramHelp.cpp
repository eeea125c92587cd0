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
    platform_.help.showKeyword(platform_.data.map(file), dialog.helpKey);
}

} // namespace zefro
