#include "ClassFixture.h"
#include "platform/view/QtGraph.h"
#include "reportwindow/ReportWindow.h"

#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace zefro;
using namespace zefro::report;
using zefro::test::ClassFolder;

namespace {

QStringList namesShown(const ReportWindow& w)
{
    QStringList names;
    for (int r = 0; r < w.proxy()->rowCount(); ++r)
        names << w.proxy()->index(r, 0).data().toString();
    return names;
}

QMap<QString, QByteArray> filesOf(const QString& root)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(root).entryList(QDir::Files)) {
        QFile f(QDir(root).filePath(name));
        f.open(QIODevice::ReadOnly);
        files[name] = f.readAll();
    }
    return files;
}

} // namespace

class TestReportWindow : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString root;

private slots:
    void init()
    {
        root = dir.filePath(QTest::currentTestFunction());
        ClassFolder c(root);
        c.addPupil("Carla", "1");
        c.addPupil("ann", "2");
        c.addPupil("Bob", "3");
        c.addHistory(1, "1", {{50, 4}, {60, 3}});
        c.addHistory(1, "2", {{90, 2}, {95, 2}, {100, 1.5}});
        c.addHistory(2, "3", {{10, 9}});
        c.put("M3", "damaged\r");
    }

    void sortsByAnyColumn()
    {
        ReportWindow w(DataFolder(root, root), "ZEFRO #1");
        QCOMPARE(namesShown(w), QStringList({"ann", "Bob", "Carla"})); // by name, case ignored
        w.table()->sortByColumn(columnOf(1, Sessions), Qt::DescendingOrder);
        // Bob's level 1 is damaged: it sorts after every figure, never as 0.
        QCOMPARE(namesShown(w), QStringList({"ann", "Carla", "Bob"}));
        w.table()->sortByColumn(columnOf(1, Best), Qt::AscendingOrder);
        QCOMPARE(namesShown(w).mid(1), QStringList({"Carla", "ann"}));
        QCOMPARE(w.proxy()->index(0, columnOf(1, Sessions)).data().toString(), QString("0 damaged"));
        w.table()->sortByColumn(columnOf(2, Sessions), Qt::DescendingOrder);
        QCOMPARE(namesShown(w).first(), QString("Bob"));
        QCOMPARE(w.proxy()->index(1, columnOf(2, Sessions)).data().toString(), QString("none"));
    }

    void filtersByName()
    {
        ReportWindow w(DataFolder(root, root), "ZEFRO #1");
        w.findChild<QLineEdit*>("filter")->setText("AR");
        QCOMPARE(namesShown(w), QStringList({"Carla"}));
        w.setFilter("");
        QCOMPARE(namesShown(w).size(), 3);
    }

    void doubleClickOpensTheGraphWithoutWriting()
    {
        ReportWindow w(DataFolder(root, root), "ZEFRO #1");
        const auto before = filesOf(root);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QModelIndex ann = w.proxy()->index(0, columnOf(1, Trend));
        w.table()->scrollTo(ann);
        const QPoint at = w.table()->visualRect(ann).center();
        QTest::mouseClick(w.table()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(w.table()->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(w.findChildren<QWidget*>("ReportGraph").size(), 1); // one window a double-click
        auto* graphWindow = w.findChild<QWidget*>("ReportGraph");
        graphWindow->close();
        QTest::keyClick(w.table(), Qt::Key_Return); // Enter on the cell opens it too
        QTRY_COMPARE(w.findChildren<QWidget*>("ReportGraph").size(), 1);
        graphWindow = w.findChild<QWidget*>("ReportGraph");
        auto* graph = graphWindow->findChild<QtGraph*>("Graph1");
        QCOMPARE(graph->numPoints(), 4); // the placeholder and three sessions, as the graph form shows them
        QCOMPARE(graph->values(1), std::vector<double>({0, 90, 95, 100}));
        QCOMPARE(graph->graphTitle(), QString("ann  The period from 12/01/26 to 12/04/26"));
        QCOMPARE(graph->bottomTitle(), QString("Yor highest score is 100 % with an average time of 1.50 second(s). LEVEL 1"));
        QCOMPARE(filesOf(root), before);
        QCOMPARE(filesOf(root).value("users.dat").endsWith("T3\r"), true); // the current pupil unchanged
    }

    void exportsCsv()
    {
        ReportWindow w(DataFolder(root, root), "ZEFRO #1");
        const QString out = dir.filePath("out.csv");
        w.setSaveAsDialog([&](QWidget*) { return out; });
        QVERIFY(w.exportCsv());
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.size(), 1 + 3 * 4 + 1);
        QVERIFY(lines[1].startsWith("Carla,1,ok,2,60,3,"));
        w.setSaveAsDialog([](QWidget*) { return QString(); });
        QVERIFY(!w.exportCsv()); // cancelled
    }

    // Eighty pupils, more than a page holds: the header and the names come
    // again on every page.
    void printsEveryPageWithItsHeader()
    {
        ClassFolder c(root);
        for (int i = 0; i < 80; ++i)
            c.addPupil("Pupil" + QByteArray::number(i).rightJustified(2, '0'), "x" + QByteArray::number(i));
        ReportWindow w(DataFolder(root, root), "ZEFRO #1");
        const QString pdf = dir.filePath("report.pdf");
        w.setPrintDialog([&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        });
        QVERIFY(w.print());
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QFAIL("pdftotext is missing (poppler-utils)");
        QProcess p;
        p.start(pdftotext, {"-layout", pdf, "-"});
        QVERIFY(p.waitForFinished());
        const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        // Every level's figures reach every pupil, each page with its header.
        QMap<QString, int> seen;
        for (const QString& page : pages) {
            QVERIFY(page.contains("Pupil "));
            QVERIFY(page.contains("Sessions"));
            for (int level = 1; level <= 4; ++level)
                if (page.contains(QString("Level %1").arg(level)))
                    for (const char* name : {"Pupil00", "Pupil79"})
                        seen[name + QString::number(level)] += page.count(QLatin1String(name));
        }
        QCOMPARE(seen.size(), 8);
        for (int n : seen)
            QCOMPARE(n, 1);
    }
};

QTEST_MAIN(TestReportWindow)
#include "tst_report_window.moc"
