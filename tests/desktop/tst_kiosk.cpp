// The program under a compositor that shows one window at a time over the
// whole screen (weston's kiosk-shell, as a locked-down school machine runs):
// after every kind of box, and after a click on the backdrop, the form in
// front has the keyboard again, and a prompt keeps its own size on the
// screen. Every step is taken by the keyboard, so that a step reached
// proves the keys arrived.
#include "DesktopRig.h"
#include "forms/Backdrop.h"
#include "forms/DrillForm.h"
#include "forms/StartForm.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

using namespace zefro;
using namespace zefro::test;

namespace {

const QColor kStartBack(0xFF, 0x00, 0xFF); // the start form's magenta

bool hasKeys(QWidget* w)
{
    return w && w->windowHandle() && w->windowHandle()->isExposed() && QGuiApplication::focusWindow() == w->windowHandle();
}

template <class Dialog> bool promptWithKeys(const QString& containing)
{
    auto* d = modalPrompt<Dialog>(containing);
    return d && QGuiApplication::focusWindow() == d->windowHandle();
}

} // namespace

class TestKiosk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("needs a Wayland compositor (tests/tools/with-weston.sh)");
        if (qEnvironmentVariable("WESTON_SHELL") != QLatin1String("kiosk"))
            QSKIP("needs weston's kiosk-shell (WESTON_SHELL=kiosk)");
        forms::installFontSubstitutions();
    }

    // The quit question answered No (after a click on the backdrop round
    // it), the sound question, the new-pupil prompt cancelled, a click on
    // the backdrop: each leaves the keys with the start form. Then the count prompt, at its own size, and the drill.
    void theFormInFrontKeepsTheKeys()
    {
        LiveProgram live;
        Program& p = live.program;
        Script s;
        QElapsedTimer since;
        // Long enough for the compositor to have handed the keys on, and
        // for the program to have taken them back where it did not.
        const auto settled = [&since] { return since.isValid() && since.elapsed() > 800; };
        const auto key = [&since](QStringList keys) {
            return [&since, keys] {
                xdo(QStringList{"key", "--clearmodifiers"} + keys);
                since.start();
            };
        };
        const auto startFormWithKeys = [&] { return settled() && hasKeys(p.startForm()); };
        p.start();
        s.when("the start form", [&] { return hasKeys(p.startForm()); }, key({"alt+q"}));
        // A click on the backdrop round the open question leaves it in
        // front, with the keys.
        s.when("the quit question", [] { return promptWithKeys<QMessageBox>(QStringLiteral("QUIT")); }, [&] {
            xdo({"mousemove", "3", "3", "click", "1"});
            since.start();
        });
        s.when("the quit question after a click on the backdrop",
               [&] { return settled() && promptWithKeys<QMessageBox>(QStringLiteral("QUIT")); }, key({"n"}));
        s.when("the start form after No to quitting", startFormWithKeys, [&] {
            if (const QString dir = qEnvironmentVariable("ZEFRO_SHOTS"); !dir.isEmpty()) {
                QDir().mkpath(dir);
                screenshot().save(dir + QStringLiteral("/kiosk-after-quit-no.png"));
            }
            key({"alt+s"})();
        });
        s.when("the sound question", [] { return promptWithKeys<QMessageBox>(QStringLiteral("sound")); }, key({"y"}));
        s.when("the start form after the sound question", startFormWithKeys, key({"alt+u"}));
        s.when("the new-pupil prompt", [] { return promptWithKeys<QInputDialog>(QStringLiteral("new user")); },
               key({"Escape"}));
        s.when("the start form after the new-pupil prompt", startFormWithKeys, [&] {
            // The backdrop fills the screen round the start form.
            xdo({"mousemove", "3", "3", "click", "1"});
            since.start();
        });
        s.when("the start form after a click on the backdrop",
               [&] { return startFormWithKeys() && pixelsOf(screenshot(), kStartBack) >= 4000; }, key({"alt+r"}));
        QSize promptSize, promptHint;
        s.when("the count prompt", [&] {
            auto* d = modalPrompt<QInputDialog>(QStringLiteral("total number of questions"));
            if (!d || QGuiApplication::focusWindow() != d->windowHandle() || !settled())
                return false;
            promptSize = d->size();
            promptHint = d->sizeHint();
            return true;
        }, key({"2", "Return"}));
        s.when("the drill form", [&] { return hasKeys(p.drillForm()); });
        ZEFRO_RUN_SCRIPT(s);
        // Not stretched to the screen by the compositor: its buttons in sight.
        QCOMPARE(promptSize, promptHint);
        QVERIFY(promptSize.width() < p.drillForm()->screen()->availableGeometry().width());
        QCOMPARE(p.session().questionTotal, 2);
        p.endProgram();
    }
};

QTEST_MAIN(TestKiosk)
#include "tst_kiosk.moc"
