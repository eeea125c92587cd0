#pragma once
#include "users/History.h"

#include <QString>

namespace zefro {

class Graph;

// The graph title when there is no pupil to show.
inline constexpr const char* kNoPupilGraphTitle =
    QT_TRANSLATE_NOOP("zefro::Program", "No pupil is chosen: add one with the User menu");
// The graph title when the pupil's history could not be read (the pass has
// told why).
inline constexpr const char* kNoHistoryGraphTitle = QT_TRANSLATE_NOOP("zefro::Program", "  No sessions could be read");

// NAME, two blanks, "The period from START to LAST".
QString ProgressGraphTitle(const QString& name, const QString& start, const QString& last);
// "Yor highest score is 80 % with an average time of 3.10 second(s). LEVEL 1"
QString ProgressGraphBottomTitle(const HistoryRecord& best, int level);

// The graph's sizes before any point: two sets, a line graph, room for a
// whole history.
void BeginProgressGraph(Graph& graph);
// Point N of a session: its percent in set 1, its seconds in set 2.
void PlotSession(Graph& graph, int n, qint16 percent, float seconds);

struct ProgressGraphOutcome {
    bool hasUser = false;  // false: nothing was read or written
    int points = 0;        // the sessions plotted
    HistoryPassResult pass;
};

// Sets up and draws GRAPH from the current user's history of the current
// level: the sizes, a point per kept session (percent in set 1, seconds per
// question in set 2) through the view pass, which rewrites the file in its
// written form, the titles, the number of points, then Draw and
// CopyToClipboard. With no current user it draws an empty graph that says
// so and touches no file. The top-three pass is the caller's.
ProgressGraphOutcome DrawProgressGraph(Graph& graph, const HistoryContext& cx);

} // namespace zefro
