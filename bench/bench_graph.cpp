// A 200-point progress graph built and drawn: the settings of two sets of
// 200 points, Draw, and the chart painted into an image of its size.
#include "platform/view/QtGraph.h"

#include <QApplication>
#include <QTest>
#include <cmath>

using namespace zefro;

class BenchGraph : public QObject {
    Q_OBJECT
private slots:
    void build200AndDraw()
    {
        QtGraph graph;
        graph.resize(640, 480);
        QBENCHMARK {
            graph.setNumSets(2);
            graph.setAutoInc(1);
            graph.setGraphType(Graph::kLineGraph);
            graph.setNumPoints(200);
            for (int set = 1; set <= 2; ++set) {
                graph.setThisSet(set);
                graph.setThisPoint(1);
                for (int p = 1; p <= 200; ++p)
                    graph.setGraphData(set == 1 ? 50 + 40 * std::sin(p / 9.0) : 2 + std::fmod(p * 0.37, 5.0));
            }
            graph.setGraphTitle(QStringLiteral("Ann Lee  The period from 01/09/2026 to 22/12/2026"));
            graph.setBottomTitle(QStringLiteral("Yor highest score is 90 % with an average time of 2.10 second(s). LEVEL 1"));
            graph.setDrawMode(Graph::Draw);
            const QImage image = graph.picture();
            if (image.isNull())
                QFAIL("nothing drawn");
        }
    }
};

QTEST_MAIN(BenchGraph)
#include "bench_graph.moc"
