// Time of one question build per level, with the real random source.
#include "drill/QuestionBuild.h"
#include "platform/RandomSource.h"

#include <QTest>

using namespace zefro;

// QtTest fills the table from build_data, then runs build once per row, levels 1 to 4, each with
// its own session and generator.
class BenchQuestionBuild : public QObject {
    Q_OBJECT
private slots:
    void build_data()
    {
        QTest::addColumn<int>("level");
        for (int level = 1; level <= 4; ++level)
            QTest::addRow("level %d", level) << level;
    }
    void build()
    {
        // Name and type must match the column added in build_data, or the fetch fails at run time.
        QFETCH(int, level);
        Session s;
        s.level = static_cast<qint16>(level);
        s.lowerBound = -999;
        s.upperBound = 999;
        s.questionTotal = 20;
        MtRandomSource random;
        // Setup stays outside the loop, so only the builds are timed.
        QBENCHMARK {
            BuildQuestion(s, random);
        }
    }
};

QTEST_APPLESS_MAIN(BenchQuestionBuild)
#include "bench_question_build.moc"
