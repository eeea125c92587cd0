#include "RecorderFiles.h"
#include "platform/DataFolder.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <set>

using namespace zefro;
using namespace zefro::test;

// The recorder is killed (SIGKILL) at random moments, hundreds of times, while
// it records sessions; each time it is started again from the session after
// the last one it reported. After every kill both files must read whole, and
// every session it reported must still be there: in the history file (which
// keeps the newest 200) and, while it ranks, in the top three.
class TestCrashSafety : public QObject {
    Q_OBJECT
private slots:
    void killedAtRandomMomentsLosesNothingReported()
    {
        const int kills = qEnvironmentVariableIntValue("ZEFRO_CRASH_KILLS") > 0
                              ? qEnvironmentVariableIntValue("ZEFRO_CRASH_KILLS") : 300;
        // ZEFRO_CRASH_SEED=N replays a run's kill moments (the seed it printed).
        bool given = false;
        const quint32 chosen = qEnvironmentVariable("ZEFRO_CRASH_SEED").toUInt(&given);
        const quint32 seed = given ? chosen : QRandomGenerator::global()->generate();
        qInfo("seed %u%s; ZEFRO_CRASH_SEED=%u replays it", seed, given ? " (given)" : "", seed);
        QRandomGenerator rng(seed);

        QTemporaryDir tmp;
        const QString data = tmp.path() + "/data";
        QVERIFY(QDir().mkpath(data));

        // How long the recorder takes to its first session here (sanitizer
        // builds start slower): the kills are spread from half of that on.
        qint64 startup = 0;
        {
            QTemporaryDir probe;
            QProcess p;
            QElapsedTimer t;
            t.start();
            p.start(SESSION_RECORDER, {probe.path(), "0", "1", "1000000"});
            QVERIFY(p.waitForReadyRead(20000));
            startup = t.elapsed();
            p.kill();
            p.waitForFinished();
        }
        const quint32 from = quint32(startup * 500), to = quint32(startup * 2000 + 40000); // microseconds

        int next = 1;         // the first session the next run records
        int reported = 0;     // sessions reported written
        int between = 0;      // kills that fell between a pass's writes
        int checked = 0;      // records checked
        std::set<int> seen;
        // The sequence number is kept in a 16-bit percent field (SEQ * 2), so
        // it must stay below 16383: each run records at most that share of
        // it, which a kill usually cuts short anyway.
        const int kPerRun = std::max(1, 16000 / kills);
        for (int k = 0; k < kills; ++k) {
            QProcess p;
            p.start(SESSION_RECORDER, {data, "0", QString::number(next), QString::number(kPerRun)});
            QVERIFY(p.waitForStarted());
            // From the program's start-up into its passes: a pass takes a
            // millisecond or two, so most kills land inside one.
            QThread::usleep(rng.bounded(from, to));
            p.kill();
            QVERIFY(p.waitForFinished(10000));
            const QString err = QString::fromLocal8Bit(p.readAllStandardError());
            QVERIFY2(err.isEmpty(), qPrintable(err));
            const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
            // The last piece is an unfinished line or empty: not reported.
            for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
                const QList<QByteArray> f = lines[i].split(' ');
                QVERIFY2(f[0] == "ok", lines[i].constData());
                const int seq = f[1].toInt();
                QCOMPARE(seq, next);
                seen.insert(seq);
                next = seq + 1;
                ++reported;
            }
            const int last = next - 1; // newest session reported, 0 for none

            // The history file: best then sessions, each session SEQ with
            // percent SEQ * 2 and date c0-SEQ, after the placeholder's 0.
            const auto hist = fileBytes(data + "/M1");
            if (!hist) {
                QCOMPARE(last, 0);
                continue;
            }
            const HistoryContents c = ParseHistory(textfile::decode(*hist));
            QVERIFY2(c.damaged == 0 && c.best, hist->constData());
            QVERIFY(c.sessions.size() <= std::size_t(kHistoryLimit));
            std::vector<int> seqs;
            for (const HistoryRecord& r : c.sessions) {
                if (r.percent == 0)
                    continue; // the placeholder, first and only while the file is new
                QCOMPARE(r.date, QStringLiteral("c0-%1").arg(r.percent / 2));
                seqs.push_back(r.percent / 2);
                ++checked;
            }
            if (seqs.empty()) {
                QCOMPARE(last, 0);
                continue;
            }
            // One after another; a session written but not reported may be
            // written again by the next run, never one skipped.
            for (std::size_t i = 1; i < seqs.size(); ++i)
                QVERIFY2(seqs[i] == seqs[i - 1] || seqs[i] == seqs[i - 1] + 1,
                         qPrintable(QString("%1 after %2").arg(seqs[i]).arg(seqs[i - 1])));
            QVERIFY2(seqs.back() == last || seqs.back() == last + 1,
                     qPrintable(QString("history ends at %1, %2 reported").arg(seqs.back()).arg(last)));
            // The oldest sessions leave only when the file is full.
            QVERIFY(seqs.front() == 1 || c.sessions.size() == std::size_t(kHistoryLimit));
            QCOMPARE(int(c.best->percent), seqs.back() * 2);

            const auto top = fileBytes(data + "/" + TopThreeFileName(1));
            if (!top) {
                QCOMPARE(last, 0);
                continue;
            }
            const TopThreeRead t = ParseTopThree(*top, "placeholder");
            QVERIFY2(t.damaged == 0, top->constData());
            const int best = t.rows[0].percent / 2;
            QVERIFY2(best == last || best == last + 1,
                     qPrintable(QString("top three led by %1, %2 reported").arg(best).arg(last)));
            QVERIFY(best <= seqs.back());
            if (best != last || seqs.back() != last)
                ++between;
            // Below it the sessions before, a session written twice (killed
            // after the update, so recorded again) standing twice.
            for (int r = 1; r < 3 && t.rows[r].percent > 0; ++r) {
                const int gap = t.rows[r - 1].percent / 2 - t.rows[r].percent / 2;
                QVERIFY2(gap == 0 || gap == 1, qPrintable(QString("row %1 is %2 below").arg(r).arg(gap)));
            }
            QVERIFY(last < 3 || t.rows[2].percent > 0);
            checked += 3;
        }
        const QStringList stray = strayFiles(data, {"M1", TopThreeFileName(1)});
        qInfo("%d kills survived, %d sessions reported, %d records checked, %d kills between a pass's "
              "writes, %d files left by interrupted writes",
              kills, reported, checked, between, int(stray.size()));
        QVERIFY2(reported >= kills / 4, "the recorder hardly ever got to record a session");
    }

    // A killed copy leaves its lock file behind; the next copy must not wait
    // for an owner that is gone (with a lock taken by writing the owner into
    // the file, a kill between creating and filling it stalled every save).
    void lockFileLeftByAKilledCopyIsTakenAtOnce()
    {
        QTemporaryDir tmp;
        const DataFolder data(tmp.path(), tmp.path());
        QFile lock(tmp.path() + "/.zef1.lock");
        QVERIFY(lock.open(QIODevice::WriteOnly));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3), QFileDevice::FileModificationTime));
        lock.close();
        QElapsedTimer t;
        t.start();
        const DataLock taken(data);
        QVERIFY(taken.isLocked());
        QVERIFY2(t.elapsed() < 5000, qPrintable(QString("%1 ms").arg(t.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crash_safety.moc"
