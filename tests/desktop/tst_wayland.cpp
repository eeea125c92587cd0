// The program as a client of a real Wayland compositor (weston): the
// compositor stacks the surface it maps last on top and gives it the
// keyboard, and a client can neither place nor raise its windows. Every
// window must still open over the backdrop and take the keys.
#include "DesktopRig.h"
#include "forms/Backdrop.h"
#include "forms/CertificateForm.h"
#include "forms/DrillForm.h"
#include "forms/GraphForm.h"
#include "forms/StartForm.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QWindow>

using namespace zefro;
using namespace zefro::test;

namespace {

const QColor kStartBack(0xFF, 0x00, 0xFF);   // the start form's magenta
const QColor kChoiceBack(0xFF, 0xFF, 0x80);  // the drill form's four answers
const QColor kResultBack(0x80, 0xFF, 0x80);  // the certificate's result and grade
const QColor kHelpPage(0xFF, 0xFD, 0xF4);    // the help viewer's page

bool hasKeys(QWidget* w)
{
    return w && w->windowHandle() && w->windowHandle()->isExposed() && QGuiApplication::focusWindow() == w->windowHandle();
}

// A corner of the screen where the backdrop shows, clear of the windows
// the compositor placed and of its panel.
QPoint backdropSpot(const QImage& screen, QColor backdrop)
{
    for (const QPoint p : {QPoint(10, screen.height() - 10), QPoint(screen.width() - 10, screen.height() - 10),
                           QPoint(10, 60), QPoint(screen.width() - 10, 60)})
        if (screen.pixelColor(p) == backdrop)
            return p;
    return {10, screen.height() - 10};
}

// Enough of the colour on the screen to be the window, not a stray pixel.
bool onScreen(QColor colour, int atLeast = 4000) { return pixelsOf(screenshot(), colour) >= atLeast; }

} // namespace

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("needs a Wayland compositor (tests/tools/with-weston.sh)");
        forms::installFontSubstitutions();
    }

    // Start form, Alt+R and the count prompt, two questions, the
    // certificate, Yes to another session, then the graph (Esc ends it)
    // and the help viewer (Esc closes it): each window over the backdrop,
    // each with the keys.
    void everyWindowOpensOverTheBackdropWithTheKeys()
    {
        LiveProgram live;
        Program& p = live.program;
        Script s;
        p.start();
        QVERIFY(p.backdrop()->keepsOthersAbove());
        QTRY_VERIFY_WITH_TIMEOUT(hasKeys(p.startForm()), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(onScreen(kStartBack), 10000);
        const auto answerBoth = [&p] {
            return [&p] {
                DrillForm* drill = p.drillForm();
                drill->clickChoice(p.session().correctPosition);
                drill->nextQuestion();
            };
        };
        // Qt's own title bar on Wayland offers minimize, as its button does.
        QElapsedTimer sinceMinimize;
        s.when("the start form", [&] { return hasKeys(p.startForm()); }, [&] {
            p.startForm()->windowHandle()->setWindowStates(Qt::WindowMinimized);
            sinceMinimize.start();
        });
        // A click on the backdrop: the compositor raises what is clicked,
        // and must keep the backdrop's children above it.
        s.when("the start form back from a minimize", [&] {
            return sinceMinimize.elapsed() > 500 && hasKeys(p.startForm()) && onScreen(kStartBack);
        }, [&] {
            const QPoint spot = backdropSpot(screenshot(), p.backdrop()->background());
            xdo({"mousemove", QString::number(spot.x()), QString::number(spot.y()), "click", "1"});
            sinceMinimize.start();
        });
        s.when("the start form over the clicked backdrop", [&] {
            return sinceMinimize.elapsed() > 500 && onScreen(kStartBack);
        }, [] { xdo({"key", "--clearmodifiers", "alt+r"}); });
        s.when("the count prompt with the keys", [] {
            auto* d = modalPrompt<QInputDialog>(QStringLiteral("total number of questions"));
            return d && QGuiApplication::focusWindow() == d->windowHandle();
        }, [] { xdo({"key", "2", "Return"}); });
        s.when("the drill form", [&] { return hasKeys(p.drillForm()) && onScreen(kChoiceBack); }, answerBoth());
        s.when("the second question", [&] { return p.drillForm() && p.session().questionCount == 1; }, answerBoth());
        s.when("the certificate", [&] { return hasKeys(p.certificateForm()) && onScreen(kResultBack); },
               [&] { QTest::mouseClick(p.certificateForm()->Panel3D1, Qt::LeftButton); });
        s.when("another session?", [] {
            auto* d = modalPrompt<QMessageBox>(QStringLiteral("another session"));
            return d && QGuiApplication::focusWindow() == d->windowHandle();
        }, [] { xdo({"key", "Return"}); });
        s.when("the start form again", [&] { return hasKeys(p.startForm()) && onScreen(kStartBack); },
               [] { xdo({"key", "--clearmodifiers", "alt+g"}); });
        s.when("the graph form", [&] { return hasKeys(p.graphForm()); }, [] { xdo({"key", "Escape"}); });
        s.when("the start form after END", [&] { return !p.graphForm() && hasKeys(p.startForm()); },
               [] { xdo({"key", "F1"}); });
        s.when("the help viewer", [&] {
            HelpWindow* help = live.help.window();
            return hasKeys(help) && onScreen(kHelpPage);
        }, [] { xdo({"key", "Escape"}); });
        s.when("the start form after the help", [&] {
            return !live.help.window()->isVisible() && hasKeys(p.startForm()) && onScreen(kStartBack);
        });
        ZEFRO_RUN_SCRIPT(s);
        QVERIFY(!p.drillForm() && !p.certificateForm());
        QCOMPARE(p.session().questionTotal, 2);
        p.endProgram();
    }
};

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
