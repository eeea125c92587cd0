// The pupil's table of sums: the record of the current pupil and level,
// read when the window opens (never at start-up), and its printing.
#include "answers/AnswerFile.h"
#include "answers/SumsTable.h"
#include "forms/StartForm.h"
#include "forms/SumsTableForm.h"
#include "platform/DataFolder.h"
#include "platform/Prompter.h"
#include "results/Certificate.h"
#include "shell/Program.h"

namespace zefro {

void Program::LoadSumsTable(SumsTableForm& form)
{
    const int level = session_.level >= 1 && session_.level <= 4 ? session_.level : 1;
    const QString& stem = user_.currentStems[static_cast<std::size_t>(level - 1)];
    const answers::RecordRead read = answers::ReadRecord(platform_.data, stem, level);
    QString name = user_.currentUserName;
    QString levelText = levelCaption(level);
    levelText.remove('&');
    form.setTable(answers::TableOf(read.record, timeFactor()),
                  //: The table of sums' heading: the pupil, then the level's menu caption.
                  tr("%1: %2").arg(name.isEmpty() ? tr("No pupil") : name, levelText));
    // A file that is none of the program's, or could not be read, shows as
    // an empty table and is told once in a run; damaged lines only go.
    const bool there = read.status != answers::RecordRead::Status::Missing &&
                       read.status != answers::RecordRead::Status::NoName &&
                       read.status != answers::RecordRead::Status::Read;
    if (there && platform_.data.firstNotice(kUnreadableNotice, read.path))
        platform_.prompter.message(tr("The record of sums in \"%1\" could not be read (%2). The table shows every "
                                      "sum as new.")
                                       .arg(read.path, read.reason.isEmpty() ? tr("it is not one of the program's files")
                                                                             : read.reason),
                                   text_.titleText, Buttons::Ok, Icon::Exclamation);
}

void Program::PrintSumsTable(SumsTableForm& form)
{
    // The printout shows the table, not the buttons.
    form.Print->hide();
    form.Close->hide();
    form.repaint();
    PrintFormOrTell(platform_.printer, form, platform_.prompter, text_.titleText);
    form.Print->show();
    form.Close->show();
}

} // namespace zefro
