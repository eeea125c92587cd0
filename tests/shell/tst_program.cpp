// Start-up, navigation between the windows, quit, about, help and the hooks
// the windows call, driven through Program with fakes.
#include "TestProgram.h"
#include "forms/AboutBox.h"
#include "forms/Backdrop.h"
#include "forms/CertificateForm.h"
#include "forms/DrillForm.h"
#include "forms/GraphForm.h"
#include "forms/StartForm.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace zefro;
using namespace zefro::test;

// What the screen shows of the backdrop, away from the start form.
bool backdropShown(Backdrop* backdrop)
{
    // The grab reads the backdrop's own window near its top-left corner, away from the centred
    // start form, and the pixel at (4, 4) stands for the whole fill.
    const QImage shown = backdrop->screen()->grabWindow(backdrop->winId(), 0, 0, 8, 8).toImage();
    // A failed grab gives a null image, which counts as not shown. Callers can therefore poll this
    // function until the backdrop appears.
    return !shown.isNull() && shown.pixelColor(4, 4) == backdrop->background();
}

// Each test scripts its input first (typed replies, button answers, random draws, clock), then
// triggers a control and compares the session, the open windows and the noted calls. The script
// has to come first because a prompt is answered, and a question drawn, inside the trigger itself.
// take() empties the log, so a comparison covers just the calls since the previous take.
class TestProgram : public QObject, ProgramFixture<RecordingProgram> {
    Q_OBJECT


    QStringList promptTexts() { return fx->prompter.texts(); }
    // Calling back() on an empty list is undefined, so use this only after a prompt has been
    // shown. The reference may dangle once another prompt is added.
    const Prompt& lastPrompt() { return fx->prompter.shown.back(); }

    // Runs a session of COUNT questions at level 1 from the start form.
    DrillForm* run(const QString& count, int rotation = 0)
    {
        // Only the count is queued, so the session must be at a level that asks for no bounds.
        // Level 4 would want two more replies.
        fx->prompter.replies.push_back(count);
        // Draws for the first question only: 2 + 3, with 5 on choice A when the rotation is 0. The
        // addend 2 comes from pick(1, 9) = 1.5 / 9, and Int(1.5) + 1 = 2. A test that moves on to
        // a second question must push its draws itself.
        pushQuestion(fx->random, 1, 2, 3, rotation);
        trigger(program->startForm(), "Run");
        return program->drillForm();
    }

private slots:
    void initTestCase() { forms::installFontSubstitutions(); }
    // QtTest runs init and cleanup around each test function and each data row, so no session, log
    // or script carries over from one to the next.
    void init() { makeProgram(); }
    void cleanup() { dropProgram(); }

    void startUpOpensTheStartFormOverTheBackdrop()
    {
        program->start();
        Backdrop* backdrop = program->backdrop();
        StartForm* start = program->startForm();
        QVERIFY(backdrop && backdrop->isVisible());
        QVERIFY(start && start->isVisible());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(backdrop->geometry(), screen);
        // The start form is centred by its frame, title bar included, not by its client area. The
        // integer divisions drop any half pixel.
        QCOMPARE(start->frameGeometry().topLeft(),
                 QPoint((screen.width() - start->frameGeometry().width()) / 2,
                        (screen.height() - start->frameGeometry().height()) / 2));
        QCOMPARE(start->windowTitle(), QString("ZEFRO #1"));
        QCOMPARE(program->session().soundOn, qint16(1));
        QCOMPARE(program->session().level, qint16(1));
        // The order matters here as well as the set of calls: users are loaded before the top
        // three are ensured and then shown.
        QCOMPARE(program->take(), (QStringList{"LoadUsers", "EnsureTopThree", "ShowTopThree"}));
        QCOMPARE(fx->random.reseeds, 1);
        QVERIFY(promptTexts().isEmpty());

        // Opening it again only brings it forward.
        program->session().soundOn = 0;
        // The sound was set to 0 just before because a full opening sets it to 1. A value still 0
        // and an empty log together show that the set-up did not run a second time.
        QCOMPARE(program->openStartForm(), start);
        QCOMPARE(program->session().soundOn, qint16(0));
        QCOMPARE(program->take(), QStringList{});
        QCOMPARE(program->backdrop(), backdrop);
    }

    // Sound=off in the settings: every opening of the start form turns the
    // sound off instead of on; the sound question still turns it on.
    void soundOffAtStartHoldsAtEveryOpening()
    {
        // This has to come before start(), which opens the start form and sets the sound while
        // doing so.
        program->setSoundAtStart(false);
        program->start();
        QCOMPARE(program->session().soundOn, qint16(0));
        fx->prompter.answers = {Answer::Yes};
        trigger(program->startForm(), "sound");
        QCOMPARE(program->session().soundOn, qint16(1));
        program->closeStartForm();
        // One turn of the event loop lets the closed form go before the next one opens.
        QTest::qWait(0);
        program->openStartForm();
        // The Yes given above lasted only until this opening: the sound goes from 1 back to 0.
        QCOMPARE(program->session().soundOn, qint16(0));
    }

    void theBackdropPaintsOnlyOnceTheStartFormHasPainted()
    {
        program->start();
        Backdrop* backdrop = program->backdrop();
        StartForm* start = program->startForm();
        // Check this before the event loop turns. Once events are handled the start form may
        // paint, and that releases the backdrop.
        QVERIFY(!backdrop->updatesEnabled());
        QVERIFY(QTest::qWaitForWindowExposed(start));
        QTRY_VERIFY(backdrop->updatesEnabled());
        QTRY_VERIFY(backdropShown(backdrop));

        // Reopened later, the start form does not hold the backdrop back.
        program->closeStartForm();
        program->openStartForm();
        // Checked without handling events in between, so a backdrop held back again by the
        // reopening would be caught here.
        QVERIFY(backdrop->updatesEnabled());
    }

    void theBackdropPaintsEvenWhenTheStartFormNeverDoes()
    {
        program->start();
        Backdrop* backdrop = program->backdrop();
        // Hidden before any event is handled, the start form gets no chance to paint. The backdrop
        // must then appear by some other route than that first paint.
        program->startForm()->hide();
        QTRY_VERIFY_WITH_TIMEOUT(backdropShown(backdrop), 3000);
    }

    void startFormOpeningClosesDrillAndCertificate()
    {
        // A fresh session gets level 1 when the start form opens, as the start-up test shows.
        // Level 3 is set here to prove that a level already chosen survives the opening.
        program->session().level = 3;
        program->openCertificateForm();
        QVERIFY(program->certificateForm());
        // Building the drill form draws a question, so draws are scripted for it. The test doesn't
        // look at the question itself.
        pushQuestion(fx->random, 1, 2, 2, 0);
        program->openDrillForm();  // its build closes the certificate
        QCOMPARE(program->certificateForm(), nullptr);
        program->openCertificateForm();  // and the certificate closes the drill
        QCOMPARE(program->drillForm(), nullptr);
        program->openStartForm();
        QCOMPARE(program->certificateForm(), nullptr);
        QCOMPARE(program->session().level, qint16(3));  // not 0, so kept
    }

    void startLevelMenuShowsThatLevelsTopThree()
    {
        program->start();
        // Drops the start-up calls, which already include a ShowTopThree that would hide whether
        // the menu made its own.
        program->take();
        trigger(program->startForm(), "LEVEL_3");
        QCOMPARE(program->session().level, qint16(3));
        QCOMPARE(program->take(), QStringList{"ShowTopThree"});
        QVERIFY(program->startForm()->isVisible());
    }

    void startFormControlsReachTheirOperations()
    {
        program->start();
        StartForm* start = program->startForm();
        program->take();
        QTest::mouseDClick(child<QLabel>(start, "Label1"), Qt::LeftButton);
        auto* list = child<QListWidget>(start, "List1");
        // The list needs a row for the double click to land on. Item views take mouse events on
        // their viewport, so the click goes there and not to the list itself.
        list->addItem("Ann");
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        pressKey(list, Qt::Key_Delete);
        trigger(start, "User");
        pressKey(list, Qt::Key_F12);
        // DeleteUser receives the code of the key pressed, not a row number. The printed form is
        // identified by its object name.
        QCOMPARE(program->take(), (QStringList{"ShowUsersList", "SelectUser",
                                               QStringLiteral("DeleteUser %1").arg(int(Qt::Key_Delete)), "AddUser",
                                               "PrintCurrentForm Startfrm"}));
    }

    void endToEndSessions()
    {
        // The spy must be connected before the quit at the end, since it counts only signals sent
        // after it is made.
        QSignalSpy ended(program.get(), &Program::ended);
        // One stem per level, in level order: the level 2 session below takes the second, H-ann,
        // and the level 4 session takes the fourth, T-ann.
        program->user().currentStems = {"M-ann", "H-ann", "B-ann", "T-ann"};
        program->start();
        trigger(program->startForm(), "LEVEL_2");

        // Run: 3 questions at level 2.
        fx->clock.setTime(9, 0, 0);
        fx->prompter.replies = {"3"};
        pushQuestion(fx->random, 2, 55, 37, 0);  // 92 on A
        trigger(program->startForm(), "Run");
        DrillForm* drill = program->drillForm();
        QVERIFY(drill && drill->isVisible());
        // Run closes the start form, but a closed window is deleted later. Running the posted
        // deletions by hand makes the check on the next line hold without a turn of the event
        // loop.
        flushDeletes();
        QCOMPARE(program->startForm(), nullptr);
        QCOMPARE(lastPrompt().text, QString("Please enter the total number of questions that you want to do, from 1 to 50."));
        QCOMPARE(program->session().questionTotal, 3.0);
        QCOMPARE(program->session().historyPath, fx->data.file("H-ann"));
        // Times are kept as a fraction of a day: 9:00 is 32400 / 86400 = 0.375.
        QCOMPARE(program->session().startTime, 9 * 3600 / 86400.0);
        QCOMPARE(child<QLabel>(drill, "Label1")->text(), QString("37"));
        QCOMPARE(child<QLabel>(drill, "Label2")->text(), QString("92"));

        // A right answer uses one more draw, so one is pushed before each right click. The wrong
        // click further down gets none.
        fx->random.push(0.5f);
        QTest::mouseClick(child<forms::Button3D>(drill, "Command3D1"), Qt::LeftButton);
        // Rotation 3 puts 50 on B, so the click on Command3D1 is a wrong answer and the one on
        // Command3D2 corrects it.
        pushQuestion(fx->random, 2, 20, 30, 3);  // 50 on B
        QTest::mouseClick(child<forms::Button3D>(drill, "Command3D5"), Qt::LeftButton);
        QTest::mouseClick(child<forms::Button3D>(drill, "Command3D1"), Qt::LeftButton);
        fx->random.push(0.5f);
        QTest::mouseClick(child<forms::Button3D>(drill, "Command3D2"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(drill, "text1")->text(), QString("50"));
        pushQuestion(fx->random, 2, 11, 11, 0);
        QTest::mouseClick(child<forms::Button3D>(drill, "Command3D5"), Qt::LeftButton);
        QCOMPARE(child<QLabel>(drill, "Label10")->text(), QString("3 OF 3"));
        // The total includes the question now on display. Question 1 scored; question 2 did not,
        // because its right answer came after a wrong one.
        QCOMPARE(child<QLabel>(drill, "Label8")->text(), QString("Scored 1 over 3"));
        // Question 3 is left unanswered. Moving on from the last question ends the session and
        // opens the certificate, and the score stays at 1.
        QTest::mouseClick(child<forms::Button3D>(drill, "Command3D5"), Qt::LeftButton);
        QVERIFY(program->certificateForm());
        QCOMPARE(program->drillForm(), nullptr);
        QCOMPARE(program->session().questionCount, 3.0);
        QCOMPARE(program->session().score, 1.0);
        // The log runs from start-up to the certificate. The first ShowTopThree belongs to
        // start-up and the second to the level menu. WrongAnswerSound appears twice although just
        // one wrong choice was clicked.
        QCOMPARE(program->take(), (QStringList{"LoadUsers", "EnsureTopThree", "ShowTopThree", "ShowTopThree",
                                               "PlayRewardTune", "WrongAnswerSound", "WrongAnswerSound",
                                               "PlayRewardTune", "LoadCertificate"}));
        QCOMPARE(fx->random.overruns, 0);

        // NEXT on the certificate, Yes: back to the start form.
        fx->prompter.answers = {Answer::Yes};
        child<forms::Panel3D>(program->certificateForm(), "Panel3D1")->clicked();
        QCOMPARE(lastPrompt().text, QString("Do you want to run another session?"));
        QCOMPARE(lastPrompt().buttons, Buttons::YesNo);
        QVERIFY(program->startForm());
        QCOMPARE(program->certificateForm(), nullptr);

        // A new session with the sound turned off, then a level change to 4
        // on the drill form.
        fx->prompter.answers = {Answer::No};
        trigger(program->startForm(), "sound");
        QCOMPARE(lastPrompt().text, QString("Do you want to turn the sound on?"));
        QCOMPARE(program->session().soundOn, qint16(0));
        fx->prompter.replies = {"2"};
        // The level is still 2 from the first session, so the draws are again made for two-digit
        // addends.
        pushQuestion(fx->random, 2, 40, 40, 0);
        trigger(program->startForm(), "Run");
        DrillForm* before = program->drillForm();
        QVERIFY(before);
        program->take();
        // Remembers how many prompts were shown so far, so that the slice taken below holds the
        // level change's prompts alone.
        const std::size_t shownBefore = fx->prompter.shown.size();

        fx->clock.setTime(9, 30, 0);
        // The replies are used in the order of the questions: count 5, upper bound 9, lower bound
        // -9. The warning comes before them and takes no reply.
        fx->prompter.replies = {"5", "9", "-9"};
        // Level 4 between -9 and 9: Int(19 r - 9) gives 6 and 4.
        fx->random.push({0.5f, 0.5f, 0.5f, 0.8f, 0.7f, pick(0, 2), pick(0, 2), pick(0, 2), pick(0, 2), pick(0, 4)});
        trigger(before, "LEVEL_4");
        const std::vector<Prompt> prompts(fx->prompter.shown.begin() + shownBefore, fx->prompter.shown.end());
        // One warning and three questions. The second prompt, for the count, is the same one Run
        // shows and is not compared again.
        QCOMPARE(prompts.size(), std::size_t(4));
        QCOMPARE(prompts[0].text, QString("WARNING !\n\nAll your previous work for level 2 will not be recorded for "
                                          "the final score and the elapse time will be reseted."));
        QCOMPARE(prompts[0].icon, Icon::Critical);
        QCOMPARE(prompts[0].buttons, Buttons::Ok);
        QCOMPARE(prompts[0].title, QString("ZEFRO #1"));
        QCOMPARE(prompts[2].text, QString("Please enter the upper bound number, from -999 to 999."));
        QCOMPARE(prompts[3].text,
                 QString("Please enter the lower bound number, from -999 to 999 and must be smaller than 9."));
        DrillForm* after = program->drillForm();
        QVERIFY(after && after != before);
        QVERIFY(after->isVisible());
        QCOMPARE(program->startForm(), nullptr);
        QCOMPARE(program->session().level, qint16(4));
        // The sound was turned off before this session, yet it is on now. The level change goes
        // through an opening of the start form, which sets it, and the start-up calls in the log
        // below confirm that path.
        QCOMPARE(program->session().soundOn, qint16(1));
        QCOMPARE(program->session().historyPath, fx->data.file("T-ann"));
        QCOMPARE(program->session().startTime, (9 * 3600 + 30 * 60) / 86400.0);
        QCOMPARE(program->session().lowerBound, qint16(-9));
        QCOMPARE(program->take(), (QStringList{"LoadUsers", "EnsureTopThree", "ShowTopThree"}));
        QCOMPARE(child<QLabel>(after, "Label10")->text(), QString("1 OF 5"));
        // A level change starts the score afresh, and the 1 is the question now on display.
        QCOMPARE(child<QLabel>(after, "Label8")->text(), QString("Scored 0 over 1"));
        // The range from -9 to 9 has 19 values. The draw 0.8 gives Int(15.2 - 9) = 6 and 0.7 gives
        // Int(13.3 - 9) = 4.
        QCOMPARE(child<QLabel>(after, "Label7")->text(), QString("6"));
        QCOMPARE(child<QLabel>(after, "Label1")->text(), QString("4"));
        QCOMPARE(fx->random.overruns, 0);

        // Quit, No: nothing changes.
        fx->prompter.answers = {Answer::No};
        trigger(after, "exit");
        QCOMPARE(lastPrompt().text, QString("Are sure that you want to QUIT?"));
        QCOMPARE(lastPrompt().icon, Icon::None);
        QCOMPARE(program->drillForm(), after);
        QCOMPARE(child<QLabel>(after, "Label7")->text(), QString("6"));
        QCOMPARE(ended.count(), 0);

        // Quit, Yes: everything goes at once.
        fx->prompter.answers = {Answer::Yes};
        trigger(after, "exit");
        QVERIFY(program->hasEnded());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(program->drillForm(), nullptr);
        QCOMPARE(program->backdrop(), nullptr);
        // Once the program has ended, opening a form gives null instead of a new window, so
        // callers must be ready for that.
        QCOMPARE(program->openStartForm(), nullptr);
        // The windows are closed at once but deleted later, so the posted deletions must run
        // before the application can be seen to have no top-level widget left.
        flushDeletes();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void quitFromTheStartForm()
    {
        program->start();
        fx->prompter.answers = {Answer::No};
        trigger(program->startForm(), "exit");
        QVERIFY(!program->hasEnded());
        QVERIFY(program->startForm());
        fx->prompter.answers = {Answer::Yes};
        trigger(program->startForm(), "exit");
        QVERIFY(program->hasEnded());
        QCOMPARE(program->startForm(), nullptr);
    }

    void certificateNextNoEndsTheProgram()
    {
        // The certificate can be opened without start(), so neither a start form nor a finished
        // session is needed here.
        CertificateForm* cert = program->openCertificateForm();
        fx->prompter.answers = {Answer::No};
        cert->Panel3D1->clicked();
        QVERIFY(program->hasEnded());
    }

    void certificateKeysAndPrint()
    {
        CertificateForm* cert = program->openCertificateForm();
        // Drops the LoadCertificate noted by the opening, leaving the log to the click and the
        // key.
        program->take();
        QTest::mouseClick(child<forms::Panel3D>(cert, "Panel3D3"), Qt::LeftButton);
        pressKey(cert, Qt::Key_F2);
        QCOMPARE(program->take(), (QStringList{"PrintCertificate", "NamedPrint"}));
    }

    void aboutBox()
    {
        program->start();
        trigger(program->startForm(), "about");
        AboutBox* about = program->aboutBox();
        QVERIFY(about && about->isVisible());
        QCOMPARE(child<QLabel>(about, "Lbl_VezuVoder")->text(), QString("ZEFRO #1"));
        QCOMPARE(child<QLabel>(about, "Lbl_Version")->text(), QString("Version 3.20"));
        QVERIFY(child<QLabel>(about, "Lbl_InfoValues")->text().endsWith(
            QDir(fx->data.folder.dataRoot()).absolutePath()));
        QVERIFY(!child<QLabel>(about, "Lbl_Info")->text().isEmpty());
        // A second request returns the same box, so at most one is open at a time.
        trigger(program->startForm(), "about");
        QCOMPARE(program->aboutBox(), about);

        // Run closes the start form, not the about box.
        run("1");
        QCOMPARE(program->aboutBox(), about);
        QTest::mouseClick(child<QPushButton>(about, "Cmd_OK"), Qt::LeftButton);
        // The pointer is cleared as soon as OK is handled, with no turn of the event loop needed.
        QCOMPARE(program->aboutBox(), nullptr);
    }

    // Enter and Esc close the about box as OK does, whatever has the focus.
    void aboutBoxClosesWithEnterAndEsc_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void aboutBoxClosesWithEnterAndEsc()
    {
        QFETCH(int, key);
        program->start();
        trigger(program->startForm(), "about");
        AboutBox* about = program->aboutBox();
        QVERIFY(about);
        about->activateWindow();
        // Wait until the box is active, because window shortcuts do not work in an inactive
        // window.
        QVERIFY(QTest::qWaitForWindowActive(about));
        // The key goes to a plain label, so the box itself has to act on it wherever the key
        // arrives.
        QTest::keyClick(child<QLabel>(about, "Lbl_Info"), Qt::Key(key));
        QCOMPARE(program->aboutBox(), nullptr);
        QVERIFY(program->startForm()); // nothing else closed
    }

    void graphForm()
    {
        program->start();
        program->take();
        trigger(program->startForm(), "Graph");
        GraphForm* graph = program->graphForm();
        QVERIFY(graph && graph->isVisible());
        QVERIFY(program->startForm());
        trigger(program->startForm(), "Graph");
        QCOMPARE(program->graphForm(), graph);
        QCOMPARE(program->take(), QStringList{"BuildProgressGraph"});  // not rebuilt when open
        QTest::mouseClick(child<QPushButton>(graph, "Command2"), Qt::LeftButton);
        QCOMPARE(program->take(), QStringList{"PrintGraph"});

        pressKey(graph, Qt::Key_Escape);  // presses END
        QCOMPARE(program->graphForm(), nullptr);
        QVERIFY(program->startForm());

        // Its own close box closes it too, without ending anything.
        trigger(program->startForm(), "Graph");
        // close() returns true only if the form accepts the close, so this also shows that the
        // form does not refuse it.
        QVERIFY(program->graphForm()->close());
        QCOMPARE(program->graphForm(), nullptr);
        QVERIFY(!program->hasEnded());
        trigger(program->startForm(), "Graph");
        // Two openings since the last take, two builds: a closed graph is built again, while one
        // still open is just kept.
        QCOMPARE(program->take(), (QStringList{"BuildProgressGraph", "BuildProgressGraph"}));
    }

    void helpEntryPoints()
    {
        program->text().helpFilePath = "c:\\zef1\\zef1.HLP";
        program->start();
        StartForm* start = program->startForm();
        trigger(start, "CONTENTS_1");
        // The dialog keeps the path as it was set. The mapping to a local file happens later, on
        // the way to the help viewer, as the requests below show.
        QCOMPARE(start->CommonDialog1.helpFile, program->text().helpFilePath);
        QCOMPARE(start->CommonDialog1.helpCommand, 257);
        QCOMPARE(start->CommonDialog1.helpKey, QString("contents"));
        pressKey(child<QListWidget>(start, "List1"), Qt::Key_F1);
        trigger(start, "Graph");
        pressKey(program->graphForm(), Qt::Key_F1);
        QCOMPARE(program->graphForm()->CMDialog2.helpFile, QString("c:\\zef1\\zef1.HLP"));
        DrillForm* drill = run("2");
        pressKey(child<QLineEdit>(drill, "text1"), Qt::Key_F1);
        QCOMPARE(drill->CommonDialog1.helpFile, QString("c:\\zef1\\zef1.HLP"));
        trigger(drill, "mContents");
        // Opening the certificate closes the drill form, so the drill pointer must not be used
        // after this line.
        CertificateForm* cert = program->openCertificateForm();
        pressKey(cert, Qt::Key_F1);
        QCOMPARE(cert->CMDialog1.helpCommand, 257);

        const QString local = fx->data.folder.map("c:\\zef1\\zef1.HLP");
        QVERIFY(!local.isEmpty());
        // Three requests come from F1 or the menu on the start and graph forms, two from the drill
        // form and one from the certificate.
        QCOMPARE(fx->help.requests.size(), std::size_t(6));
        for (const auto& [file, keyword] : fx->help.requests) {
            QCOMPARE(file, local);
            QCOMPARE(keyword, QString("contents"));
        }

        // The Contents items may name the shipped document by its own path.
        program->text().helpFilePath = ":/help/zef1.html";
        // The start form was closed by the run above, so it usually has to be opened again here.
        // The resource path then reaches the viewer unmapped.
        trigger(program->startForm() ? program->startForm() : program->openStartForm(), "CONTENTS_1");
        QCOMPARE(fx->help.requests.back().first, QString(":/help/zef1.html"));
    }

    void drillKeysAndSoundMenu()
    {
        program->start();
        DrillForm* drill = run("4");
        program->take();
        // The key is sent to a button inside the form, and the form's own shortcut still picks it
        // up.
        pressKey(child<forms::Button3D>(drill, "Command3D2"), Qt::Key_F12);
        QCOMPARE(program->take(), QStringList{"PrintCurrentForm Form1"});
        // Answers are used in order: No for the first question turns the sound off, Yes for the
        // second turns it on.
        fx->prompter.answers = {Answer::No, Answer::Yes};
        trigger(drill, "sound");
        QCOMPARE(program->session().soundOn, qint16(0));
        trigger(drill, "sound");
        QCOMPARE(program->session().soundOn, qint16(1));
        QCOMPARE(lastPrompt().title, QString("ZEFRO #1"));
        QCOMPARE(lastPrompt().icon, Icon::None);
    }

    // The session clock starts once the set-up prompts are answered: the
    // time a pupil spends typing the count and the bounds (and reading the
    // level change's warning) is not the session's.
    void setUpPromptsDoNotCountInTheSessionTime_data()
    {
        QTest::addColumn<bool>("fromDrill");
        QTest::newRow("Run") << false;
        QTest::newRow("level change on the drill form") << true;
    }
    void setUpPromptsDoNotCountInTheSessionTime()
    {
        QFETCH(bool, fromDrill);
        program->start();
        // The drill row starts at level 1 because run() scripts level 1 draws and no bounds. The
        // other row selects level 4 now, so its Run asks for the bounds.
        trigger(program->startForm(), fromDrill ? "LEVEL_1" : "LEVEL_4");
        if (fromDrill)
            run("3");
        // Set after the first session has begun, so the start time compared below can only come
        // from the second.
        fx->clock.setTime(9, 0, 0);
        int waited = 0;
        // Each prompt takes 25 seconds on the fake clock. The hooks are installed after run(), so
        // the first session's prompt adds nothing to the total.
        auto typing = [this, &waited](const Prompt&) {
            fx->clock.advance(25);
            waited += 25;
        };
        fx->prompter.onMessage = typing;
        fx->prompter.onInput = typing;
        fx->prompter.replies = {"5", "9", "-9"};
        // Level 4 between -9 and 9: 6 and 4, the sum 10 on A.
        fx->random.push({0.5f, 0.5f, 0.5f, 0.8f, 0.7f, pick(0, 2), pick(0, 2), pick(0, 2), pick(0, 2), pick(0, 4)});
        // The cast gives both branches one pointer type, since the two forms are different
        // classes.
        trigger(fromDrill ? static_cast<QObject*>(program->drillForm()) : program->startForm(),
                fromDrill ? "LEVEL_4" : "Run");
        // The level change shows a warning, the count and two bounds, 100 seconds in all. Run has
        // no warning and takes 75.
        QCOMPARE(waited, fromDrill ? 4 * 25 : 3 * 25);
        QCOMPARE(fx->prompter.replies.size(), std::size_t(0));
        // For Run this is (32400 + 75) / 86400. A clock read before the last prompt was answered
        // would give a smaller value.
        QCOMPARE(program->session().startTime, (9 * 3600 + waited) / 86400.0);
        DrillForm* drill = program->drillForm();
        QVERIFY(drill);
        // The caption is brought up to date by the click, so each reading needs a click of its
        // own.
        QTest::mouseClick(child<forms::Button3D>(drill, "TIM"), Qt::LeftButton);
        QCOMPARE(child<forms::Button3D>(drill, "TIM")->caption(), QString("00:00:00"));
        fx->clock.advance(7);
        QTest::mouseClick(child<forms::Button3D>(drill, "TIM"), Qt::LeftButton);
        QCOMPARE(child<forms::Button3D>(drill, "TIM")->caption(), QString("00:00:07"));
        QCOMPARE(fx->random.overruns, 0);
    }

    void runAtLevelFourAsksTheBoundsOnce()
    {
        program->start();
        trigger(program->startForm(), "LEVEL_4");
        fx->prompter.replies = {"1", "5", "1"};
        fx->random.push({0.5f, 0.5f, 0.5f, 0.9f, 0.9f, 0, 0, 0, 0, 0});
        trigger(program->startForm(), "Run");
        // Count, upper bound and lower bound, which are the replies 1, 5 and 1.
        QCOMPARE(fx->prompter.shown.size(), std::size_t(3));
        fx->prompter.answers = {Answer::Yes};
        // With a total of one question, moving on ends the session straight away. The Yes queued
        // above is for the question asked on the next line, which brings the start form back.
        child<forms::Button3D>(program->drillForm(), "Command3D5")->click();
        program->askAnotherSession();
        // Only a count is queued this time. The bounds stay in the session, and the total of five
        // prompts shows that they were not asked for again.
        fx->prompter.replies = {"1"};
        fx->random.push({0.5f, 0.5f, 0.5f, 0.9f, 0.9f, 0, 0, 0, 0, 0});
        trigger(program->startForm(), "Run");
        QCOMPARE(fx->prompter.shown.size(), std::size_t(5));  // count only, after "another session?"
        QCOMPARE(program->session().upperBound, qint16(5));
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
