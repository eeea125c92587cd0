// The help viewer opened from the drill form under a window manager, on
// the screen size given by SIZE: inside the screen's free area, frame and
// all; beside the form where there is room to read, else over its left
// part, never over the four answers; Esc and Ctrl+W close it. Under a
// Wayland compositor, which places windows as it pleases, it opens inside
// the drill form over the sum, and from the start form as a window that
// fits the screen.
// ZEFRO_SHOTS=DIR keeps a screenshot of it as DIR/help-WxH.png (under
// Wayland, help-wayland-SHELL-WxH.png).
#include "DesktopRig.h"
#include "forms/DrillForm.h"
#include "forms/StartForm.h"
#include "forms/FormKit.h"

#include <QDir>
#include <QScopeGuard>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

using namespace zefro;
using namespace zefro::test;

namespace {

const QColor kChoiceBack(0xFF, 0xFF, 0x80); // the drill form's four answers
const QColor kHelpPage(0xFF, 0xFD, 0xF4);   // the help viewer's page

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool hasKeys(QWidget* w)
{
    return w && w->windowHandle() && w->windowHandle()->isExposed() && QGuiApplication::focusWindow() == w->windowHandle();
}

QString sizeOf(const QWidget* w)
{
    return QStringLiteral("%1x%2").arg(w->screen()->geometry().width()).arg(w->screen()->geometry().height());
}

void keepShot(const QString& name)
{
    if (const QString dir = qEnvironmentVariable("ZEFRO_SHOTS"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        screenshot().save(dir + QLatin1Char('/') + name);
    }
}

} // namespace

class TestHelpPlacement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") && !onWayland())
            QSKIP("needs an X server with a window manager, or a Wayland compositor");
        forms::installFontSubstitutions();
    }

    // Mirrored for a right-to-left language, the answers are on the left.
    void theViewerFitsBesideTheDrillAndClosesByKey_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void theViewerFitsBesideTheDrillAndClosesByKey()
    {
        if (onWayland())
            QSKIP("where the program places its windows");
        QFETCH(Qt::LayoutDirection, direction);
        QGuiApplication::setLayoutDirection(direction);
        const auto back = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        LiveProgram live;
        Program& p = live.program;
        p.start();
        p.session().questionTotal = 5;
        p.closeStartForm();
        DrillForm* drill = p.openDrillForm();
        QVERIFY(QTest::qWaitForWindowActive(drill));
        const QRect avail = drill->screen()->availableGeometry();
        const QString size = QStringLiteral("%1x%2").arg(drill->screen()->geometry().width()).arg(drill->screen()->geometry().height());

        for (const char* closeKey : {"Escape", "ctrl+w"}) {
            xdo({"key", "F1"});
            QTRY_VERIFY_WITH_TIMEOUT(live.help.window() && QTest::qWaitForWindowActive(live.help.window(), 200), 10000);
            HelpWindow* help = live.help.window();
            QTest::qWait(300);  // the window manager's frame in place
            const QRect viewer = help->frameGeometry();
            const QRect form = drill->frameGeometry();
            // The four choice buttons and their answers, on the screen.
            const QRect choices = forms::shownRect(drill->client(), forms::twipRect(4800, 960, 4575, 4035));
            const QRect answers(drill->client()->mapToGlobal(choices.topLeft()), choices.size());
            const QString where = QStringLiteral("%1: viewer %2,%3 %4x%5 in %6,%7 %8x%9, form at %10")
                                      .arg(size).arg(viewer.x()).arg(viewer.y()).arg(viewer.width()).arg(viewer.height())
                                      .arg(avail.x()).arg(avail.y()).arg(avail.width()).arg(avail.height()).arg(form.x());
            QVERIFY2(avail.contains(viewer), qPrintable(where));
            QVERIFY2(!viewer.intersects(answers), qPrintable(where));
            if (avail.width() - form.width() >= 2 * 560)
                QVERIFY2(!viewer.intersects(form), qPrintable(where));
            QVERIFY2(viewer.width() >= 360, qPrintable(where));
            if (const QString dir = qEnvironmentVariable("ZEFRO_SHOTS"); !dir.isEmpty() && closeKey == QByteArray("Escape")) {
                QDir().mkpath(dir);
                screenshot().save(dir + QStringLiteral("/help-%1.png").arg(size));
            }
            xdo({"key", "--clearmodifiers", closeKey});
            QTRY_VERIFY2_WITH_TIMEOUT(!help->isVisible(), closeKey, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == drill, 10000);
        }
        p.endProgram();
    }

    // What the pupil sees is all there is to check: the screen, before and
    // after F1. Every pixel of the four answers stays in sight.
    void onWaylandTheViewerLeavesTheAnswersInSight_data() { theViewerFitsBesideTheDrillAndClosesByKey_data(); }
    void onWaylandTheViewerLeavesTheAnswersInSight()
    {
        if (!onWayland())
            QSKIP("under a Wayland compositor");
        QFETCH(Qt::LayoutDirection, direction);
        QGuiApplication::setLayoutDirection(direction);
        const auto back = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        LiveProgram live;
        Program& p = live.program;
        p.start();
        p.session().questionTotal = 5;
        p.closeStartForm();
        DrillForm* drill = p.openDrillForm();
        QTRY_VERIFY_WITH_TIMEOUT(hasKeys(drill), 10000);
        QTest::qWait(500); // the compositor's first frame of it
        const int answers = pixelsOf(screenshot(), kChoiceBack);
        QVERIFY2(answers > 2000, qPrintable(QString::number(answers)));
        for (const char* closeKey : {"Escape", "ctrl+w"}) {
            xdo({"key", "F1"});
            QTRY_VERIFY_WITH_TIMEOUT(live.help.window() && live.help.window()->isVisible(), 10000);
            HelpWindow* help = live.help.window();
            QTRY_VERIFY_WITH_TIMEOUT(pixelsOf(screenshot(), kHelpPage) > 20000, 10000);
            const QImage shot = screenshot();
            QCOMPARE(pixelsOf(shot, kChoiceBack), answers);
            QCOMPARE(help->window(), static_cast<QWidget*>(drill));
            QVERIFY(drill->client()->rect().contains(help->geometry()));
            QVERIFY2(help->width() >= 280, qPrintable(QString::number(help->width())));
            if (closeKey == QByteArray("Escape"))
                keepShot(QStringLiteral("help-wayland-%1-%2.png")
                             .arg(qEnvironmentVariable("WESTON_SHELL", QStringLiteral("desktop")), sizeOf(drill)));
            xdo({"key", "--clearmodifiers", closeKey});
            QTRY_VERIFY2_WITH_TIMEOUT(!help->isVisible(), closeKey, 10000);
            QVERIFY(hasKeys(drill));
        }
        // F1 is the drill's again once the help is closed.
        xdo({"key", "F1"});
        QTRY_VERIFY_WITH_TIMEOUT(live.help.window() && live.help.window()->isVisible(), 10000);
        p.endProgram();
    }

    // A window of its own from the start form: no taller nor wider than
    // the screen leaves it beside a panel, title bar and all.
    void onWaylandTheViewerWindowFitsTheScreen()
    {
        if (!onWayland())
            QSKIP("under a Wayland compositor");
        LiveProgram live;
        Program& p = live.program;
        p.start();
        QTRY_VERIFY_WITH_TIMEOUT(hasKeys(p.startForm()), 10000);
        xdo({"key", "F1"});
        QTRY_VERIFY_WITH_TIMEOUT(hasKeys(live.help.window()), 10000);
        HelpWindow* help = live.help.window();
        QVERIFY(help->isWindow());
        const QSize screen = help->screen()->geometry().size();
        const QSize outer = help->frameGeometry().size();
        const QString where = QStringLiteral("%1x%2 on %3").arg(outer.width()).arg(outer.height()).arg(sizeOf(help));
        // weston's desktop-shell keeps 32 pixels at the top for its panel;
        // its kiosk-shell gives the window the whole screen.
        const int panel = qEnvironmentVariable("WESTON_SHELL") == QLatin1String("kiosk") ? 0 : 32;
        QVERIFY2(outer.width() <= screen.width() && outer.height() <= screen.height() - panel, qPrintable(where));
        QVERIFY2(outer.width() >= 360 && outer.height() >= 300, qPrintable(where));
        xdo({"key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!help->isVisible() && hasKeys(p.startForm()), 10000);
        p.endProgram();
    }
};

QTEST_MAIN(TestHelpPlacement)
#include "tst_help_placement.moc"
