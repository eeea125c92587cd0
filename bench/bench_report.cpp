// The class report over a whole school: 1,000 pupils, each with 200
// sessions at each of the four levels. The folder is read, the window
// built and shown, and the CSV made from what was read.
#include "ClassFixture.h"
#include "reportwindow/ReportWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace zefro;

class BenchReport : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        test::ClassFolder c(dir.path());
        QList<QPair<int, double>> sessions;
        for (int n = 0; n < kHistoryLimit - 1; ++n)
            sessions.append({(n * 37) % 101, 1.5 + (n % 13) / 4.0});
        for (int i = 0; i < 1000; ++i) {
            const QByteArray key = QByteArray::number(1000000 + i) + ".25";
            c.users += "Pupil " + QByteArray::number(i) + ", M" + key + ",  H" + key + ", B" + key + ", T" + key + '\r';
            for (int level = 1; level <= 4; ++level)
                c.addHistory(level, key, sessions);
        }
        c.put(QStringLiteral("users.dat"), c.users);
    }
    void read()
    {
        const DataFolder data(dir.path(), dir.path());
        QBENCHMARK {
            const report::ClassReport r = report::ReadClassReport(data);
            QCOMPARE(int(r.pupils.size()), 1000);
        }
    }
    void openWindow()
    {
        QBENCHMARK {
            report::ReportWindow w(DataFolder(dir.path(), dir.path()), QStringLiteral("ZEFRO #1"));
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.repaint();
        }
    }
    void csv()
    {
        const report::ClassReport r = report::ReadClassReport(DataFolder(dir.path(), dir.path()));
        QBENCHMARK {
            QVERIFY(report::ClassReportCsv(r).size() > 100000);
        }
    }
};

QTEST_MAIN(BenchReport)
#include "bench_report.moc"
