#pragma once
#include "users/History.h"

#include <QString>

namespace zefro {
class GraphWidget;
}

namespace zefro::report {

// Fills GRAPH as the graph form does from the pupil's history of LEVEL,
// read from CONTENTS (no file is touched).
void DrawHistoryGraph(GraphWidget& graph, const QString& name, int level, const HistoryContents& contents);

} // namespace zefro::report
