// The progress graph: the graph's settings, the build of the graph form from
// a pupil's history, the copy on the clipboard and printing.
#include "AxisLabels.h"
#include "GraphRig.h"
#include "PageCheck.h"
#include "results/TopThree.h"
#include "users/ProgressGraph.h"
#include "users/UserTexts.h"

#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QValueAxis>

using namespace zefro;
using namespace zefro::test;

namespace {

// The best record comes first and repeats the last session, so the file holds four records but
// three points. It is already in the written form, so a test can compare the file with these same
// bytes after the form has read it.
const QByteArray kThreePoints =
    historyBytes("80,3.1,03/11/2026", {"0,0,01/11/2026", "50,4.2,02/11/2026", "80,3.1,03/11/2026"});

// Session I of a long history: a percent and seconds that tell it apart.
QByteArray session(int i)
{
    // The remainder keeps the percent within 0..100: session 4 is "4,0.4,d4" and session 200 is
    // "99,20,d200". The date is only a label that names the session, so a title shows which
    // sessions were used.
    return QByteArray::number(i % 101) + ',' + QByteArray::number(i / 10.0) + ",d" + QByteArray::number(i);
}

// Both ends are included: sessions(1, 203) gives 203 records.
QList<QByteArray> sessions(int first, int last)
{
    QList<QByteArray> out;
    for (int i = first; i <= last; ++i)
        out << session(i);
    return out;
}

// SET counts from 1, as the graph's own sets do, and the chart's series are in the same order. A
// set the chart does not have gives no points, which lets an empty graph be compared like any
// other. Each series asked for must be a line series, as the cast is not checked.
QList<QPointF> pointsOf(QtGraph* graph, int set)
{
    const QList<QAbstractSeries*> all = graph->chart()->series();
    if (set > all.size())
        return {};
    return static_cast<QLineSeries*>(all[set - 1])->points();
}

// Notes every setting as "Name value", in order; draws nothing.
class RecordingGraph final : public Graph {
public:
    bool choosePrinter() override { return false; }
    QStringList log;

protected:
    // The values are read back through the getters, so the log shows what the graph holds at the
    // time of the call, not what the caller passed. GraphData is noted without its value; tests
    // look at values() for that.
    void settingChanged(Setting s) override
    {
        switch (s) {
        case NumSets: log << QStringLiteral("NumSets %1").arg(numSets()); break;
        case AutoInc: log << QStringLiteral("AutoInc %1").arg(autoInc()); break;
        case GraphType: log << QStringLiteral("GraphType %1").arg(graphType()); break;
        case NumPoints: log << QStringLiteral("NumPoints %1").arg(numPoints()); break;
        case ThisSet: log << QStringLiteral("ThisSet %1").arg(thisSet()); break;
        case ThisPoint: log << QStringLiteral("ThisPoint %1").arg(thisPoint()); break;
        case GraphData: log << QStringLiteral("GraphData"); break;
        case GraphTitle: log << "GraphTitle " + graphTitle(); break;
        case FontSize: log << QStringLiteral("FontSize %1").arg(fontSize()); break;
        case BottomTitle: log << "BottomTitle " + bottomTitle(); break;
        case DrawMode: log << QStringLiteral("DrawMode %1").arg(drawMode()); break;
        }
    }
    // Every action is reported as done, so a build runs to its end with nothing drawn, copied or
    // printed.
    bool perform(int) override { return true; }
};

// A graph of two sets, percents and seconds, in LOCALE, drawn.
void drawTwoSets(QtGraph& graph, const QLocale& locale, const QList<double>& percents, const QList<double>& seconds)
{
    graph.resize(633, 400);
    graph.setLocale(locale);
    graph.setNumSets(2);
    // The sizes are set before any value, because a set or point beyond them is ignored. The
    // longer list decides the number of points; on a new graph the missing values of the shorter
    // one stay 0.
    graph.setNumPoints(static_cast<int>(std::max(percents.size(), seconds.size())));
    for (int set : {1, 2}) {
        graph.setThisSet(set);
        const QList<double>& values = set == 1 ? percents : seconds;
        for (qsizetype i = 0; i < values.size(); ++i) {
            graph.setThisPoint(static_cast<int>(i + 1));
            graph.setGraphData(values[i]);
        }
    }
    graph.setDrawMode(Graph::Draw);
}

// Hidden files are listed too, so a test that expects an empty folder also notices a hidden
// leftover.
QStringList dataFiles(const FakePlatform& fx)
{
    return QDir(fx.data.folder.dataRoot()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// Tests that need a pupil build their own GraphRig, with its own data folder and prompter, and so
// do not depend on each other's order. The clipboard is the exception: it is shared by the whole
// process, so a test that needs to know an image is new clears it first.
class TestGraph : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { forms::installFontSubstitutions(); }

    // ---------------------------------------------------------- settings

    void settingsKeepThePointsTheyAreSizedFor()
    {
        // The ignored moves decide where the values land. The point stays 3, so 8 replaces 7
        // there. The set stays 2, so 5 goes to point 1 of set 2, not to a third set or to set 1.
        // Set 2 ends as 5, 0, 8 and set 1 is never touched.
        RecordingGraph g;
        g.setNumSets(2);
        g.setNumPoints(3);
        g.setThisSet(2);
        g.setThisPoint(3);
        g.setGraphData(7);
        g.setThisPoint(4);  // beyond NumPoints: ignored, the point stays 3
        g.setGraphData(8);
        g.setThisSet(3);    // beyond NumSets: ignored
        g.setThisPoint(1);
        g.setGraphData(5);
        QCOMPARE(g.values(1), (std::vector<double>{0, 0, 0}));
        QCOMPARE(g.values(2), (std::vector<double>{5, 0, 8}));
        QCOMPARE(g.values(3), std::vector<double>{});

        // Growing keeps the values and adds zeros; shrinking drops the tail.
        g.setNumPoints(4);
        QCOMPARE(g.values(2), (std::vector<double>{5, 0, 8, 0}));
        g.setNumPoints(1);
        QCOMPARE(g.values(2), std::vector<double>{5});
        g.setNumPoints(0);
        QCOMPARE(g.values(2), std::vector<double>{});
        g.setGraphData(9);  // no point to set
        g.setNumPoints(-1);
        // Sizes outside 0..kMaxPoints are ignored, not brought to the nearest limit: the count
        // stays at the 0 set before.
        g.setNumPoints(Graph::kMaxPoints + 1);
        QCOMPARE(g.numPoints(), 0);
    }

    void autoIncMovesOnToTheNextPointAndSet()
    {
        // The sets fill one after the other: 1 and 2 go to set 1, 3 and 4 to set 2. After the last
        // point of the last set the place wraps round, so 5 overwrites the 1 at the start and the
        // next value would go to set 1, point 2.
        RecordingGraph g;
        g.setNumSets(2);
        g.setNumPoints(2);
        g.setAutoInc(1);
        for (double v : {1, 2, 3, 4, 5})
            g.setGraphData(v);
        QCOMPARE(g.values(1), (std::vector<double>{5, 2}));
        QCOMPARE(g.values(2), (std::vector<double>{3, 4}));
        QCOMPARE(g.thisSet(), 1);
        QCOMPARE(g.thisPoint(), 2);
    }

    void niceAxisTops_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("nice");
        // With nothing above zero to show, the axis still needs a length, so 0 and negative tops
        // give 5. A top that is already a nice figure is kept (5, 0.3, 150), and anything above it
        // goes to the next one: 5.01 gives 10 and 151 gives 200.
        QTest::newRow("nothing") << 0.0 << 5.0;
        QTest::newRow("negative") << -3.0 << 5.0;
        QTest::newRow("4.41") << 4.41 << 5.0;
        QTest::newRow("exactly 5") << 5.0 << 5.0;
        QTest::newRow("just above 5") << 5.01 << 10.0;
        QTest::newRow("12") << 12.0 << 12.5;
        QTest::newRow("25.2") << 25.2 << 30.0;
        QTest::newRow("0.3") << 0.3 << 0.3;
        QTest::newRow("0.31") << 0.31 << 0.4;
        QTest::newRow("150") << 150.0 << 150.0;
        QTest::newRow("151") << 151.0 << 200.0;
    }
    void niceAxisTops()
    {
        QFETCH(double, top);
        QFETCH(double, nice);
        // QCOMPARE allows doubles a tiny relative difference, so a top such as 0.3 need not match
        // to the last bit.
        QCOMPARE(NiceAxisTop(top), nice);
    }

    // The axes write their figures as the widget's locale does, with no
    // group separator (1500 seconds is not "1.500", which reads as 1,5);
    // the C locale's are the English graph's, as they always were.
    void axisFiguresInTheWidgetsLocale_data()
    {
        // The number of decimals follows the step of the axis. A longest time of 2.3 gives a top
        // of 2.5 in steps of 0.5, with one decimal; 1.1 gives 1.25 in steps of 0.25, with two; 4.2
        // gives 5 in whole steps, with none.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QList<double>>("seconds");
        QTest::addColumn<QStringList>("right");
        const QStringList halves{"0.0", "0.5", "1.0", "1.5", "2.0", "2.5"};
        const QStringList halvesComma{"0,0", "0,5", "1,0", "1,5", "2,0", "2,5"};
        const QStringList thousands{"0", "300", "600", "900", "1200", "1500"};
        QTest::newRow("C halves") << QLocale::c() << QList<double>{2.3, 1.8, 1.2} << halves;
        QTest::newRow("de halves") << QLocale("de") << QList<double>{2.3, 1.8, 1.2} << halvesComma;
        QTest::newRow("fr halves") << QLocale("fr") << QList<double>{2.3, 1.8, 1.2} << halvesComma;
        QTest::newRow("de quarters") << QLocale("de") << QList<double>{1.1, 0.9, 0.4}
                                     << QStringList{"0,00", "0,25", "0,50", "0,75", "1,00", "1,25"};
        QTest::newRow("C whole") << QLocale::c() << QList<double>{4.2, 3.1, 0.5}
                                 << QStringList{"0", "1", "2", "3", "4", "5"};
        QTest::newRow("de whole") << QLocale("de") << QList<double>{4.2, 3.1, 0.5}
                                  << QStringList{"0", "1", "2", "3", "4", "5"};
        QTest::newRow("C thousands") << QLocale::c() << QList<double>{1200, 900, 10} << thousands;
        QTest::newRow("de thousands") << QLocale("de") << QList<double>{1200, 900, 10} << thousands;
        // This locale would normally write 1,200, so the row fails if the group separator is left
        // on.
        QTest::newRow("en_US thousands") << QLocale("en_US") << QList<double>{1200, 900, 10} << thousands;
    }
    void axisFiguresInTheWidgetsLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QList<double>, seconds);
        QFETCH(QStringList, right);
        QtGraph graph;
        // The percents are the same in every row, so the left and bottom axes must come out the
        // same whatever the locale and the seconds. Only the right axis varies.
        drawTwoSets(graph, locale, {40, 70, 90}, seconds);
        QCOMPARE(axisLabels(&graph, Qt::AlignRight), right);
        QCOMPARE(axisLabels(&graph, Qt::AlignLeft), (QStringList{"0", "20", "40", "60", "80", "100"}));
        QCOMPARE(axisLabels(&graph, Qt::AlignBottom), (QStringList{"1", "2", "3"}));
    }

    // A locale given after the drawing (as the forms give it, once the graph
    // is made) is on the axes at once, without another Draw.
    void aNewLocaleRewritesTheFiguresAtOnce()
    {
        QtGraph graph;
        drawTwoSets(graph, QLocale::c(), {40, 70, 90}, {2.3, 1.8, 1.2});
        graph.setLocale(QLocale("fr"));
        // Index 1 is the second figure from the bottom, one step above zero and so the first that
        // shows a decimal mark. value() gives an empty string when there are too few figures, so
        // the test fails instead of crashing.
        QCOMPARE(axisLabels(&graph, Qt::AlignRight).value(1), QString("0,5"));
        graph.setLocale(QLocale::c());
        QCOMPARE(axisLabels(&graph, Qt::AlignRight).value(1), QString("0.5"));
        // The percent axis has decimals of its own when a value takes it
        // beyond 0..100 by a step that needs them.
        drawTwoSets(graph, QLocale("de"), {-12.5, 100}, {1, 1});
        QCOMPARE(axisLabels(&graph, Qt::AlignLeft).first(), QString("-12,5"));
    }

    void chartTitleKeepsBlanksAndShowsMarkupAsTyped()
    {
        // Rich text runs blanks together, so the second of two becomes a non-breaking one; the
        // graph's title has such a pair after the pupil's name. Markup in a name is escaped, so it
        // appears as letters and does not format the title.
        QCOMPARE(ChartTitleMarkup("Ann  The period"), QString("Ann &nbsp;The period"));
        QCOMPARE(ChartTitleMarkup("<b>Jo</b> & Al"), QString("&lt;b&gt;Jo&lt;/b&gt; &amp; Al"));
    }

    // ---------------------------------------------------------- the build

    void buildSetsTheGraphInOrder()
    {
        GraphRig rig;
        rig.write(historyBytes("80,3.1,03/11/2026", {"0,0,01/11/2026", "50,4.2,02/11/2026"}));
        // The order in the log is part of the rule. NumPoints is 200 while the values go in, since
        // a point beyond it would be ignored, and is cut to the 2 sessions read only afterwards,
        // which drops the unused tail. Both sets are filled session by session, each value with
        // its set and point given outright; the moves AutoInc makes are not logged.
        RecordingGraph g;
        const ProgressGraphOutcome out = DrawProgressGraph(
            g, HistoryContext{rig.program.session(), rig.program.result(), rig.program.user(), rig.program.platform(),
                              "ZEFRO #1"});
        // The file has three records, but the first is the best one and not a session, so two
        // points are drawn.
        QCOMPARE(out.points, 2);
        QCOMPARE(g.log, (QStringList{
                            "NumSets 2", "AutoInc 1", "GraphType 6", "NumPoints 200",
                            "ThisSet 1", "ThisPoint 1", "GraphData", "ThisSet 2", "ThisPoint 1", "GraphData",
                            "ThisSet 1", "ThisPoint 2", "GraphData", "ThisSet 2", "ThisPoint 2", "GraphData",
                            "GraphTitle Ann  The period from 01/11/2026 to 02/11/2026",
                            "FontSize 100",
                            "BottomTitle Yor highest score is 80 % with an average time of 3.10 second(s). LEVEL 1",
                            "NumPoints 2", "DrawMode 2", "DrawMode 4"}));
        QCOMPARE(g.values(1), (std::vector<double>{0, 50}));
        // Seconds are kept as float, and vectors are compared exactly. 4.2f widened to double is
        // about 4.1999998, so a plain 4.2 here would not match.
        QCOMPARE(g.values(2), (std::vector<double>{0, double(4.2f)}));
    }

    void threeSessionsOnTheForm()
    {
        GraphRig rig;
        // The level picks the files: level 2 uses the second stem, H1, and TTuse2.dat. The rig's
        // default would use M1 and TTuse1.dat.
        rig.program.session().level = 2;
        rig.write(kThreePoints, "H1");
        // Cy's 0 % row is the bait: a zero result for Ann, entered by mistake when the form opens,
        // could take its place.
        rig.write("Bob,90,2,01/11/2026\rAnn,50,4,02/11/2026\rCy,0,6,02/11/2026\r\r\n", "TTuse2.dat");
        const QByteArray topThree = rig.file("TTuse2.dat");

        GraphForm* form = rig.open();
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->windowTitle(), QString("ZEFRO #1"));
        QtGraph* graph = qobject_cast<QtGraph*>(form->Graph1);
        QCOMPARE(graph, child<QtGraph>(form, "Graph1"));
        QCOMPARE(pointsOf(graph, 1), (QList<QPointF>{{1, 0}, {2, 50}, {3, 80}}));
        QCOMPARE(pointsOf(graph, 2), (QList<QPointF>{{1, 0}, {2, 4.2f}, {3, 3.1f}}));
        QCOMPARE(graph->graphTitle(), QString("Ann  The period from 01/11/2026 to 03/11/2026"));
        QCOMPARE(graph->bottomTitleLabel()->text(),
                 QString("Yor highest score is 80 % with an average time of 3.10 second(s). LEVEL 2"));
        QVERIFY(graph->bottomTitleLabel()->isVisible());
        // The legend names both series; the percent axis is 0..100, the seconds have their own.
        QCOMPARE(graph->chart()->series()[0]->name(), QString("Percent"));
        QCOMPARE(graph->chart()->series()[1]->name(), QString("Seconds per question"));
        QCOMPARE(graph->leftAxis()->min(), 0.0);
        QCOMPARE(graph->leftAxis()->max(), 100.0);
        // The longest time is 4.2 seconds, and the seconds axis ends at the nice figure above it,
        // 5, instead of sharing the percents' 100.
        QCOMPARE(graph->rightAxis()->max(), 5.0);
        QVERIFY(static_cast<QLineSeries*>(graph->chart()->series()[0])->pointsVisible());
        // FontSize 100 is the normal size, not 100 points.
        QVERIFY(graph->chart()->titleFont().pixelSize() < 24);

        // Looking changes nothing: the file (already in its written form),
        // the top three (no 0 % row for Ann pushes Cy out), and the pending
        // result is the view pass's 0, 0 and today.
        QCOMPARE(rig.file("H1"), kThreePoints);
        QCOMPARE(rig.file("TTuse2.dat"), topThree);
        QCOMPARE(rig.program.result().resultPercent, qint16(0));
        QCOMPARE(rig.program.result().resultSeconds, 0.0f);
        QCOMPARE(rig.program.result().resultDate, QString("22/12/2026"));
        QVERIFY(rig.fx.prompter.shown.empty());
    }

    void theFileIsOnlyRewrittenInItsWrittenForm()
    {
        GraphRig rig;
        // This is the placeholder layout, in columns and with a CR LF ending. The first of the two
        // lines is read as the best record and the second as a session, so with the 70 % line the
        // graph has two points.
        const QByteArray placeholder = " 0             0            01/11/2026\r\n";
        rig.write(placeholder + placeholder + "70,3.50,02/11/2026\r\n");
        rig.open();
        // All three records come back comma-separated, ended by CR, with 3.50 shortened to 3.5.
        // Their number and order are unchanged.
        QCOMPARE(rig.file(), QByteArray("0,0,01/11/2026\r0,0,01/11/2026\r70,3.5,02/11/2026\r\r\r\n"));
        QCOMPARE(rig.program.graphForm()->Graph1->numPoints(), 2);
        // The best record as stored, though a session beat it.
        QCOMPARE(rig.program.graphForm()->Graph1->bottomTitle(),
                 QString("Yor highest score is 0 % with an average time of .00 second(s). LEVEL 1"));
    }

    void aNewHistoryIsOnePointAtZero()
    {
        // No history file exists yet, so opening the form makes one: a best record and one
        // session, both 0, 0 and today's date. That one session is the point drawn, and its date
        // is both ends of the period in the title.
        GraphRig rig;
        QtGraph* graph = qobject_cast<QtGraph*>(rig.open()->Graph1);
        QCOMPARE(pointsOf(graph, 1), QList<QPointF>{QPointF(1, 0)});
        QCOMPARE(pointsOf(graph, 2), QList<QPointF>{QPointF(1, 0)});
        QCOMPARE(graph->graphTitle(), QString("Ann  The period from 22/12/2026 to 22/12/2026"));
        QCOMPARE(graph->bottomTitle(), QString("Yor highest score is 0 % with an average time of .00 second(s). LEVEL 1"));
        // The lone point sits inside the axis, not on its edge.
        QVERIFY(graph->pointAxis()->min() < 1 && graph->pointAxis()->max() > 1);
        QCOMPARE(rig.file(), QByteArray("0,0,22/12/2026\r0,0,22/12/2026\r\r\r\n"));
        // The level's top three is made sure of, with its placeholder rows.
        QCOMPARE(rig.file("TTuse1.dat").count("22/12/2026\r\n"), 3);
    }

    void twoHundredSessionsAreTwoHundredPoints()
    {
        GraphRig rig;
        const QByteArray history = historyBytes("100,1,d0", sessions(1, 200));
        rig.write(history);
        QtGraph* graph = qobject_cast<QtGraph*>(rig.open()->Graph1);
        const QList<QPointF> percents = pointsOf(graph, 1);
        const QList<QPointF> seconds = pointsOf(graph, 2);
        QCOMPARE(percents.size(), 200);
        QCOMPARE(seconds.size(), 200);
        QCOMPARE(percents.front(), QPointF(1, 1));      // the oldest kept, session 1
        QCOMPARE(seconds.front(), QPointF(1, 0.1f));
        // The points are numbered from 1, and session 200 has 200 % 101 = 99 percent. The best
        // record, d0, is not among the points, so the period starts at d1.
        QCOMPARE(percents.back(), QPointF(200, 200 % 101));
        QCOMPARE(seconds.back(), QPointF(200, 20));
        QCOMPARE(graph->graphTitle(), QString("Ann  The period from d1 to d200"));
        QVERIFY(graph->pointAxis()->max() >= 200);
        QCOMPARE(rig.file(), history);  // nothing dropped, nothing added
    }

    void aLongerFileShowsItsNewestTwoHundred()
    {
        GraphRig rig;
        // Of 203 sessions the first three are left out, so point 1 is session 4 and the title's
        // period starts at d4, not at the file's first date.
        rig.write(historyBytes("100,1,d0", sessions(1, 203)));
        QtGraph* graph = qobject_cast<QtGraph*>(rig.open()->Graph1);
        QCOMPARE(pointsOf(graph, 1).size(), 200);
        QCOMPARE(pointsOf(graph, 2).front(), QPointF(1, 0.4f));  // session 4
        QCOMPARE(graph->graphTitle(), QString("Ann  The period from d4 to d203"));
    }

    void theClipboardHoldsTheDrawnGraph()
    {
        // An image left by an earlier test would pass the check for a copy, so the clipboard is
        // emptied before the form opens.
        QGuiApplication::clipboard()->clear();
        GraphRig rig;
        rig.write(kThreePoints);
        GraphForm* form = rig.open();
        const QImage copied = QGuiApplication::clipboard()->image();
        QVERIFY(!copied.isNull());
        QCOMPARE(copied.size(), form->Graph1->size());
        // Copied as drawn, not as it stood before the drawing was laid out:
        // the same as the graph on the screen once everything has settled.
        QCoreApplication::processEvents();
        // Both images are brought to one pixel format first, so that only what is drawn is
        // compared and not how it is stored.
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
                 form->Graph1->grab().toImage().convertToFormat(QImage::Format_RGB32));

        // Another pupil's graph replaces it.
        rig.program.closeGraphForm();
        flushDeletes();
        // Only the name changes. The stems are still Ann's, so the same history is drawn again and
        // the title is what makes the two images differ.
        rig.program.user().currentUserName = "Bea";
        rig.open();
        QVERIFY(QGuiApplication::clipboard()->image() != copied);
    }

    void noPupilDrawsAnEmptyGraphAndTouchesNoFile()
    {
        GraphRig rig;
        // This clears the stems as well as the name, so there is no history file to open. The form
        // must still appear, with its own title text and no points, and must not make a history or
        // a top three.
        rig.program.user() = {};
        QGuiApplication::clipboard()->clear();
        GraphForm* form = rig.open();
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->windowTitle(), QString("ZEFRO #1"));
        QCOMPARE(form->Graph1->graphTitle(), QString(kNoPupilGraphTitle));
        QCOMPARE(form->Graph1->numPoints(), 0);
        QCOMPARE(pointsOf(qobject_cast<QtGraph*>(form->Graph1), 1), QList<QPointF>{});
        QVERIFY(form->Graph1->bottomTitle().isEmpty());
        QCOMPARE(dataFiles(rig.fx), QStringList{});
        QVERIFY(rig.fx.prompter.shown.empty());
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());
    }

    void historyThatCannotBeReadIsSaidSo()
    {
        GraphRig rig;
        // Level 1 takes its history from the first stem, and this one points out of the data
        // folder. The pupil is told once, and the graph has a title that says nothing was read,
        // with no points, in place of a new history at zero.
        rig.program.user().currentStems[0] = "../M1";
        GraphForm* form = rig.open();
        QCOMPARE(form->Graph1->graphTitle(), QString("Ann  No sessions could be read"));
        QCOMPARE(form->Graph1->numPoints(), 0);
        QCOMPARE(rig.fx.prompter.texts(), QStringList{QString::fromUtf8(usertext::kUnsafeStems).arg("Ann")});
    }

    // ---------------------------------------------------------- the form

    void graphFollowsTheFormsSize()
    {
        GraphRig rig;
        GraphForm* form = rig.open();
        QCOMPARE(form->Graph1->geometry(), QRect(0, 0, 625, 417));
        form->resize(1000, 700);
        // A window's resize may take effect only after some events, so the size is waited for
        // before the controls are measured.
        QTRY_COMPARE(form->client()->size(), QSize(1000, 700));
        // The graph grows with the form, 8 short of its width and 44 short of its height, which
        // leaves the strip for the buttons. Command1 keeps its distance from the left edge and
        // Command2 from the right: 887 + 81 is 968, 32 from the edge of 1000.
        QCOMPARE(form->Graph1->geometry(), QRect(0, 0, 992, 656));
        QCOMPARE(form->Command1->geometry(), QRect(24, 663, 81, 25));
        QCOMPARE(form->Command2->geometry(), QRect(887, 663, 81, 25));
    }

    // ---------------------------------------------------------- printing

    void printGoesToThePrinterTheDialogChose()
    {
        GraphRig rig;
        rig.write(kThreePoints);
        const QString pdf = rig.fx.data.dir.filePath("graph.pdf");
        int dialogs = 0;
        rig.printDialog = [&](QPrinter& p) {
            ++dialogs;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        };
        GraphForm* form = rig.open();
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        QCOMPARE(dialogs, 1);
        // One landscape page that shows the graph.
        const RenderedPdf page = RenderPdf(pdf, 40);
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        QCOMPARE(page.pages, 1);
        QVERIFY(page.firstPage.width() > page.firstPage.height());
        const QImage graph = form->Graph1->picture();
        // Both images are cut to their content, so the page's margins do not count. The sides must
        // then have nearly the same ratio, which shows the graph was not stretched to fill the
        // page, and the pixels must be close but not equal, since the page is drawn at another
        // size.
        const QImage printed = page.firstPage.copy(ContentBox(page.firstPage));
        const QImage shown = graph.copy(ContentBox(graph));
        QVERIFY(std::abs(double(printed.width()) / printed.height() - double(shown.width()) / shown.height()) < 0.05);
        QVERIFY2(MeanDifference(printed, shown) < 12, qPrintable(QString::number(MeanDifference(printed, shown))));
        QVERIFY(rig.fx.prompter.shown.empty());
        QCOMPARE(rig.fx.printer.printed.size(), std::size_t(0));  // not the window printer
    }

    void cancelledDialogPrintsNothing()
    {
        GraphRig rig;
        const QString pdf = rig.fx.data.dir.filePath("graph.pdf");
        // The printer is set up for a PDF before the answer is no. If the form printed all the
        // same, the file would appear and the test would fail.
        rig.printDialog = [&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return false;
        };
        QTest::mouseClick(rig.open()->Command2, Qt::LeftButton);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(rig.fx.prompter.shown.empty());
    }

    void theRealDialogIsShownAndItsCancelHonoured()
    {
        GraphRig rig;
        // The form is opened through the program and not through rig.open(), which would put the
        // rig's answer in place of the real dialog.
        GraphForm* form = rig.program.openGraphForm();
        QString shown;
        QTimer poll;
        // The click does not return while the modal dialog is open, so the dialog has to be closed
        // from inside its own event loop. The timer runs there, notes the class of the dialog and
        // rejects it. If none appears, the name stays empty and the comparison fails.
        poll.callOnTimeout([&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
        });
        poll.start(20);
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        QCOMPARE(shown, QString("QPrintDialog"));
        QVERIFY(rig.fx.prompter.shown.empty());
    }

    void failedPrintIsTold()
    {
        GraphRig rig;
        // The dialog is accepted, but the PDF's folder does not exist, so the printing itself
        // fails. This must be told in one message under the program's title, unlike a cancelled
        // dialog, which says nothing.
        rig.printDialog = [&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(rig.fx.data.dir.filePath("no/such/folder/graph.pdf"));
            return true;
        };
        QTest::mouseClick(rig.open()->Command2, Qt::LeftButton);
        QCOMPARE(rig.fx.prompter.texts(), QStringList{"The form could not be printed."});
        QCOMPARE(rig.fx.prompter.shown.back().title, QString("ZEFRO #1"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included below.
QTEST_MAIN(TestGraph)
#include "tst_graph.moc"
