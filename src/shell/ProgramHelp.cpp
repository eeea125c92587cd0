// Help: every way in opens the topic under the keyword "contents".
#include "shell/Program.h"

#include "help/HelpFiles.h"
#include "platform/DataFolder.h"
#include "platform/HelpViewer.h"
#include "platform/Language.h"
#include "platform/TextFile.h"

namespace zefro {

void Program::ShowHelpContents(HelpDialog& dialog, const QString& file)
{
    dialog.helpFile = file;
    dialog.helpCommand = kHelpKeywordLookup;
    dialog.helpKey = QStringLiteral("contents");
    // "c:\zef1\..." names a file of the data folder; the Contents items name
    // the shipped document by its own local path.
    const bool dosPath = file.size() >= 3 && file[1] == ':' && (file[2] == '\\' || file[2] == '/');
    const QString path = dosPath ? platform_.data.map(file) : file;
    if (dosPath) {
        // Not read through a link or the like in the data folder: told once
        // in a run, after which the help window itself says it cannot open
        // the file (it never follows a link at its name either).
        if (const QString refused = textfile::refusal(path); !refused.isEmpty()
            && TellHelpFileRefused(platform_, text_.titleText, refused))
            return;
    }
    // The program's own help in the pupil's language; the file it was asked
    // for stays as it is (zef1.HLP is the English one whatever the language).
    platform_.help.showKeyword(LocalizedHelpFile(path, UiLanguage()), dialog.helpKey);
}

} // namespace zefro
