// A pupil's first clicks through the whole program: what the drill hands
// over, the answer record written with the history at the session's end,
// and what it says after several sessions.
#include "SumsPupil.h"

using namespace zefro;
using namespace zefro::test;

class TestSumsRecords : public QObject, ProgramFixture<RecordsProgram> {
    Q_OBJECT

    QString file(const QString& name) { return fx->data.file(name); }

private slots:
    void initTestCase() { forms::installFontSubstitutions(); }
    void init() { makeProgram(); }
    void cleanup() { dropProgram(); }

    // Only the first click of a question counts, with the numbers as shown,
    // the value of a wrong choice and the time the fake clock gave it, to
    // the millisecond and across midnight.
    void eachQuestionsFirstClickIsHandedOver()
    {
        pushNameBar(fx->random, 1, 14);
        program->start();
        fx->clock.setTime(23, 59, 58);
        fx->clock.advanceMs(500);
        playSums(*program, *fx, {{7, 8, false, 2250}, {3, 9, true, 999}, {9, 1, true, 0}});
        QCOMPARE(answers::AnswerListBytes(program->sessionAnswers()),
                 QByteArray("W,7+8,16,2250\r\n"
                            "R,3+9,,999\r\n"
                            "R,9+1,,0\r\n"));
        // The session's clicks go with the next one's start.
        fx->prompter.replies = {"2"};
        pushQuestion(fx->random, 1, 2, 3, 0);
        trigger(program->startForm(), "Run");
        QVERIFY(program->sessionAnswers().empty());
    }
};

QTEST_MAIN(TestSumsRecords)
#include "tst_sums_records.moc"
