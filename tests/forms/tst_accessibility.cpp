// What a screen reader gets of each window (roles, names, values, in
// reading order), what it is told when feedback appears, and the keyboard:
// every control that acts can be reached and pressed, with a ring round it.
#include "TestProgram.h"
#include "forms/AboutBox.h"
#include "forms/Accessibility.h"
#include "forms/Backdrop.h"
#include "forms/CertificateForm.h"
#include "forms/DrillForm.h"
#include "forms/GraphForm.h"
#include "forms/StartForm.h"
#include "platform/qt/QtHelpViewer.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QListWidget>
#include <QMetaEnum>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace zefro;
using namespace zefro::test;
using forms::Button3D;
using forms::Panel3D;

namespace {

QAccessibleInterface* iface(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

QString roleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// "Role name" or "Role name = value", as a screen reader would say it.
QString said(QAccessibleInterface* i)
{
    QString out = roleName(i->role()) + ' ' + i->text(QAccessible::Name);
    const QString value = i->text(QAccessible::Value);
    if (!value.isEmpty() && value != i->text(QAccessible::Name))
        out += " = " + value;
    return out;
}

// Everything shown under I, depth first in the reading order; what is not
// on the screen is skipped, as a screen reader skips it.
void readOut(QAccessibleInterface* i, QStringList& out)
{
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface* c = i->child(k);
        if (!c || c->state().invisible)
            continue;
        QCOMPARE(c->parent()->object(), i->object());
        QCOMPARE(i->indexOfChild(c), k);
        out << said(c);
        readOut(c, out);
    }
}
QStringList readOut(forms::Form* form)
{
    QStringList out;
    readOut(iface(form->client()), out);
    return out;
}

// The events a screen reader would be sent, as "Type object: name".
QStringList events;
void record(QAccessibleEvent* e)
{
    const QString type = QString::fromLatin1(QMetaEnum::fromType<QAccessible::Event>().valueToKey(e->type()));
    QAccessibleInterface* i = e->accessibleInterface();
    QString line = type + ' ' + (e->object() ? e->object()->objectName() : QString());
    if (i && (e->type() == QAccessible::NameChanged || e->type() == QAccessible::DescriptionChanged))
        line += ": " + i->text(e->type() == QAccessible::NameChanged ? QAccessible::Name : QAccessible::Description);
    events << line;
}
QStringList eventsOf(const QStringList& types)
{
    QStringList out;
    for (const QString& e : events)
        if (types.contains(e.section(' ', 0, 0)))
            out << e;
    return out;
}

// The ring round W: two pixels of black along its edge, then two of white,
// at the middle of each side, in an image of its window.
bool ringRound(QWidget* w)
{
    const QImage shot = w->window()->grab().toImage();
    if (qEnvironmentVariableIsSet("RING_SHOTS"))
        shot.save(qEnvironmentVariable("RING_SHOTS") + "/" + w->objectName() + ".png");
    const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    const QPoint mid = r.center();
    for (int i = 0; i < 4; ++i) {
        const QColor want = i < 2 ? QColor(Qt::black) : QColor(Qt::white);
        const QPoint at[4] = {{mid.x(), r.top() + i}, {mid.x(), r.bottom() - i}, {r.left() + i, mid.y()},
                              {r.right() - i, mid.y()}};
        for (QPoint p : at)
            if (shot.pixelColor(p) != want)
                return false;
    }
    return true;
}

void activate(QWidget* window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void focusByKeyboard(QWidget* w)
{
    activate(w->window());
    w->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w->hasFocus());
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> fx;
    std::unique_ptr<RecordingProgram> program;

    // A drill form posing 3 + 4 at level 1 (7 on A, 8 on B, 6 on C, 5 on D),
    // question 1 of 20, sound off.
    DrillForm* openDrill()
    {
        program->session().level = 1;
        program->session().questionTotal = 20;
        program->session().soundOn = 0;
        pushQuestion(fx->random, 1, 4, 3, 0);
        DrillForm* form = program->openDrillForm();
        program->take();
        return form;
    }

private slots:
    void initTestCase()
    {
        forms::installFontSubstitutions();
        forms::installAccessibility();
        forms::installFocusRing();
        // Qt's bridge goes live once it has found the accessibility bus;
        // from then on its events come here instead.
        QTRY_VERIFY2(QAccessible::isActive(), qPrintable(QGuiApplication::platformName()));
        QAccessible::installUpdateHandler(record);
    }
    void init()
    {
        fx = std::make_unique<FakePlatform>();
        program = std::make_unique<RecordingProgram>(fx->platform());
        events.clear();
    }
    void cleanup()
    {
        program.reset();
        fx.reset();
        flushDeletes();
    }

    void everyWindowIsAWindowWithItsCaption()
    {
        StartForm* start = program->openStartForm();
        QCOMPARE(said(iface(start)), QString("Window ZEFRO #1"));
        QCOMPARE(said(iface(openDrill())), QString("Window ZEFRO #1"));
        QCOMPARE(said(iface(program->openCertificateForm())), QString("Window ZEFRO #1"));
        AboutBox* about = program->openAboutBox();
        QCOMPARE(said(iface(about)), QString("Window About"));
        HelpWindow help("ZEFRO #1");
        help.setWindowTitle("ZEFRO #1 Help");
        QCOMPARE(said(iface(&help)), QString("Window ZEFRO #1 Help"));
        QCOMPARE(iface(help.topicList())->text(QAccessible::Name), QString("Topics"));
        QCOMPARE(iface(help.browser())->text(QAccessible::Name), QString("Help topic"));
        // The backdrop is a window too, named after the program, not an
        // unnamed filler; its title stays empty for window lists.
        QVERIFY(program->backdrop());
        QCOMPARE(said(iface(program->backdrop())), QString("Window ZEFRO #1"));
        QVERIFY(program->backdrop()->windowTitle().isEmpty());
        // The focus ring is no object of its own.
        focusByKeyboard(about->Cmd_OK);
        QStringList out = readOut(about);
        QCOMPARE(out, (QStringList{"StaticText ZEFRO #1", "StaticText Version 3.20",
                                   "StaticText " + about->Lbl_Rararoraz->text(),
                                   "StaticText " + about->Lbl_Info->text(),
                                   "StaticText " + about->Lbl_InfoValues->text(), "Button OK"}));
    }

    void drillFormReadsTheSumThenEachChoice()
    {
        DrillForm* f = openDrill();
        QCOMPARE(readOut(f), (QStringList{"StaticText 3 plus 4", "EditableText answer = ?", "Button A, 7",
                                          "Button B, 8", "Button C, 6", "Button D, 5", "StaticText 1 OF 20",
                                          "StaticText Scored 0 over 1", "Button TIME", "Button NEXT QUESTION"}));
        // Pressed through the screen reader, as by a click.
        QAccessibleInterface* c = iface(f->Command3D3);
        QVERIFY(c->actionInterface());
        c->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(f->Picture5->isVisible());
    }

    // After a click the pupil hears the outcome, and the sum once it shows,
    // from the button that has the focus; the focus does not move.
    void feedbackIsToldWithoutMovingTheFocus()
    {
        DrillForm* f = openDrill();
        focusByKeyboard(f->Command3D2);
        events.clear();
        QTest::keyClick(f->Command3D2, Qt::Key_Space);  // B, 8: wrong
        QVERIFY(f->Command3D2->hasFocus());
        const QStringList told = eventsOf({"ObjectShow", "NameChanged", "DescriptionChanged", "Focus"});
        // The outcome is announced as well: the name change of the focused
        // button does not reach Orca in a form it can speak.
        QCOMPARE(told, (QStringList{"NameChanged Picture4: wrong", "ObjectShow Picture4",
                                    "NameChanged Command3D2: B, 8, wrong", "NameChanged announcer: wrong",
                                    "ObjectShow announcer"}));

        events.clear();
        fx->random.push(0.5f);  // the right box's colour
        QTest::keyClick(f->Command3D2, Qt::Key_Up);  // to A, 7: right
        QVERIFY(f->Command3D1->hasFocus());
        events.clear();
        QTest::keyClick(f->Command3D1, Qt::Key_Space);
        QCOMPARE(eventsOf({"ObjectShow", "NameChanged", "DescriptionChanged", "Focus"}),
                 (QStringList{"NameChanged Picture3: right", "ObjectShow Picture3",
                              "NameChanged Command3D1: A, 7, right",
                              "DescriptionChanged Command3D1: 3 plus 4 is 7",
                              "NameChanged announcer: right, 3 plus 4 is 7", "ObjectShow announcer"}));
        QVERIFY(f->Command3D1->hasFocus());
        QCOMPARE(readOut(f), (QStringList{"StaticText 3 plus 4", "EditableText answer = 7", "Button A, 7, right",
                                          "Graphic right", "Button B, 8, wrong", "Graphic wrong", "Button C, 6",
                                          "Button D, 5", "StaticText 1 OF 20", "StaticText Scored 0 over 1",
                                          "Button TIME", "Button NEXT QUESTION"}));

        // The next question reads afresh.
        pushQuestion(fx->random, 1, 2, 5, 1);
        f->Command3D5->click();
        QCOMPARE(readOut(f).mid(0, 6), (QStringList{"StaticText 5 plus 2", "EditableText answer = ?", "Button A, 8",
                                                    "Button B, 6", "Button C, 5", "Button D, 7"}));
        QCOMPARE(iface(f->Command3D1)->text(QAccessible::Description), QString());
    }

    // The clock ticks on the screen without a word to the screen reader,
    // which reads the time when asked; the keyboard passes it by, a
    // press through the reader still shows the time at once.
    void theClockIsReadOnRequestNotAtEveryTick()
    {
        program->session().startTime = fx->clock.timeOfDay();
        DrillForm* f = openDrill();
        QAccessibleInterface* clock = iface(f->TIM);
        QCOMPARE(said(clock), QString("Button TIME"));
        events.clear();
        for (int tick = 1; tick <= 3; ++tick) {
            fx->clock.advance(1);
            f->onTimer1();
        }
        QCOMPARE(f->TIM->caption(), QString("00:00:03"));
        QCOMPARE(eventsOf({"NameChanged", "DescriptionChanged", "ValueChanged", "Alert"}), QStringList());
        QCOMPARE(said(clock), QString("Button 00:00:03"));
        fx->clock.advance(5);
        QVERIFY(clock->actionInterface());
        clock->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(said(clock), QString("Button 00:00:08"));
        QVERIFY(!clock->state().focusable);
        // Tab from the score line's neighbours never lands on it.
        focusByKeyboard(f->Command3D5);
        QSet<QWidget*> reached;
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        QVERIFY(reached.contains(f->Command3D1));
        QVERIFY(!reached.contains(f->TIM));
    }

    void certificateReadsEveryPanelAndHasTwoButtons()
    {
        CertificateForm* cert = program->openCertificateForm();
        program->take();
        cert->Panel3D9->setCaption("YOU MADE 70%, YOUR GRADE IS:");
        QVERIFY(eventsOf({"NameChanged"}).contains("NameChanged Panel3D9: YOU MADE 70%, YOUR GRADE IS:"));
        cert->Panel3D2->setCaption("C");
        QCOMPARE(readOut(cert), (QStringList{"StaticText P5", "StaticText P4", "StaticText P8", "StaticText P6",
                                             "StaticText YOUR NAME WILL BE HERE",
                                             "StaticText YOU MADE 70%, YOUR GRADE IS:", "StaticText C",
                                             "Button PRINT", "Button NEXT"}));
        QAccessibleInterface* print = iface(cert->Panel3D3);
        QVERIFY(print->state().focusable);
        QVERIFY(!iface(cert->Panel3D5)->state().focusable);
        print->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(program->take(), QStringList{"PrintCertificate"});
    }

    void startFormNamesThePictureTheListAndThePupil()
    {
        StartForm* start = program->openStartForm();
        start->setTopThree("TOP THREE USERS LEVEL #1", {"Ann, 90%", "Bob, 80%", "Cy, 70%"});
        start->setEntries({"Ann", "Bob"});
        start->setNameBar("Bob", paletteColour(1), paletteColour(14));
        QCOMPARE(readOut(start), (QStringList{"Graphic Welcome to ZEFRO #1", "StaticText TOP THREE USERS LEVEL #1",
                                              "StaticText Ann, 90%", "StaticText Bob, 80%", "StaticText Cy, 70%",
                                              "List Pupils", "ListItem Ann", "ListItem Bob",
                                              "Button Current pupil: Bob"}));
        QAccessibleInterface* bar = iface(start->Label1);
        QCOMPARE(bar->text(QAccessible::Description), QString("Press to show the list of pupils"));
        program->take();
        bar->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(program->take(), QStringList{"ShowUsersList"});
    }

    void graphIsAChartNamedByItsTitleAndSummary()
    {
        Program real(fx->platform());
        real.session().level = 1;
        real.user() = CurrentUser{"Ann", {"M1", "H1", "B1", "T1"}};
        GraphForm* graph = real.openGraphForm();
        QAccessibleInterface* chart = iface(graph->Graph1);
        QCOMPARE(chart->role(), QAccessible::Chart);
        QVERIFY(chart->text(QAccessible::Name).startsWith("Ann  The period from "));
        QCOMPARE(chart->text(QAccessible::Name), graph->Graph1->graphTitle());
        QCOMPARE(chart->text(QAccessible::Description),
                 QString("Yor highest score is 0 % with an average time of .00 second(s). LEVEL 1"));
        QCOMPARE(chart->childCount(), 0);
        QStringList out = readOut(graph);
        QCOMPARE(out, (QStringList{"Chart " + graph->Graph1->graphTitle(), "Button END", "Button PRINT"}));
    }

    // ---- The keyboard

    void certificateButtonsTakeTheFocusAndKeys()
    {
        CertificateForm* cert = program->openCertificateForm();
        program->take();
        activate(cert);
        QTRY_VERIFY(cert->Panel3D1->hasFocus());  // NEXT first
        QVERIFY(ringRound(cert->Panel3D1));
        QTest::keyClick(cert, Qt::Key_Tab);
        QVERIFY(cert->Panel3D3->hasFocus());
        QVERIFY(ringRound(cert->Panel3D3));
        QVERIFY(!ringRound(cert->Panel3D1));
        QTest::keyClick(cert->Panel3D3, Qt::Key_Return);
        QTest::keyClick(cert->Panel3D3, Qt::Key_Space);
        QCOMPARE(program->take(), (QStringList{"PrintCertificate", "PrintCertificate"}));
        // Space clicks on its way up, as on a push button.
        QTest::keyPress(cert->Panel3D3, Qt::Key_Space);
        QCOMPARE(program->take(), QStringList{});
        QTest::keyRelease(cert->Panel3D3, Qt::Key_Space);
        QCOMPARE(program->take(), QStringList{"PrintCertificate"});
        QTest::keyClick(cert, Qt::Key_Tab);
        QVERIFY(cert->Panel3D1->hasFocus());
        // Printing hides the two buttons, and the ring goes with them.
        cert->Panel3D3->hide();
        cert->Panel3D1->hide();
        QVERIFY(!ringRound(cert->Panel3D1));
        cert->Panel3D3->show();
        cert->Panel3D1->show();
        cert->Panel3D1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(ringRound(cert->Panel3D1));
        fx->prompter.answers = {Answer::No};
        QTest::keyClick(cert->Panel3D1, Qt::Key_Space);
        QCOMPARE(fx->prompter.texts(), QStringList{"Do you want to run another session?"});
        QVERIFY(program->hasEnded());
    }

    void usersListAndNameBarAnswerEnterAndSpace()
    {
        StartForm* start = program->openStartForm();
        start->setEntries({"Ann", "Bob", "Cy"});
        program->take();
        activate(start);
        QTRY_VERIFY(start->List1->hasFocus());  // the list first, above the name bar
        QVERIFY(ringRound(start->List1));
        QTest::keyClick(start->List1, Qt::Key_Down);
        QCOMPARE(start->highlightedText(), QString("Bob"));
        program->take();  // every key goes to the delete handler too, which ignores all but Delete
        QTest::keyClick(start->List1, Qt::Key_Return);
        QTest::keyClick(start->List1, Qt::Key_Space);
        QTest::keyClick(start->List1, Qt::Key_Delete);
        auto keyed = [](Qt::Key k) { return QStringLiteral("DeleteUser %1").arg(int(k)); };
        QCOMPARE(program->take(), (QStringList{keyed(Qt::Key_Return), "SelectUser", keyed(Qt::Key_Space), "SelectUser",
                                               keyed(Qt::Key_Delete)}));
        // An entry with only the focus frame is highlighted first, as a click would.
        start->List1->clearSelection();
        QTest::keyClick(start->List1, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(start->highlightedText(), QString("Bob"));
        QCOMPARE(program->take(), (QStringList{keyed(Qt::Key_Enter), "SelectUser"}));

        QTest::keyClick(start->List1, Qt::Key_Tab);
        QVERIFY(start->Label1->hasFocus());
        QVERIFY(ringRound(start->Label1));
        program->take();
        QTest::keyClick(start->Label1, Qt::Key_Return);
        QTest::keyClick(start->Label1, Qt::Key_Space);
        QTest::keyClick(start->Label1, Qt::Key_A);
        QTest::mouseDClick(start->Label1, Qt::LeftButton);
        QCOMPARE(program->take(), (QStringList{"ShowUsersList", "ShowUsersList", "ShowUsersList"}));
    }

    // The ring on every control that takes the focus, and on every colour
    // the name bar can take.
    void everyFocusedControlHasTheRing()
    {
        DrillForm* f = openDrill();
        for (QWidget* w :
             std::initializer_list<QWidget*>{f->Command3D1, f->Command3D4, f->Command3D5, f->text1}) {
            focusByKeyboard(w);
            QVERIFY2(ringRound(w), qPrintable(w->objectName()));
        }
        // The feedback box lies over the button; the ring stays in sight.
        fx->random.push(0.5f);
        f->Command3D1->click();
        QVERIFY(f->Picture3->isVisible());
        focusByKeyboard(f->Command3D1);
        QVERIFY(ringRound(f->Command3D1));

        StartForm* start = program->openStartForm();
        for (int b = 0; b < 15; ++b) {
            if (b == 13)
                continue;
            const int t = b == 0 ? 15 : 0;
            start->setNameBar("Ann", paletteColour(b), paletteColour(t));
            focusByKeyboard(start->Label1);
            QVERIFY2(ringRound(start->Label1), qPrintable(QString::number(b)));
            focusByKeyboard(start->List1);
            QVERIFY(!ringRound(start->Label1));
        }

        GraphForm* graph = program->openGraphForm();
        for (QWidget* w : std::initializer_list<QWidget*>{graph->Command1, graph->Command2}) {
            focusByKeyboard(w);
            QVERIFY2(ringRound(w), qPrintable(w->objectName()));
        }
        // Tab goes between END and PRINT only: the chart is read, not used.
        QTest::keyClick(graph->Command2, Qt::Key_Tab);
        QVERIFY(graph->Command1->hasFocus());
        QTest::keyClick(graph->Command1, Qt::Key_Tab);
        QVERIFY(graph->Command2->hasFocus());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
