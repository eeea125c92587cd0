// One history pass over a full file (a best record and 200 sessions): the
// read, the rewrite through a temporary file, the data lock, and the parse
// and format alone.
#include "BenchFakes.h"
#include "drill/Session.h"
#include "platform/DataFolder.h"
#include "platform/TextFile.h"
#include "results/PendingResult.h"
#include "users/CurrentUser.h"
#include "users/History.h"

#include <QTest>

using namespace zefro;

namespace {


QByteArray fullFile()
{
    QByteArray out = "100,2.5,01/12/2026\r";
    for (int i = 0; i < kHistoryLimit; ++i)
        out += QByteArray::number(i % 101) + ',' + QByteArray::number(1 + i / 7.0, 'g', 7) + ",22/12/2026\r";
    return out + "\r\r\n";
}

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
        bench::BenchPlatform bp;
        const Platform& pf = bp.pf;
        DataFolder& data = bp.data;
        Session session;
        session.level = 1;
        PendingResult result;
        const CurrentUser user{QStringLiteral("Ann"), {"M1", "H1", "B1", "T1"}};
        const HistoryContext cx{session, result, user, pf, QStringLiteral("ZEFRO #1")};
        const SessionOutcome s{70, 150 / 86400.0, 10};
        QVERIFY(textfile::writeAtomically(data.dataFile("M1"), fullFile()));
        QBENCHMARK {
            HistoryPass(record ? HistoryMode::Record : HistoryMode::View, cx, {}, s);
        }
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
