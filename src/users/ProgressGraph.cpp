/*
 * Draws the current user's history as a line graph of two sets, percent and seconds, then has it
 * copied to the clipboard. DrawProgressGraph makes room for kHistoryLimit points, lets HistoryPass
 * feed PlotSession through a callback, and picks the titles from what the pass returned. The draw
 * modes are set last, after the data, titles and final point count.
 */
#include "users/ProgressGraph.h"

#include "drill/Session.h"
#include "platform/Graph.h"
#include "platform/Numbers.h"
#include "users/CurrentUser.h"

#include <QCoreApplication>

namespace zefro {

QString ProgressGraphTitle(const QString& name, const QString& start, const QString& last)
{
    return QCoreApplication::translate("zefro::Program", "%1  The period from %2 to %3").arg(name, num::shownDigits(start), num::shownDigits(last));
}

QString ProgressGraphBottomTitle(const HistoryRecord& best, int level)
{
    return QCoreApplication::translate("zefro::Program",
                                       "Yor highest score is %1 % with an average time of %2 second(s). LEVEL %3")
        .arg(num::shown(QString::number(best.percent)), num::shown(num::fixed2(best.seconds)),
             num::shownDigits(QString::number(level)));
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
    // A name or a single non-empty stem is enough; the pass is skipped only when the name and all
    // four stems are empty.
    out.hasUser = !user.currentUserName.isEmpty() || user.currentStems != std::array<QString, 4>{};
    if (out.hasUser) {
        out.pass = HistoryPass(HistoryMode::View, cx, [&graph, &out](int n, qint16 percent, float seconds) {
            PlotSession(graph, n, percent, seconds);
            out.points = n;
        });
        if (out.points > 0)
            graph.setGraphTitle(ProgressGraphTitle(user.currentUserName, out.pass.startDate, out.pass.lastDate));
        else
            graph.setGraphTitle(user.currentUserName +
                                QCoreApplication::translate("zefro::Program", kNoHistoryGraphTitle));
        graph.setFontSize(100);
        graph.setBottomTitle(out.points > 0 ? ProgressGraphBottomTitle(out.pass.best, cx.session.level) : QString());
    } else {
        graph.setGraphTitle(QCoreApplication::translate("zefro::Program", kNoPupilGraphTitle));
        graph.setFontSize(100);
        graph.setBottomTitle(QString());
    }
    // Replaces the kHistoryLimit set at the start with the N of the last session plotted, known
    // only after the pass.
    graph.setNumPoints(out.points);
    graph.setDrawMode(Graph::Draw);
    graph.setDrawMode(Graph::CopyToClipboard);
    return out;
}

} // namespace zefro
