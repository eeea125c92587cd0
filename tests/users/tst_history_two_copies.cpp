#include "platform/TextFile.h"
#include "users/History.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zefro;

// Two copies of the program record sessions in one pupil's history file at
// the same time. The file keeps only 200 sessions, so the 400 cannot all be
// found in it at the end; what must hold instead is that the passes ran one
// after another. Each pass reports the last session it found in the file,
// its predecessor. Without the lock two passes would read the same file,
// report the same predecessor, and the later write would drop the other's
// session. So: no predecessor may be reported twice, the predecessors must
// link all 400 passes into one chain from the placeholder, and the file must
// end with the last 200 sessions of that chain, exactly as one copy running
// them all in that order would have left it.
class TestHistoryTwoCopies : public QObject {
    Q_OBJECT

    // One run of both copies; every check but the interleaving. Returns how
    // often the chain passed from one copy to the other.
    void runCopies(int& switches)
    {
        constexpr int kCount = 200;
        QTemporaryDir tmp;
        const QString data = tmp.path() + "/data";
        QVERIFY(QDir().mkpath(data));
        const QString go = tmp.path() + "/go";

        QProcess copies[2];
        for (int i = 0; i < 2; ++i) {
            copies[i].start(HISTORY_WRITER, {data, "M1", QString::number(i + 1), QString::number(kCount), go});
            QVERIFY(copies[i].waitForStarted());
        }
        QFile(go).open(QIODevice::WriteOnly);
        for (QProcess& p : copies) {
            QVERIFY(p.waitForFinished(120000));
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()), QString());
            QCOMPARE(p.exitCode(), 0);
        }

        // A pass is known by id * 1000 + seq; the placeholder session is 0.
        QMap<int, int> successor; // predecessor -> the pass that found it last
        for (int i = 0; i < 2; ++i) {
            const QList<QByteArray> lines = copies[i].readAllStandardOutput().trimmed().split('\n');
            QCOMPARE(lines.size(), kCount);
            for (int k = 0; k < kCount; ++k) {
                const QList<QByteArray> f = lines[k].split(' ');
                QCOMPARE(f.size(), 5);
                QCOMPARE(f[0].toInt(), i + 1);
                QCOMPARE(f[1].toInt(), k + 1);
                QCOMPARE(f[4].toInt(), 1); // saved
                const int pass = (i + 1) * 1000 + k + 1;
                const int pred = f[2].toInt() * 1000 + f[3].toInt();
                QVERIFY2(!successor.contains(pred),
                         qPrintable(QString("passes %1 and %2 read the same file").arg(successor[pred]).arg(pass)));
                successor[pred] = pass;
            }
        }

        QList<int> chain;
        switches = 0;
        for (int cur = 0; successor.contains(cur); cur = successor[cur]) {
            chain << successor[cur];
            if (chain.size() > 1 && chain.last() / 1000 != chain[chain.size() - 2] / 1000)
                ++switches;
        }
        QCOMPARE(chain.size(), 2 * kCount);

        QFile file(data + "/M1");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const HistoryContents c = ParseHistory(textfile::decode(file.readAll()));
        QCOMPARE(c.damaged, 0);
        QVERIFY(c.best);
        QCOMPARE(*c.best, (HistoryRecord{2, 1, "p2-1"})); // percent 2 beats 1, then the fewest seconds
        QCOMPARE(int(c.sessions.size()), kHistoryLimit);
        for (int k = 0; k < kHistoryLimit; ++k) {
            const int pass = chain[2 * kCount - kHistoryLimit + k];
            const HistoryRecord expected{qint16(pass / 1000), float(pass % 1000),
                                         QString("p%1-%2").arg(pass / 1000).arg(pass % 1000)};
            QCOMPARE(c.sessions[std::size_t(k)], expected);
        }
    }

private slots:
    void noSessionIsLost()
    {
        // The copies must really take turns, or the lock was never tried; on
        // a busy machine one copy can finish before the other gets going, so
        // such a run proves nothing and is tried again.
        int switches = 0;
        for (int attempt = 1; attempt <= 5; ++attempt) {
            switches = 0;
            runCopies(switches);
            if (QTest::currentTestFailed())
                return;
            qInfo("attempt %d: %d turns between the copies", attempt, switches);
            if (switches >= 2)
                return;
        }
        QFAIL(qPrintable(QString("the copies never took turns (%1 switches)").arg(switches)));
    }
};

QTEST_GUILESS_MAIN(TestHistoryTwoCopies)
#include "tst_history_two_copies.moc"
