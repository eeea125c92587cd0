/*
 * Draws one pupil's progress at one level from history already in memory: it starts the graph,
 * plots the sessions, then sets titles, point count and draw mode.
 */
#include "reportwindow/ReportGraph.h"

#include "platform/qt/GraphWidget.h"
#include "users/ProgressGraph.h"

#include <QCoreApplication>

namespace zefro::report {

void DrawHistoryGraph(GraphWidget& graph, const QString& name, int level, const HistoryContents& c)
{
    BeginProgressGraph(graph);
    // Sessions beyond the limit are dropped from the front of the list; the rest are numbered from
    // 1.
    const std::size_t drop = c.sessions.size() > std::size_t(kHistoryLimit) ? c.sessions.size() - kHistoryLimit : 0;
    const std::vector<HistoryRecord> kept(c.sessions.begin() + static_cast<std::ptrdiff_t>(drop), c.sessions.end());
    for (std::size_t i = 0; i < kept.size(); ++i)
        PlotSession(graph, static_cast<int>(i + 1), kept[i].percent, kept[i].seconds);
    // The stored best wins, as it may belong to a session dropped above; BestSession is never
    // called on an empty list.
    const HistoryRecord best = c.best ? *c.best : kept.empty() ? HistoryRecord{} : BestSession(kept);
    if (kept.empty())
        graph.setGraphTitle(name + QCoreApplication::translate("zefro::Program", kNoHistoryGraphTitle));
    else
        graph.setGraphTitle(ProgressGraphTitle(name, kept.front().date, kept.back().date));
    graph.setFontSize(100);
    graph.setBottomTitle(kept.empty() ? QString() : ProgressGraphBottomTitle(best, level));
    graph.setNumPoints(static_cast<int>(kept.size()));
    graph.setDrawMode(Graph::Draw);
}

} // namespace zefro::report
