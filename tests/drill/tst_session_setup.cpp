/*
 * Checks how RunSessionSetup turns typed replies into the question count and the level 4 bounds. A
 * fake prompter hands out the replies in order and records each prompt shown, so the tests can
 * check both the session and the wording, defaults and number of the questions asked. The count is
 * always asked first; level 4 then asks the upper and the lower bound, unless boundsAsked says
 * that was done before.
 */
#include "drill/Session.h"
#include "drill/SessionSetup.h"
#include "fakes/Fakes.h"

#include <QTest>

using namespace zefro;
using zefro::test::FakePrompter;
using zefro::test::Prompt;

class TestSessionSetup : public QObject {
    Q_OBJECT
private slots:
    // A reply is read as the number at its start, after blanks, and text without one counts as 0.
    // The result is rounded down, not toward zero: 12.7 gives 12 but -0.5 gives -1. Negative
    // counts are kept, with no lower limit.
    void countReplies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<double>("total");
        QTest::newRow("12.7") << "12.7" << 12.0;
        QTest::newRow("-3") << "-3" << -3.0;
        QTest::newRow("75") << "75" << 75.0;
        QTest::newRow("empty or Cancel") << "" << 0.0;
        QTest::newRow("abc") << "abc" << 0.0;
        QTest::newRow(" 8x") << " 8x" << 8.0;
        QTest::newRow("1e3") << "1e3" << 1000.0;
        QTest::newRow("-0.5") << "-0.5" << -1.0;
    }
    void countReplies()
    {
        QFETCH(QString, reply);
        QFETCH(double, total);
        Session s;
        s.level = 1;
        // Score and count start out non-zero so that the reset by the setup can be seen.
        s.score = 7;
        s.questionCount = 9;
        FakePrompter p;
        p.replies = {reply};
        RunSessionSetup(s, p, "ZEFRO #1");
        QCOMPARE(s.questionTotal, total);
        QCOMPARE(s.score, 0.0);
        QCOMPARE(s.questionCount, 0.0);
        QCOMPARE(p.shown.size(), std::size_t(1));
        QCOMPARE(p.shown[0].text, QString(kCountPrompt));
        QCOMPARE(p.shown[0].defaultText, QString("20"));
        QCOMPARE(p.shown[0].title, QString("ZEFRO #1"));
    }

    // Bounds are read like the count, then limited to -999 to 999. The limit has to apply before
    // the value is stored in 16 bits, which hold at most 32767: 40000 must become 999 and not wrap
    // round.
    void boundReplies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("bound");
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("empty or Cancel") << "" << 0;
        QTest::newRow("5000") << "5000" << 999;
        QTest::newRow("40000 clamps, no crash") << "40000" << 999;
        QTest::newRow("-40000 clamps, no crash") << "-40000" << -999;
        QTest::newRow("1e400") << "1e400" << 999;
        QTest::newRow("-1e400") << "-1e400" << -999;
        QTest::newRow("12.7") << "12.7" << 12;
        // Rounding down applies to bounds too, so -3.5 becomes -4.
        QTest::newRow("-3.5") << "-3.5" << -4;
        QTest::newRow(" 8x") << " 8x" << 8;
        QTest::newRow("1e3") << "1e3" << 999;
        QTest::newRow("NaN") << "NaN" << 0;
    }
    void boundReplies()
    {
        QFETCH(QString, reply);
        QFETCH(int, bound);
        Session s;
        s.level = 4;
        FakePrompter p;
        // The replies go to the count, the upper bound and the lower bound, in that order.
        p.replies = {"10", reply, reply};
        RunSessionSetup(s, p, "ZEFRO #1");
        QCOMPARE(int(s.upperBound), bound);
        QCOMPARE(int(s.lowerBound), bound);
        QCOMPARE(s.boundsAsked, qint16(1));
        QCOMPARE(p.shown.size(), std::size_t(3));
        QCOMPARE(p.shown[1].text, QString(kUpperBoundPrompt));
        QCOMPARE(p.shown[1].defaultText, QString("9"));
        // The lower prompt quotes the upper bound as stored, after rounding and limiting.
        QCOMPARE(p.shown[2].text, QString(kLowerBoundPrompt).arg(bound));
        QCOMPARE(p.shown[2].defaultText, QString("-9"));
    }

    void lowerPromptNamesTheClampedUpperBound()
    {
        Session s;
        s.level = 4;
        FakePrompter p;
        p.replies = {"5", "5000", "20"};
        RunSessionSetup(s, p, "T");
        QCOMPARE(p.shown[2].text,
                 QString("Please enter the lower bound number, from -999 to 999 and must be smaller than 999."));
        // a lower bound above the upper one is taken as it is
        QCOMPARE(s.lowerBound, qint16(20));
        QCOMPARE(s.upperBound, qint16(999));
    }

    // boundsAsked lives in the session and stops the second run from asking again. The prompts add
    // up across runs: 3 with bounds, 1 more for the count alone, then 3 more once the flag is
    // cleared.
    void boundsAreAskedOncePerProgramRunUntilCleared()
    {
        Session s;
        s.level = 4;
        FakePrompter p;
        p.replies = {"3", "7", "1"};
        RunSessionSetup(s, p, "T");
        QCOMPARE(p.shown.size(), std::size_t(3));
        // Only a count is supplied; the earlier bounds 7 and 1 must survive this run.
        p.replies = {"4"};
        RunSessionSetup(s, p, "T");
        QCOMPARE(p.shown.size(), std::size_t(4));
        QCOMPARE(s.questionTotal, 4.0);
        QCOMPARE(s.upperBound, qint16(7));
        QCOMPARE(s.lowerBound, qint16(1));
        s.boundsAsked = 0; // what a level change on the drill form does
        RunSessionSetup(s, p, "T");
        QCOMPARE(p.shown.size(), std::size_t(7));
    }

    void otherLevelsAskOnlyTheCount()
    {
        for (qint16 level : {1, 2, 3}) {
            Session s;
            s.level = level;
            FakePrompter p;
            // With no reply set, the fake accepts the prompt's default, here 20.
            RunSessionSetup(s, p, "T");
            QCOMPARE(p.shown.size(), std::size_t(1));
            QCOMPARE(s.boundsAsked, qint16(0));
            QCOMPARE(s.questionTotal, 20.0); // the default accepted
        }
    }

    void setupEmptiesTheQuestionTable()
    {
        Session s;
        s.level = 1;
        // The table and the column are filled beforehand, since a new session would hide a setup
        // that leaves them alone.
        s.questionTable = {1, 2, 3, 4, 5};
        s.correctColumn = 1;
        FakePrompter p;
        RunSessionSetup(s, p, "T");
        QCOMPARE(s.questionTable, (std::array<double, 5>{}));
        QCOMPARE(s.correctColumn, 0.0);
    }
};

QTEST_APPLESS_MAIN(TestSessionSetup)
#include "tst_session_setup.moc"
