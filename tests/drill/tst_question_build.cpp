/*
 * Checks BuildQuestion by handing it a fixed list of random draws and comparing the question, the
 * wrong sums and the session fields it fills in. The draws are used in a set order: three for the
 * background, then the first number, the second number, the layout, three steps and the rotation.
 * A number may use up extra draws when it comes out at zero, which shifts all that follow, so each
 * script has to allow for them. The last test uses a real random source instead and checks ranges
 * and distinctness over many questions.
 */
#include "drill/QuestionBuild.h"
#include "fakes/Fakes.h"

#include <QTest>
#include <algorithm>
#include <set>

using namespace zefro;
using zefro::test::ScriptedRandom;

// The draw that makes Int(r * n) come out as k.
static float pick(int k, int n) { return (k + 0.5f) / n; }

// Most tests are pairs of a _data function with the rows and a function of the same name that Qt
// Test runs once per row.
class TestQuestionBuild : public QObject {
    Q_OBJECT
private slots:
    // Follows one question through every field. With sum 6 and steps 1, 2, 1, layout 0 gives 6,
    // 6+1=7, 6-2=4 and 4-1=3.
    void specimenQuestionAtLevelOne()
    {
        Session s;
        s.level = 1;
        s.questionTotal = 20;
        // background 0,0.5,1-; first number 0,0,0 -> 1; second 0 then 0.5 -> 5;
        // layout 0; steps 1,2,1; rotation 0.
        ScriptedRandom r{0.0f, 0.5f, 0.9999f, 0, 0, 0, 0, 0.5f, 0, 0, 0.6f, 0, 0};
        const QuestionView v = BuildQuestion(s, r);
        // Nothing left over and no overrun together show that the build took exactly the 13
        // scripted draws.
        QCOMPARE(r.remaining(), std::size_t(0));
        QCOMPARE(r.overruns, 0);
        QCOMPARE(r.reseeds, 1);
        QCOMPARE(v.lowerNumber, QString("1"));
        QCOMPARE(v.upperNumber, QString("5"));
        QCOMPARE(v.operatorText, QString("+"));
        QCOMPARE(s.currentSum, 6.0);
        QCOMPARE(v.choices, (std::array<QString, 4>{"6", "7", "4", "3"}));
        QCOMPARE(s.correctPosition, qint16(1));
        QCOMPARE(s.answered, 0);
        QCOMPARE(s.correctColumn, 1.0);
        QCOMPARE(v.background, (Rgb{0, 128, 255}));
        QCOMPARE(v.progress, QString("1 OF 20"));
        QCOMPARE(v.scoreLine, QString("Scored 0 over 1"));
        // Slot 0 holds the sum and the four choices follow it, which is why 6 appears twice.
        QCOMPARE(s.questionTable, (std::array<double, 5>{6, 6, 7, 4, 3}));
    }

    // The rotation draw picks where reading starts in the list of the sum and its three wrong
    // sums. Starting at 1 reads wrong, wrong, wrong, sum, so the sum lands on D; starting at 2
    // puts it on C.
    void rotationPlacesTheSum_data()
    {
        QTest::addColumn<float>("draw");
        QTest::addColumn<int>("position");
        QTest::newRow("start 0 -> A") << pick(0, 4) << 1;
        QTest::newRow("start 1 -> D") << pick(1, 4) << 4;
        QTest::newRow("start 2 -> C") << pick(2, 4) << 3;
        QTest::newRow("start 3 -> B") << pick(3, 4) << 2;
    }
    void rotationPlacesTheSum()
    {
        QFETCH(float, draw);
        QFETCH(int, position);
        Session s;
        s.level = 2;
        // At level 2 a number is Int(r * 90) + 10, so these two picks give 15 and 30.
        ScriptedRandom r{0, 0, 0, pick(5, 90), pick(20, 90), 0, 0, 0, 0, draw};
        const QuestionView v = BuildQuestion(s, r);
        QCOMPARE(s.currentSum, 15.0 + 30.0);
        QCOMPARE(s.correctPosition, qint16(position));
        QCOMPARE(v.choices[position - 1], QString("45"));
    }

    // Layout draw 0.99 gives the highest layout the sum allows; the wrong sums
    // show which layout and step were used.
    void layoutsDependOnTheSum_data()
    {
        // The two cases sit on either side of the limit: a sum up to 99 chooses between 2 layouts,
        // Int(0.99 * 2) = 1, and a sum from 100 among 6, Int(0.99 * 6) = 5.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QStringList>("choices");
        // 49 + 50 = 99: layout 1, step 1: S, S+2, S-2, (S+2)+2
        QTest::newRow("99 uses layout 1 at most") << 39 << 40 << QStringList{"99", "101", "97", "103"};
        // 50 + 50 = 100: layout 5, step 100
        QTest::newRow("100 may use layout 5") << 40 << 40 << QStringList{"100", "300", "-100", "500"};
    }
    void layoutsDependOnTheSum()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QStringList, choices);
        Session s;
        s.level = 2;
        // Step draws of 0.9 each give 2, which is then multiplied by the layout's unit: 2 for the
        // sum 99 and 200 for the sum 100.
        ScriptedRandom r{0, 0, 0, pick(first, 90), pick(second, 90), 0.99f, 0.9f, 0.9f, 0.9f, 0};
        const QuestionView v = BuildQuestion(s, r);
        QCOMPARE(QStringList(v.choices.begin(), v.choices.end()), choices);
    }

    void everyLayoutGivesItsWrongSums_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("choices");
        // Sum 500 (250 + 250 at level 3), steps d1 = 1, d2 = 2, d3 = 1.
        QTest::newRow("0") << 0 << QStringList{"500", "501", "498", "497"};
        // Layouts 0 and 1 work in ones, 2 and 3 in tens, 4 and 5 in hundreds. Layout 0 has one
        // wrong sum above and two below; layout 1 has two above, the last being 501 + 1 = 502.
        QTest::newRow("1") << 1 << QStringList{"500", "501", "498", "502"};
        QTest::newRow("2") << 2 << QStringList{"500", "510", "480", "470"};
        QTest::newRow("3") << 3 << QStringList{"500", "510", "530", "490"};
        // Layout 3 does not follow the pattern of 1 and 5: its second wrong sum builds on the
        // first, 510 + 20 = 530, and only the last lies below, 500 - 10 = 490.
        QTest::newRow("4") << 4 << QStringList{"500", "600", "300", "200"};
        QTest::newRow("5") << 5 << QStringList{"500", "600", "300", "700"};
    }
    void everyLayoutGivesItsWrongSums()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, choices);
        Session s;
        s.level = 3;
        // Level 3 adds 50 to the pick, so 200 becomes 250. The middle step differs from the other
        // two, so a build that mixed up the steps would give other wrong sums.
        ScriptedRandom r{0, 0, 0, pick(200, 900), pick(200, 900), pick(layout, 6), 0.1f, 0.9f, 0.1f, 0};
        const QuestionView v = BuildQuestion(s, r);
        QCOMPARE(QStringList(v.choices.begin(), v.choices.end()), choices);
    }

    // Level 1 draws again up to twice after a zero and levels 2 and 3 once; the last draw allowed
    // is taken even if it is zero. That is why the lowest value needs 0 0 0 at level 1 but only 0
    // 0 above it.
    void zeroRedrawsMakeTheLowestValueRare_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<double>("number");
        QTest::newRow("level 1, 0 0 0 -> 1") << 1 << QList<float>{0, 0, 0} << 1.0;
        QTest::newRow("level 1, 0 then 0.5 -> 5") << 1 << QList<float>{0, 0.5f} << 5.0;
        QTest::newRow("level 1, 0 0 0.99 -> 9") << 1 << QList<float>{0, 0, 0.99f} << 9.0;
        QTest::newRow("level 2, 0 0 -> 10") << 2 << QList<float>{0, 0} << 10.0;
        QTest::newRow("level 2, 0 then top -> 99") << 2 << QList<float>{0, 0.9999f} << 99.0;
        QTest::newRow("level 3, 0 0 -> 50") << 3 << QList<float>{0, 0} << 50.0;
        QTest::newRow("level 3, top -> 949") << 3 << QList<float>{0.99999f} << 949.0;
    }
    void zeroRedrawsMakeTheLowestValueRare()
    {
        QFETCH(int, level);
        QFETCH(QList<float>, draws);
        QFETCH(double, number);
        Session s;
        s.level = static_cast<qint16>(level);
        ScriptedRandom r{0, 0, 0};
        for (float d : draws)
            r.push(d);
        // The pick for the second number is not zero at any of these levels, so it uses one draw
        // and the rest stay in line. One redraw too many for the first number would swallow this
        // pick and give a different number.
        r.push({pick(3, 9), 0, 0, 0, 0, 0}); // second number, layout, steps, rotation
        QCOMPARE(BuildQuestion(s, r).lowerNumber.toDouble(), number);
        QCOMPARE(r.overruns, 0);
    }

    void levelFourBounds_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<float>("draw");
        QTest::addColumn<double>("number");
        QTest::newRow("7..7 always 7") << 7 << 7 << 0.0f << 7.0;
        QTest::newRow("7..7 top draw") << 7 << 7 << 0.9999f << 7.0;
        QTest::newRow("-5..5 bottom") << -5 << 5 << 0.0f << -5.0;
        QTest::newRow("-5..5 top") << -5 << 5 << 0.9999f << 5.0;
        // Reversed bounds are used as they stand, not swapped. The span is 10 - 20 + 1 = -9, so
        // draw 0 gives 20 and 0.9999 gives floor(20 - 8.9991) = 11; the bound 10 itself is not
        // reached.
        QTest::newRow("reversed 20,10 bottom draw") << 20 << 10 << 0.0f << 20.0;
        QTest::newRow("reversed 20,10 top draw") << 20 << 10 << 0.9999f << 11.0;
        QTest::newRow("-999..999 top") << -999 << 999 << 0.99999994f << 999.0;
    }
    void levelFourBounds()
    {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(float, draw);
        QFETCH(double, number);
        Session s;
        s.level = 4;
        s.lowerBound = static_cast<qint16>(lower);
        s.upperBound = static_cast<qint16>(upper);
        // Both numbers get the same draw, so the sum in slot 0 is twice the expected number. No
        // row may expect 0, because level 4 draws again on zero and the script would slip by one.
        ScriptedRandom r{0, 0, 0, draw, draw, 0, 0, 0, 0, 0};
        BuildQuestion(s, r);
        QCOMPARE(s.questionTable[0], 2 * number);
        QCOMPARE(r.overruns, 0);
    }

    void levelFourRedrawsZeroAndShowsNegativeSums()
    {
        Session s;
        s.level = 4;
        s.lowerBound = -5;
        s.upperBound = 5;
        // first: 0.5 -> floor(0.5) = 0, redraw 0.5 -> 0, redraw 0.1 -> -4; second 0.2 -> -3
        ScriptedRandom r{0, 0, 0, 0.5f, 0.5f, 0.1f, 0.2f, 0.9f, 0, 0, 0, 0};
        const QuestionView v = BuildQuestion(s, r);
        QCOMPARE(v.lowerNumber, QString("-4"));
        QCOMPARE(v.upperNumber, QString("-3"));
        // The zero step draws each give 1, so layout 1 yields -7 + 1 = -6, -7 - 1 = -8 and -6 + 1
        // = -5.
        QCOMPARE(s.currentSum, -7.0);
        // a negative sum takes layouts 0 or 1: 0.9 gives layout 1
        QCOMPARE(QStringList(v.choices.begin(), v.choices.end()), (QStringList{"-7", "-6", "-8", "-5"}));
    }

    void progressAndScoreLines()
    {
        Session s;
        s.level = 1;
        s.questionTotal = 0;
        ScriptedRandom r;
        // The question number is questionCount + 1, and the total is shown as it is, even 0. The
        // script is empty because neither line of text depends on a draw.
        QCOMPARE(BuildQuestion(s, r).progress, QString("1 OF 0"));
        s.questionTotal = 20;
        s.questionCount = 4;
        s.score = 3;
        const QuestionView v = BuildQuestion(s, r);
        QCOMPARE(v.progress, QString("5 OF 20"));
        QCOMPARE(v.scoreLine, QString("Scored 3 over 5"));
    }

    // Many real draws per level: ranges, four distinct choices, the sum at
    // the position the build names, and every placement of it.
    void statisticalRunPerLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("minNumber");
        QTest::addColumn<int>("maxNumber");
        QTest::newRow("level 1") << 1 << 0 << 0 << 1 << 9;
        QTest::newRow("level 2") << 2 << 0 << 0 << 10 << 99;
        QTest::newRow("level 3") << 3 << 0 << 0 << 50 << 949;
        QTest::newRow("level 4, -5..5") << 4 << -5 << 5 << -5 << 5;
        QTest::newRow("level 4, -999..999") << 4 << -999 << 999 << -999 << 999;
        // 20 itself needs a draw of exactly 0
        QTest::newRow("level 4, reversed 20,10") << 4 << 20 << 10 << 11 << 20;
    }
    // Each row builds 20000 questions, which gives 40000 numbers to judge the range by.
    void statisticalRunPerLevel()
    {
        QFETCH(int, level);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(int, minNumber);
        QFETCH(int, maxNumber);
        Session s;
        s.level = static_cast<qint16>(level);
        s.lowerBound = static_cast<qint16>(lower);
        s.upperBound = static_cast<qint16>(upper);
        MtRandomSource random;
        std::set<int> positions;
        std::set<double> numbers;
        for (int i = 0; i < 20000; ++i) {
            const QuestionView v = BuildQuestion(s, random);
            const double a = v.lowerNumber.toDouble();
            const double b = v.upperNumber.toDouble();
            QVERIFY(a >= minNumber && a <= maxNumber);
            QVERIFY(b >= minNumber && b <= maxNumber);
            QCOMPARE(s.currentSum, a + b);
            std::set<QString> distinct(v.choices.begin(), v.choices.end());
            // A set drops equal texts, so a size of 4 means that no wrong sum matches another or
            // the right one.
            QCOMPARE(distinct.size(), std::size_t(4));
            QVERIFY(s.correctPosition >= 1 && s.correctPosition <= 4);
            QCOMPARE(v.choices[s.correctPosition - 1], NumberText(s.currentSum));
            // The farthest wrong sum is two steps of 2 away, so 4 in ones for a sum up to 99, or
            // 400 when hundreds are possible. Negative sums fall under the first case.
            const double step = s.currentSum <= 99 ? 1 : 100;
            for (const QString& c : v.choices) {
                const double off = std::abs(c.toDouble() - s.currentSum);
                QVERIFY2(off <= 4 * step, qPrintable(c));
            }
            QVERIFY(v.background.r >= 0 && v.background.r <= 255);
            positions.insert(s.correctPosition);
            numbers.insert(a);
            numbers.insert(b);
        }
        QCOMPARE(positions.size(), std::size_t(4));
        // The lowest value of levels 1 to 3 needs repeated zero draws, so it
        // may not come up; the one next to each end always does.
        QVERIFY(*numbers.begin() <= minNumber + 1);
        // One short of the top is enough, as with bounds 20,10, where 20 needs a draw of exactly 0
        // but 19 comes up freely.
        QVERIFY(*numbers.rbegin() >= maxNumber - 1);
    }
};

// No application object is created, so tests added here cannot use widgets or an event loop.
QTEST_APPLESS_MAIN(TestQuestionBuild)
#include "tst_question_build.moc"
