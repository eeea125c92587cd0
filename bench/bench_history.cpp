// One history pass over a full file (a best record and 200 sessions): the
// read, the rewrite through a temporary file synced with its folder, the data
// lock, and the parse and format alone. Then a session's whole save (the
// history pass and the top-three update under one lock) and the fold of ten
// kept sessions into both files.
#include "BenchFakes.h"
#include "answers/RecordSink.h"
#include "drill/Session.h"
#include "platform/DataFolder.h"
#include "platform/TextFile.h"
#include "results/PendingResult.h"
#include "users/CurrentUser.h"
#include "users/History.h"
#include "users/KeptResults.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <vector>

using namespace zefro;

namespace {

QByteArray fullFile()
{
    QByteArray out = "100,2.5,01/12/2026\r";
    for (int i = 0; i < kHistoryLimit; ++i)
        out += QByteArray::number(i % 101) + ',' + QByteArray::number(1 + i / 7.0, 'g', 7) + ",22/12/2026\r";
    return out + "\r\r\n";
}

// The shared state of a session over the benchmarks' platform.
struct Rig {
    HistoryContext cx() { return HistoryContext{session, result, user, bp.pf, QStringLiteral("ZEFRO #1")}; }
    bench::BenchPlatform bp;
    DataFolder& data = bp.data;
    Session session = [] { Session s; s.level = 1; return s; }();
    PendingResult result;
    const CurrentUser user{QStringLiteral("Ann"), {"M1", "H1", "B1", "T1"}};
};

} // namespace

class BenchHistory : public QObject {
    Q_OBJECT
private slots:
    void pass_data()
    {
        QTest::addColumn<bool>("record");
        QTest::newRow("record") << true;
        QTest::newRow("view") << false;
    }
    void pass()
    {
        QFETCH(bool, record);
        Rig r;
        const HistoryContext cx = r.cx();
        const SessionOutcome s{70, 150 / 86400.0, 10};
        QVERIFY(textfile::writeAtomically(r.data.dataFile("M1"), fullFile()));
        QBENCHMARK {
            HistoryPass(record ? HistoryMode::Record : HistoryMode::View, cx, {}, s);
        }
    }

    void sessionSave()
    {
        Rig r;
        QVERIFY(textfile::writeAtomically(r.data.dataFile("M1"), fullFile()));
        QBENCHMARK {
            const SessionSave s = SaveSession(r.cx(), SessionOutcome{70, 150 / 86400.0, 10});
            if (!s.history.saved || !s.topThreeSaved)
                QFAIL("not saved");
        }
    }

    // The same with the session's 20 first clicks into a full answer record
    // (every sum of level 1 asked many times), read, counted, written and
    // synced in the same hold of the lock.
    void sessionSaveWithAnswers()
    {
        Rig r;
        QVERIFY(textfile::writeAtomically(r.data.dataFile("M1"), fullFile()));
        answers::Record full(1);
        for (int round = 0; round < 50; ++round)
            for (int i = 0; i < 81; ++i) {
                const bool right = (round + i) % 3 != 0;
                const double upper = answers::Record::upperOf(i), lower = answers::Record::lowerOf(i);
                full.add({upper, lower, right, right ? std::nullopt : std::optional<double>(upper + lower + 1),
                          1000 + (round * 97 + i) % 6000});
            }
        QVERIFY(textfile::writeAtomically(r.data.dataFile("M1.sums"), answers::RecordBytes(full)));
        std::vector<answers::SumAnswer> clicks;
        for (int q = 0; q < 20; ++q)
            clicks.push_back({double(q % 9 + 1), double(q / 9 + 3), q % 4 != 0,
                              q % 4 != 0 ? std::nullopt : std::optional<double>(q % 9 + q / 9 + 5), 1500 + 100 * q});
        const answers::RecordSink sink;
        const SessionAnswers session = answers::SessionAnswersOf(sink, clicks);
        QBENCHMARK {
            const SessionSave s = SaveSession(r.cx(), SessionOutcome{70, 150 / 86400.0, 10}, session);
            if (!s.history.saved || !s.topThreeSaved || s.kept)
                QFAIL("not saved");
        }
    }

    void foldTenKept()
    {
        Rig r;
        QVERIFY(textfile::writeAtomically(r.data.dataFile("M1"), fullFile()));
        // Timed by hand: the ten kept files are written anew before each fold,
        // outside the time.
        std::vector<qint64> ns;
        for (int round = 0; round < 15; ++round) {
            for (int i = 0; i < 10; ++i) {
                const KeptResult k{1000 + i, 1, "M1", "Ann", qint16(50 + i), 3.5f - 0.1f * float(i), "22/12/2026", true, true, {}, {}};
                QVERIFY(KeepResult(r.data, k));
            }
            QElapsedTimer t;
            t.start();
            const DataLock lock(r.data);
            const int folded = FoldKeptResults(r.data, lock).folded;
            ns.push_back(t.nsecsElapsed());
            QCOMPARE(folded, 10);
        }
        std::sort(ns.begin(), ns.end());
        QTest::setBenchmarkResult(qreal(ns[ns.size() / 2]), QTest::WalltimeNanoseconds);
    }

    void parseAndFormat()
    {
        const QString text = textfile::decode(fullFile());
        QBENCHMARK {
            const HistoryContents c = ParseHistory(text);
            QByteArray bytes = HistoryFileBytes(*c.best, c.sessions);
            Q_UNUSED(bytes);
        }
    }
};

QTEST_GUILESS_MAIN(BenchHistory)
#include "bench_history.moc"
