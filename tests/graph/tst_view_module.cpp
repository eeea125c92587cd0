// The program's way to its view module, which it loads rather than links.
// This test does not link the module: first the program without it (the
// graph keeps its settings and draws nothing, the prints fail, the reason
// is told once), then the module loaded from the build tree.
#include "platform/qt/LazyView.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace zefro;

namespace {

// In a child process, so that the reason is told afresh and counted: two
// graphs, a copy and a print without the module.
int withoutTheModule()
{
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<GraphWidget> graph(NewGraphWidget(nullptr));
        graph->setNumSets(2);
        graph->setDrawMode(Graph::Draw);
    }
    QWidget form;
    LazyFormPrinter printer;
    return printer.print(form) ? 1 : 0;
}

} // namespace

class TestViewModule : public QObject {
    Q_OBJECT

private slots:
    // The program itself loads the module well after its start form's first
    // paint, which must not wait for Qt Charts: the dynamic loader's own
    // account of what it loaded, against the program's start-up trace.
    void theProgramLoadsItOnlyAfterTheFirstPaint()
    {
        QTemporaryDir dir;
        auto run = [&dir](const char* trace, int killAfterMs, bool preload = false) {
            QProcess program;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            if (preload)
                env.insert("ZEFRO_PRELOAD_MODULES", "1");
            else
                env.remove("ZEFRO_PRELOAD_MODULES");
            env.insert("QT_QPA_PLATFORM", "offscreen");
            env.insert("ZEFRO_DATA_DIR", dir.filePath("data"));
            env.insert("XDG_RUNTIME_DIR", dir.path());
            env.insert("ZEFRO_STARTUP_TRACE", trace);
            env.insert("LD_DEBUG", "files");
            program.setProcessEnvironment(env);
            program.start(ZEFRO_PROGRAM, {});
            if (killAfterMs > 0) {
                QTest::qWait(killAfterMs);
                program.kill();
            }
            program.waitForFinished(30000);
            const QString err = QString::fromLocal8Bit(program.readAllStandardError());
            const qsizetype painted = err.indexOf("startup-trace:");
            const qsizetype loaded = err.indexOf(QRegularExpression("file=\\S*libzefro_view\\.so"));
            return std::pair{painted, loaded};
        };
        // To the first paint and out: never loaded.
        const auto [painted, loaded] = run("exit", 0);
        QVERIFY(painted >= 0);
        QVERIFY2(loaded < 0 || loaded > painted, "the view module was loaded before the first paint");
        // Left running with nothing drawn, printed or graphed, it is never
        // loaded; told to preload, it is, after the paint: the loader's
        // account sees a loaded module.
        const auto [paintedIdle, loadedIdle] = run("1", 4000);
        QVERIFY(paintedIdle >= 0);
        QVERIFY2(loadedIdle < 0, "the view module was loaded with nothing to draw");
        const auto [paintedLater, loadedLater] = run("1", 4000, true);
        QVERIFY(paintedLater >= 0);
        QVERIFY2(loadedLater > paintedLater, qPrintable(QStringLiteral("%1 %2").arg(paintedLater).arg(loadedLater)));
    }

    // In this order: once loaded, the module stays for the process.
    void whatIsNotTheViewModuleIsRefusedWithItsReason()
    {
        QTemporaryDir dir;
        QVERIFY(LoadViewModule({dir.filePath("libzefro_view.so")}).contains("libzefro_view.so is not installed"));
        QVERIFY(LoadViewModule({QStringLiteral(QT_CORE_LIBRARY)}).contains("not a view module"));
    }

    void withoutTheModuleTheGraphKeepsItsSettingsAndDrawsNothing()
    {
        QVERIFY(LoadViewModule({}).contains("not installed"));
        std::unique_ptr<GraphWidget> graph(NewGraphWidget(nullptr));
        QVERIFY(!graph->inherits("zefro::QtGraph"));
        graph->setNumSets(2);
        graph->setNumPoints(3);
        graph->setThisSet(2);
        graph->setThisPoint(3);
        graph->setGraphData(7.5);
        graph->setGraphTitle(QStringLiteral("Ann"));
        QVERIFY(graph->setDrawMode(Graph::Draw));
        QCOMPARE(graph->values(2), (std::vector<double>{0, 0, 7.5}));
        QCOMPARE(graph->graphTitle(), QString("Ann"));
        QVERIFY(!graph->choosePrinter());
        QVERIFY(!graph->setDrawMode(Graph::Print));
        graph->resize(40, 30);
        QCOMPARE(graph->picture(2).size(), QSize(80, 60));
    }

    void withoutTheModuleTheReasonIsToldOnce()
    {
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QStringLiteral("--without-module")});
        child.start();
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        const QByteArray said = child.readAllStandardError();
        QCOMPARE(said.count("zefro1: no graphs, prints or drawn pictures: libzefro_view.so is not installed\n"), 1);
    }

    void theModuleServesTheChartAndThePrinters()
    {
        QCOMPARE(LoadViewModule({QStringLiteral("/nonexistent/libzefro_view.so"), QStringLiteral(ZEFRO_VIEW_MODULE)}),
                 QString());
        QCOMPARE(LoadViewModule({}), QString()); // loaded already
        std::unique_ptr<GraphWidget> graph(NewGraphWidget(nullptr));
        QVERIFY2(graph->inherits("zefro::QtGraph"), graph->metaObject()->className());
        QVERIFY(View()->drawSvg && View()->printPages && View()->renderSvg && View()->newFormPrinter);
    }

    void theProgramLooksOnlyInItsOwnFolders()
    {
        const QString dir = QCoreApplication::applicationDirPath();
        for (const QString& candidate : ViewModuleCandidates())
            QVERIFY2(QDir::isAbsolutePath(candidate) && candidate.endsWith("/libzefro_view.so"), qPrintable(candidate));
        QCOMPARE(ViewModuleCandidates().first(), dir + "/libzefro_view.so");
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--without-module") == 0)
        return withoutTheModule();
    TestViewModule test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_view_module.moc"
