// The progress graph of the graph form.
#include "shell/ProgramGraph.h"

#include "forms/GraphForm.h"
#include "platform/Graph.h"
#include "platform/Numbers.h"
#include "platform/Prompter.h"
#include "results/Certificate.h"
#include "results/TopThree.h"
#include "shell/Program.h"
#include "users/KeptResults.h"

#include <QCoreApplication>

namespace zefro {

QString ProgressGraphTitle(const QString& name, const QString& start, const QString& last)
{
    return Program::tr("%1  The period from %2 to %3").arg(name, start, last);
}

QString ProgressGraphBottomTitle(const HistoryRecord& best, int level)
{
    return Program::tr("Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3")
        .arg(QString::number(best.percent), num::fixed2(best.seconds), QString::number(level));
}

void BeginProgressGraph(Graph& graph)
{
    graph.setNumSets(2);
    graph.setAutoInc(1);
    graph.setGraphType(Graph::kLineGraph);
    graph.setNumPoints(kHistoryLimit);
}

void PlotSession(Graph& graph, int n, qint16 percent, float seconds)
{
    graph.setThisSet(1);
    graph.setThisPoint(n);
    graph.setGraphData(percent);
    graph.setThisSet(2);
    graph.setThisPoint(n);
    graph.setGraphData(seconds);
}

ProgressGraphOutcome DrawProgressGraph(Graph& graph, const HistoryContext& cx)
{
    ProgressGraphOutcome out;
    BeginProgressGraph(graph);

    const CurrentUser& user = cx.user;
    out.hasUser = !user.currentUserName.isEmpty() || user.currentStems != std::array<QString, 4>{};
    if (out.hasUser) {
        out.pass = HistoryPass(HistoryMode::View, cx, [&graph, &out](int n, qint16 percent, float seconds) {
            PlotSession(graph, n, percent, seconds);
            out.points = n;
        });
        if (out.points > 0)
            graph.setGraphTitle(ProgressGraphTitle(user.currentUserName, out.pass.startDate, out.pass.lastDate));
        else
            graph.setGraphTitle(user.currentUserName + Program::tr(kNoHistoryGraphTitle));
        graph.setFontSize(100);
        graph.setBottomTitle(out.points > 0 ? ProgressGraphBottomTitle(out.pass.best, cx.session.level) : QString());
    } else {
        graph.setGraphTitle(Program::tr(kNoPupilGraphTitle));
        graph.setFontSize(100);
        graph.setBottomTitle(QString());
    }
    graph.setNumPoints(out.points);
    graph.setDrawMode(Graph::Draw);
    graph.setDrawMode(Graph::CopyToClipboard);
    return out;
}

void Program::BuildProgressGraph(GraphForm& form)
{
    form.setWindowTitle(text_.titleText);
    const ProgressGraphOutcome out =
        DrawProgressGraph(*form.Graph1, HistoryContext{session_, result_, user_, platform_, text_.titleText});
    // The level's top three is made sure of, as the start form does; with
    // no pupil nothing is written at all.
    if (out.hasUser && session_.level >= 1 && session_.level <= 4)
        FoldAndEnsureTopThree(platform_, text_.titleText, session_.level, false);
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
