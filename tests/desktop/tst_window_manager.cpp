// The program under openbox, a window manager that ignores the Motif hints:
// it draws minimize and close on the fixed forms, and lists every window in
// its Alt+Tab and client lists. No sequence of its actions may leave the
// pupil with only the blank backdrop.
#include "DesktopRig.h"
#include "forms/AboutBox.h"
#include "forms/Backdrop.h"
#include "forms/CertificateForm.h"
#include "forms/DrillForm.h"
#include "forms/StartForm.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputDialog>

using namespace zefro;
using namespace zefro::test;

namespace {

// Asks the xprop tool for one property of the window by its X id and returns the raw text, so a
// test sees what the X server holds and not Qt's own record. If the tool fails to start or prints
// nothing, the text is empty and every contains() check on it is false.
QString xprop(QWidget* w, const char* property)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()), QString::fromLatin1(property)});
    p.waitForFinished(5000);
    return QString::fromLatin1(p.readAllStandardOutput());
}

// Shown by the window manager and the active window.
bool inFront(QWidget* w)
{
    // Null comes first because the form getters are passed in unchecked. Qt's own flags follow, so
    // xprop runs only for a window Qt takes as shown; WM_STATE then gives the window manager's
    // word, Normal as against Iconic.
    return w && w->isVisible() && !w->isMinimized() && xprop(w, "WM_STATE").contains(QLatin1String("Normal")) &&
           QApplication::activeWindow() == w;
}

} // namespace

// One test reads the backdrop's window state hints; the other drives a whole session as a script
// of steps, each pairing a condition to reach with the action that disturbs it next.
class TestWindowManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the whole class, so no test calls xprop or xdo on another
        // platform.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with a window manager (tests/tools/with-openbox.sh)");
        forms::installFontSubstitutions();
    }

    void theBackdropStaysOffTaskBarsAndPagers()
    {
        LiveProgram live;
        live.program.start();
        Backdrop* backdrop = live.program.backdrop();
        // The state is read only once the window is exposed, as the window manager may not have
        // set it before.
        QVERIFY(QTest::qWaitForWindowExposed(backdrop));
        const QString state = xprop(backdrop, "_NET_WM_STATE");
        QVERIFY2(state.contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")), qPrintable(state));
        QVERIFY2(state.contains(QLatin1String("_NET_WM_STATE_SKIP_PAGER")), qPrintable(state));
        QVERIFY2(state.contains(QLatin1String("_NET_WM_STATE_BELOW")), qPrintable(state));
        live.program.endProgram();
    }

    // Each fixed form minimized through the window manager comes back in
    // front; a click on the backdrop and a refused close (Alt+F4) leave the
    // form in front too.
    void noWindowManagerActionLeavesOnlyTheBackdrop()
    {
        LiveProgram live;
        Program& p = live.program;
        Script s;
        QElapsedTimer since;
        // Takes a getter, not a pointer, because most of the forms do not exist yet when the steps
        // are listed; it is called when the action runs.
        const auto minimize = [&since](std::function<QWidget*()> form) {
            return [&since, form] {
                xdo({"windowminimize", QString::number(form()->winId())});
                since.start();
            };
        };
        // Without this pause a condition could hold at once, before the window manager had acted,
        // and the step would prove nothing.
        const auto settled = [&since] { return since.isValid() && since.elapsed() > 700; };
        p.start();
        s.when("the start form", [&] { return inFront(p.startForm()); }, minimize([&] { return p.startForm(); }));
        s.when("the start form back", [&] { return settled() && inFront(p.startForm()); }, [&] {
            xdo({"mousemove", "3", "3", "click", "1"});
            since.start();
        });
        s.when("the start form after a click on the backdrop", [&] { return settled() && inFront(p.startForm()); },
               [&] {
                   xdo({"key", "--clearmodifiers", "alt+F4"});
                   since.start();
               });
        s.when("the start form after Alt+F4", [&] { return settled() && inFront(p.startForm()); },
               minimize([&] { return p.backdrop(); }));
        // The backdrop itself was minimized here, so both must recover: the backdrop mapped again
        // and the start form still active.
        s.when("the backdrop back", [&] {
            return settled() && xprop(p.backdrop(), "WM_STATE").contains(QLatin1String("Normal")) &&
                   inFront(p.startForm());
        }, [&] { p.openAboutBox(); });
        s.when("the about box", [&] { return inFront(p.aboutBox()); }, minimize([&] { return p.aboutBox(); }));
        s.when("the about box back", [&] { return settled() && inFront(p.aboutBox()); }, [&] {
            p.aboutBox()->Cmd_OK->click();
            xdo({"key", "--clearmodifiers", "alt+r"});
        });
        // Answering 1 makes a session of one question, so the single right answer given in the
        // drill step leads straight to the certificate.
        s.when("the count prompt", [] { return modalPrompt<QInputDialog>(QStringLiteral("total number")); },
               [] { xdo({"key", "1", "Return"}); });
        s.when("the drill form", [&] { return inFront(p.drillForm()); }, minimize([&] { return p.drillForm(); }));
        s.when("the drill form back", [&] { return settled() && inFront(p.drillForm()); }, [&] {
            p.drillForm()->clickChoice(p.session().correctPosition);
            p.drillForm()->nextQuestion();
        });
        s.when("the certificate", [&] { return inFront(p.certificateForm()); },
               minimize([&] { return p.certificateForm(); }));
        s.when("the certificate back", [&] { return settled() && inFront(p.certificateForm()); }, [&] {
            xdo({"key", "--clearmodifiers", "alt+F4"});
            since.start();
        });
        // A last step with no action: it only checks that the refused close left the certificate
        // in front.
        s.when("the certificate after Alt+F4", [&] { return settled() && inFront(p.certificateForm()); });
        ZEFRO_RUN_SCRIPT(s);
        p.endProgram();
    }
};

QTEST_MAIN(TestWindowManager)
#include "tst_window_manager.moc"
