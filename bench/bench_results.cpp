// Time of one top-three update: lock, read, slot the result in, atomic rewrite.
#include "platform/DataFolder.h"
#include "results/TopThree.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zefro;

class BenchResults : public QObject {
    Q_OBJECT
private slots:
    void updateTopThree()
    {
        QTemporaryDir dir;
        DataFolder data(dir.path(), dir.path());
        QVERIFY(WriteTopThreePlaceholders(data, 1, QStringLiteral("22/12/2026")));
        TopThreeRow candidate{QStringLiteral("Ann Lee"), 85, 3.25f, QStringLiteral("22/12/2026")};
        TopThreeRow carried;
        int round = 0;
        QBENCHMARK {
            // Ever fewer seconds: each pass puts a new row first, so every
            // pass really rewrites the file.
            candidate.seconds = 100.0f / float(++round);
            const TopThreeOutcome out = TopThreePass(data, 1, QStringLiteral("22/12/2026"), &candidate, &carried);
            if (!out.saved)
                QFAIL(qPrintable(out.error));
        }
    }
};

QTEST_APPLESS_MAIN(BenchResults)
#include "bench_results.moc"
