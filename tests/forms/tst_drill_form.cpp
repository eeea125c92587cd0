// The drill form driven by clicks on its named controls.
#include "TestProgram.h"
#include "forms/CertificateForm.h"
#include "forms/DrillForm.h"
#include "forms/StartForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <memory>

using namespace zefro;
using namespace zefro::test;
using forms::PictureBox;
using forms::Button3D;
using forms::paletteQColor;

namespace {
// The face shown tells the outcome: straight for a wrong choice, smiling for the right one. Both
// paths are built before main runs, so picturePath has to work without an application object.
const QString kStraight = forms::picturePath("face-straight");
const QString kSmile = forms::picturePath("face-smile");
} // namespace

// Qt Test runs the private slots, with init and cleanup around each test and each data row, so
// every test starts with a fresh program. The helpers above the slots section are not run as
// tests. QObject has to stay the first base, because moc requires it.
class TestDrillForm : public QObject, ProgramFixture<RecordingProgram> {
    Q_OBJECT


    // A drill form at level 1 posing 4 + 3 (choices 7, 8, 6, 5 rotated by
    // ROTATION), sound on, question 1 of 20.
    DrillForm* openDrill(int rotation, int soundOn = 1)
    {
        program->session().level = 1;
        program->session().questionTotal = 20;
        program->session().soundOn = static_cast<qint16>(soundOn);
        // The queue is filled before the form opens because building the form draws the question
        // from it. The rotation turns the choices to the left: 0 leaves 7 on A, 1 puts it on D and
        // 2 puts it on C.
        pushQuestion(fx->random, 1, 4, 3, rotation);
        DrillForm* form = program->openDrillForm();
        // Empties the record of calls made while opening, so a test's first take() lists only what
        // its own clicks caused.
        program->take();
        return form;
    }
    // The helper returns void because QVERIFY leaves the function with a bare return. The click is
    // handled before mouseClick returns, so callers can check the results on the next line.
    void click(DrillForm* form, const char* name)
    {
        Button3D* button = child<Button3D>(form, name);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static PictureBox* box(DrillForm* f, const char* name) { return child<PictureBox>(f, name); }

private slots:
    void initTestCase() { forms::installFontSubstitutions(); }
    void init() { makeProgram(); }
    void cleanup() { dropProgram(); }

    void buildPosesTheQuestionAndResetsTheForm()
    {
        // The start form is opened first so that the check for its closing has something to close.
        program->openStartForm();
        DrillForm* f = openDrill(2);
        QVERIFY(f && f->isVisible());
        QCOMPARE(program->startForm(), nullptr);  // the build closes the start form
        QCOMPARE(f->windowTitle(), QString("ZEFRO #1"));
        QCOMPARE(child<QLabel>(f, "Label1")->text(), QString("3"));  // second number, upper row
        QCOMPARE(child<QLabel>(f, "Label7")->text(), QString("4"));
        QCOMPARE(child<QLabel>(f, "Label6")->text(), QString("+"));
        QStringList choices;
        for (const char* n : {"Label2", "Label3", "Label4", "Label5"})
            choices << child<QLabel>(f, n)->text();
        // 7, 8, 6, 5 turned left by two is 6, 5, 7, 8. The sum 7 is then third, and positions
        // count from 1, hence correctPosition 3.
        QCOMPARE(choices, (QStringList{"6", "5", "7", "8"}));
        QCOMPARE(program->session().correctPosition, qint16(3));
        QCOMPARE(child<QLineEdit>(f, "text1")->text(), QString("?"));
        for (const char* n : {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6"})
            QVERIFY2(!box(f, n)->isVisible(), n);
        QCOMPARE(child<QLabel>(f, "Label10")->text(), QString("1 OF 20"));
        QCOMPARE(child<QLabel>(f, "Label8")->text(), QString("Scored 0 over 1"));
        QCOMPARE(f->background(), QColor(128, 128, 128));
        auto* timer = child<QTimer>(f, "Timer1");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Centred by the outer frame on the full screen, title bar included, with whole-number
        // halves.
        QCOMPARE(f->frameGeometry().topLeft(), QPoint((screen.width() - f->frameGeometry().width()) / 2,
                                                      (screen.height() - f->frameGeometry().height()) / 2));
        // Nothing may be left queued: a leftover value would be taken by the next draw and shift
        // every later one.
        QCOMPARE(fx->random.remaining(), std::size_t(0));
    }

    void rightFirstClick()
    {
        DrillForm* f = openDrill(0);  // 7 on A
        // The random value is scaled by 15 and rounded to a palette index: 0.5 * 15 = 7.5. It has
        // to be queued before the click that draws it.
        fx->random.push(0.5f);    // box colour nearest(7.5) = 8, halves to even
        click(f, "Command3D1");
        QCOMPARE(child<Button3D>(f, "Command3D1")->captionColour(), paletteQColor(12));
        PictureBox* a = box(f, "Picture3");
        QVERIFY(a->isVisible());
        QCOMPARE(a->picture(), kSmile);
        QCOMPARE(a->background(), paletteQColor(8));
        QCOMPARE(child<QLineEdit>(f, "text1")->text(), QString("7"));
        QCOMPARE(program->session().score, 1.0);
        QCOMPARE(program->session().answered, 1);
        QCOMPARE(program->take(), QStringList{"PlayRewardTune"});
        // The score line waits for the clock's next tick.
        QCOMPARE(child<QLabel>(f, "Label8")->text(), QString("Scored 0 over 1"));
        for (const char* n : {"Picture4", "Picture5", "Picture6"})
            QVERIFY(!box(f, n)->isVisible());
    }

    // Only the first click on a question can score. The wrong click on D already sets answered to
    // 1, so the right click on C later smiles and shows the sum but leaves the score at 0.
    void wrongClicksThenTheRightOne()
    {
        DrillForm* f = openDrill(2);  // 7 on C
        click(f, "Command3D4");
        QCOMPARE(program->take(),
                 (QStringList{"PlayMediaFile a:\\m1.mdi", "WrongAnswerSound", "WrongAnswerSound"}));
        QCOMPARE(box(f, "Picture6")->picture(), kStraight);
        QCOMPARE(box(f, "Picture6")->background(), paletteQColor(13));
        QCOMPARE(child<QLineEdit>(f, "text1")->text(), QString("?"));
        QCOMPARE(program->session().answered, 1);

        click(f, "Command3D2");  // only D asks for the media file
        QCOMPARE(program->take(), (QStringList{"WrongAnswerSound", "WrongAnswerSound"}));

        fx->random.push(0.2f);  // nearest(3.0) = 3
        click(f, "Command3D3");
        QCOMPARE(program->take(), QStringList{"PlayRewardTune"});
        QCOMPARE(box(f, "Picture5")->picture(), kSmile);
        QCOMPARE(box(f, "Picture5")->background(), paletteQColor(3));
        // The boxes of the earlier wrong choices stay up beside the right one.
        for (const char* n : {"Picture4", "Picture5", "Picture6"})
            QVERIFY2(box(f, n)->isVisible(), n);
        QCOMPARE(child<QLineEdit>(f, "text1")->text(), QString("7"));
        QCOMPARE(program->session().score, 0.0);
        for (const char* n : {"Command3D2", "Command3D3", "Command3D4"})
            QCOMPARE(child<Button3D>(f, n)->captionColour(), paletteQColor(12));
        QCOMPARE(child<Button3D>(f, "Command3D1")->captionColour(), QColor(0, 0, 255));
    }

    void soundsComeBetweenTheSteps()
    {
        DrillForm* f = openDrill(2);  // 7 on C
        QStringList seen;
        // The hook runs while a sound is being requested, so each entry records what the form
        // showed at that moment. An entry with no suffix means that neither box nor the sum was up
        // yet.
        program->duringSound = [&](const QString& call) {
            seen << call + (box(f, "Picture6")->isVisible() ? " D shown" : "") +
                        (box(f, "Picture5")->isVisible() ? " C shown" : "") +
                        (child<QLineEdit>(f, "text1")->text() == "7" ? " sum shown" : "");
        };
        click(f, "Command3D4");
        fx->random.push(0.5f);
        click(f, "Command3D3");
        // The buzz before its box; the tune after the box, before the sum.
        QCOMPARE(seen, (QStringList{"PlayMediaFile a:\\m1.mdi", "WrongAnswerSound", "WrongAnswerSound",
                                    "PlayRewardTune D shown C shown"}));
        QCOMPARE(child<Button3D>(f, "Command3D4")->captionColour(), paletteQColor(12));
    }

    // A sound can let the window be closed before the click handler is done. The score is counted
    // before the tune, so it stays at 1, while the sum is written after it and must not appear on
    // a closed form.
    void windowClosedDuringATuneIsLeftAlone()
    {
        DrillForm* f = openDrill(0);
        QPointer<DrillForm> guard(f);
        program->duringSound = [&](const QString&) { program->closeDrillForm(); };
        fx->random.push(0.5f);
        click(f, "Command3D1");
        // The program forgets the form at once but deletes it later, so the handler still running
        // on it has a live object to return to.
        QVERIFY(guard);  // still waiting for its deletion
        QCOMPARE(child<QLineEdit>(f, "text1")->text(), QString("?"));
        QCOMPARE(program->drillForm(), nullptr);
        QCOMPARE(program->session().score, 1.0);
        flushDeletes();
        QVERIFY(guard.isNull());
    }

    void rightChoiceClickedTwice()
    {
        DrillForm* f = openDrill(1);  // 7 on D: a right D asks for no media file
        // Each right click draws a fresh colour, so two values are needed. The second click plays
        // the tune again but adds nothing to the score.
        fx->random.push({0.5f, 0.95f});  // colours 8, then nearest(14.25) = 14
        click(f, "Command3D4");
        QCOMPARE(box(f, "Picture6")->background(), paletteQColor(8));
        click(f, "Command3D4");
        QCOMPARE(box(f, "Picture6")->background(), paletteQColor(14));
        QCOMPARE(program->session().score, 1.0);
        QCOMPARE(program->take(), (QStringList{"PlayRewardTune", "PlayRewardTune"}));
    }

    void soundOffMakesNoSoundRequests()
    {
        DrillForm* f = openDrill(0, 0);
        click(f, "Command3D4");
        fx->random.push(0.5f);
        click(f, "Command3D1");
        QCOMPARE(program->take(), QStringList{});
        QVERIFY(fx->tones.ops.isEmpty());
        QVERIFY(fx->media.requests.isEmpty());
        QCOMPARE(box(f, "Picture6")->picture(), kStraight);
        QCOMPARE(box(f, "Picture3")->picture(), kSmile);
        QCOMPARE(child<QLineEdit>(f, "text1")->text(), QString("7"));
        QCOMPARE(program->session().score, 0.0);  // the first click was wrong
    }

    void nextQuestionMovesOnAndResetsTheButtons()
    {
        DrillForm* f = openDrill(0);
        click(f, "Command3D2");
        // Command3D5 poses the next question within the click, so its random values must be
        // waiting beforehand.
        pushQuestion(fx->random, 1, 2, 2, 3);
        click(f, "Command3D5");
        // questionCount holds the questions finished, and the labels show one more: 1 finished
        // reads as 2 OF 20 and as over 2.
        QCOMPARE(program->session().questionCount, 1.0);
        QCOMPARE(program->session().score, 0.0);
        // The same form object is reused for the next question, which is why its boxes, text and
        // captions have to be reset.
        QCOMPARE(program->drillForm(), f);
        QCOMPARE(child<QLabel>(f, "Label10")->text(), QString("2 OF 20"));
        QCOMPARE(child<QLabel>(f, "Label8")->text(), QString("Scored 0 over 2"));
        QCOMPARE(child<QLineEdit>(f, "text1")->text(), QString("?"));
        QVERIFY(!box(f, "Picture4")->isVisible());
        QCOMPARE(program->session().answered, 0);
        const char* names[] = {"Command3D1", "Command3D2", "Command3D3", "Command3D4"};
        const char* captions[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(child<Button3D>(f, names[i])->captionColour(), paletteQColor(9));
            QCOMPARE(child<Button3D>(f, names[i])->caption(), QString(captions[i]));
        }

        // Unanswered: moves on and scores nothing.
        pushQuestion(fx->random, 1, 5, 2, 0);
        click(f, "Command3D5");
        QCOMPARE(program->session().questionCount, 2.0);
        QCOMPARE(program->session().score, 0.0);
        QCOMPARE(child<QLabel>(f, "Label8")->text(), QString("Scored 0 over 3"));
    }

    void lastQuestionOpensTheResults_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("countBefore");
        QTest::addColumn<double>("countAfter");
        QTest::newRow("question 20 of 20") << 20.0 << 19.0 << 20.0;
        // The count goes up first and is then compared: 0 + 1 = 1 is already past a total of 0 or
        // -3, so the results open. A test for equality alone would never end these drills.
        QTest::newRow("total 0") << 0.0 << 0.0 << 1.0;
        QTest::newRow("total -3") << -3.0 << 0.0 << 1.0;
    }
    void lastQuestionOpensTheResults()
    {
        QFETCH(double, total);
        QFETCH(double, countBefore);
        QFETCH(double, countAfter);
        DrillForm* f = openDrill(0);
        QPointer<DrillForm> guard(f);
        // Set after openDrill, which writes its own total of 20.
        program->session().questionTotal = total;
        program->session().questionCount = countBefore;
        click(f, "Command3D5");
        QCOMPARE(program->session().questionCount, countAfter);
        QVERIFY(program->certificateForm());
        QVERIFY(program->certificateForm()->isVisible());
        QCOMPARE(program->certificateForm()->windowTitle(), QString("ZEFRO #1"));
        QCOMPARE(program->drillForm(), nullptr);
        QCOMPARE(program->take(), QStringList{"LoadCertificate"});
        flushDeletes();
        QVERIFY(guard.isNull());
    }

    void clockShowsTheSessionTime_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("now");
        QTest::addColumn<QString>("shown");
        // 10:59:50 to 11:00:05 is 15 seconds, although the minutes and seconds both go down.
        QTest::newRow("across the hour") << (10 * 3600 + 59 * 60 + 50) << (11 * 3600 + 5) << "00:00:15";
        QTest::newRow("75 seconds") << 0 << 75 << "00:01:15";
        // The time of day falls from 86390 to 10 seconds; adding a day of 86400 to the difference
        // of -86380 gives 20.
        QTest::newRow("across midnight") << (23 * 3600 + 59 * 60 + 50) << 10 << "00:00:20";
    }
    void clockShowsTheSessionTime()
    {
        QFETCH(int, start);
        QFETCH(int, now);
        QFETCH(QString, shown);
        fx->clock.seconds = start;
        // The start time is taken from the fake clock before that clock is moved on, so the
        // difference is exactly the row's.
        program->session().startTime = fx->clock.timeOfDay();
        DrillForm* f = openDrill(0);
        QCOMPARE(child<Button3D>(f, "TIM")->caption(), QString("TIME"));
        fx->clock.seconds = now;
        // The tick handler is called directly, which spares the test a real second of waiting.
        // Until the first tick the button reads TIME.
        f->onTimer1();
        QCOMPARE(child<Button3D>(f, "TIM")->caption(), shown);
        QCOMPARE(child<QLabel>(f, "Label8")->text(), QString("Scored 0 over 1"));
    }

    void timerTicksAndTimeClickRefreshesOnlyTheTime()
    {
        program->session().startTime = fx->clock.timeOfDay();
        DrillForm* f = openDrill(0);
        fx->random.push(0.5f);
        click(f, "Command3D1");
        fx->clock.advance(42);
        click(f, "TIM");
        QCOMPARE(child<Button3D>(f, "TIM")->caption(), QString("00:00:42"));
        // The score is already 1 here; clicking the time button leaves the old score line
        // standing.
        QCOMPARE(child<QLabel>(f, "Label8")->text(), QString("Scored 0 over 1"));
        // One more second makes the tick's caption, 43, differ from the click's 42, so the last
        // check proves that the timer wrote it.
        fx->clock.advance(1);
        // The real timer, once: its tick brings the score line up to date.
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(f, "Label8")->text(), QString("Scored 1 over 1"), 3000);
        QCOMPARE(child<Button3D>(f, "TIM")->caption(), QString("00:00:43"));
    }
};

QTEST_MAIN(TestDrillForm)
#include "tst_drill_form.moc"
