// The graph form's progress graph and its printing.
#include "forms/GraphForm.h"
#include "platform/Graph.h"
#include "platform/Numbers.h"
#include "platform/Prompter.h"
#include "results/Certificate.h"
#include "results/TopThree.h"
#include "shell/Program.h"
#include "users/KeptResults.h"
#include "users/ProgressGraph.h"

#include <QCoreApplication>

namespace zefro {

void Program::BuildProgressGraph(GraphForm& form)
{
    form.setWindowTitle(text_.titleText);
    const ProgressGraphOutcome out =
        DrawProgressGraph(*form.Graph1, HistoryContext{session_, result_, user_, platform_, text_.titleText});
    // The level's top three is made sure of, as the start form does; with
    // no pupil nothing is written at all.
    if (out.hasUser && session_.level >= 1 && session_.level <= 4)
        FoldAndEnsureTopThree(platform_, text_.titleText, session_.level, false, &answerSink_);
}

void Program::PrintGraph(GraphForm& form)
{
    // A cancelled dialog prints nothing.
    if (!form.Graph1->choosePrinter())
        return;
    if (!form.Graph1->setDrawMode(Graph::Print))
        platform_.prompter.message(QCoreApplication::translate("Certificate", kPrintFailedText), text_.titleText,
                                   Buttons::Ok, Icon::None);
}

} // namespace zefro
