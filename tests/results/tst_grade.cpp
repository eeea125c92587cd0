/*
 * Checks how a finished session becomes a grade and the texts of a certificate, and how the name
 * is asked for and a failed print reported. A Session enters grading with the number of right
 * answers in score and leaves with that number divided by the questions asked.
 * LoadCertificateTexts includes that step and also takes the time from the clock and the
 * background from the random source. Fakes supply time, draws, replies and printer results, so
 * exact strings can be compared.
 */
#include "drill/Session.h"
#include "fakes/Fakes.h"
#include "results/Certificate.h"
#include "results/Grade.h"
#include "results/PendingResult.h"

#include <QTest>
#include <QWidget>

using namespace zefro;
using namespace zefro::test;

class TestGrade : public QObject {
    Q_OBJECT
private slots:
    // The rows sit around the letter steps: 60, 70, 80 and 90 percent already earn D, C, B and A,
    // while 58, 67 and 85 still get F, D and B.
    void gradingStep_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("percentText");
        QTest::addColumn<QString>("letter");
        QTest::newRow("3 of 5") << 3 << 5 << "60%" << "D";
        QTest::newRow("2 of 5") << 2 << 5 << "40%" << "F";
        QTest::newRow("2 of 3") << 2 << 3 << "67%" << "D";
        QTest::newRow("7 of 10") << 7 << 10 << "70%" << "C";
        QTest::newRow("4 of 5") << 4 << 5 << "80%" << "B";
        QTest::newRow("9 of 10") << 9 << 10 << "90%" << "A";
        QTest::newRow("18 of 20") << 18 << 20 << "90%" << "A";
        QTest::newRow("17 of 20") << 17 << 20 << "85%" << "B";
        QTest::newRow("13 of 20") << 13 << 20 << "65%" << "D";
        QTest::newRow("11 of 20") << 11 << 20 << "55%" << "F";
        // The double ratio x 100 falls just below the whole number here.
        QTest::newRow("29 of 50") << 29 << 50 << "58%" << "F";
        QTest::newRow("57 of 100") << 57 << 100 << "57%" << "F";
        // Halves go up: 12.5 becomes 13 and 37.5 becomes 38. Rounding to the even number would
        // give 12 for the first.
        QTest::newRow("1 of 8") << 1 << 8 << "13%" << "F";
        QTest::newRow("3 of 8") << 3 << 8 << "38%" << "F";
        QTest::newRow("0 of 5") << 0 << 5 << "0%" << "F";
        QTest::newRow("10 of 10") << 10 << 10 << "100%" << "A";
    }
    void gradingStep()
    {
        QFETCH(int, correct);
        QFETCH(int, asked);
        QFETCH(QString, percentText);
        QFETCH(QString, letter);
        Session s;
        s.score = correct;
        s.questionCount = asked;
        const Grade g = GradeSession(s);
        QCOMPARE(g.percentText, percentText);
        QCOMPARE(g.letter, letter);
        QCOMPARE(g.resultLine, "YOU MADE " + percentText + ", YOUR GRADE IS:");
        // Grading overwrites the count with the share, so 3 of 5 leaves 0.6. A second call on the
        // same session would start from that share, not from the count.
        QCOMPARE(s.score, double(correct) / double(asked));
    }

    void certificateTexts()
    {
        FakeClock clock;
        clock.setTime(10, 2, 5);
        // Three draws make the background: 0 gives 0, 0.5 gives 127.5 and 0.999 gives 254.7, which
        // rounds to 255. The fourth value must stay untaken.
        ScriptedRandom random{0.0f, 0.5f, 0.999f, 0.25f};
        Session s;
        s.level = 2;
        s.score = 7;
        s.questionCount = 10;
        // Times are fractions of a day. The start is 10:00:00 and the clock stands at 10:02:05, so
        // 125 seconds have passed.
        s.startTime = 10 * 3600 / 86400.0;
        PendingResult pending;
        // A value that fits no result here (7 of 10 is 70), so an unwanted overwrite would show.
        pending.resultPercent = 12;
        const CertificateTexts t = LoadCertificateTexts(s, pending, clock, random, "Ann Lee", "ZEFRO #1");

        QCOMPARE(random.taken, 3);
        QCOMPARE(t.background, (Rgb{0, 128, 255}));  // 127.5 goes to the even 128
        QCOMPARE(t.resultLine, QString("YOU MADE 70%, YOUR GRADE IS:"));
        QCOMPARE(t.gradeLetter, QString("C"));
        QCOMPARE(t.nameLine, QString("Ann Lee"));
        QCOMPARE(t.timeLine, QString("TOTAL TIME ELAPSED : 00:02:05"));
        QCOMPARE(t.countLine, QString("TOTAL NUMBER OF QUESTION : 10"));
        QCOMPARE(t.dateLine, QString("TODAY'S DATE : 22/12/2026"));
        QCOMPARE(t.topLine, QString("ZEFRO #1 LEVEL 2"));
        QCOMPARE(s.score, 0.7);
        // resultSeconds receives a fraction of a day here, 125 / 86400 or about 0.00145, not a
        // count of seconds.
        QCOMPARE(pending.resultSeconds, float(125 / 86400.0));
        QCOMPARE(int(pending.resultPercent), 12);  // the history step's to set
    }

    void sessionPastMidnight()
    {
        FakeClock clock;
        clock.setTime(0, 1, 0);
        ScriptedRandom random;
        Session s;
        s.level = 1;
        s.score = 1;
        s.questionCount = 1;
        // Started at 23:59 and finished at 00:01, the plain difference is -86280 seconds. Adding
        // one day of 86400 gives the 120 seconds expected below.
        s.startTime = (23 * 3600 + 59 * 60) / 86400.0;
        PendingResult pending;
        const CertificateTexts t = LoadCertificateTexts(s, pending, clock, random, "Ann", "ZEFRO #1");
        QCOMPARE(t.timeLine, QString("TOTAL TIME ELAPSED : 00:02:00"));
        QVERIFY(pending.resultSeconds > 0);
    }

    void namePrompt()
    {
        FakePrompter p;
        p.replies = {"Ann Lee", ""};
        QCOMPARE(AskCertificateName(p), QString("Ann Lee"));
        // An empty reply is handed back as it is and not asked about again: two calls show two
        // prompts.
        QCOMPARE(AskCertificateName(p), QString());
        QCOMPARE(p.shown.size(), std::size_t(2));
        QCOMPARE(p.shown[0].kind, Prompt::Input);
        QCOMPARE(p.shown[0].text, QString("PLEASE ENTER YOUR NAME FOR THE CERTIFICATE"));
        QCOMPARE(p.shown[0].title, QString("ENTER YOUR NAME"));
        QCOMPARE(p.shown[0].defaultText, QString());
    }

    void failedPrintIsTold()
    {
        QWidget form;
        form.resize(64, 48);
        FakeFormPrinter printer;
        printer.succeed = false;
        FakePrompter p;
        QVERIFY(!PrintFormOrTell(printer, form, p, "ZEFRO #1"));
        QCOMPARE(p.texts(), QStringList({"The form could not be printed."}));
        QCOMPARE(p.shown[0].buttons, Buttons::Ok);
        QCOMPARE(p.shown[0].title, QString("ZEFRO #1"));

        printer.succeed = true;
        QVERIFY(PrintFormOrTell(printer, form, p, "ZEFRO #1"));
        // The prompter was not cleared, so a count still at 1 means the successful print showed
        // nothing.
        QCOMPARE(p.shown.size(), std::size_t(1));
    }
};

// The print test builds a QWidget, so a QApplication is needed.
QTEST_MAIN(TestGrade)
#include "tst_grade.moc"
