// The help viewer opened from the drill form under a window manager, on
// the screen size given by SIZE: inside the screen's free area, frame and
// all; beside the form where there is room to read, else over its left
// part, never over the four answers; Esc and Ctrl+W close it.
// ZEFRO_SHOTS=DIR keeps a screenshot of it as DIR/help-WxH.png.
#include "DesktopRig.h"
#include "forms/DrillForm.h"
#include "forms/FormKit.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

using namespace zefro;
using namespace zefro::test;

class TestHelpPlacement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with a window manager");
        forms::installFontSubstitutions();
    }

    void theViewerFitsBesideTheDrillAndClosesByKey()
    {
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
            const QRect answers(drill->client()->mapToGlobal(forms::twipRect(4800, 960, 4575, 4035).topLeft()),
                                forms::twipRect(4800, 960, 4575, 4035).size());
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
};

QTEST_MAIN(TestHelpPlacement)
#include "tst_help_placement.moc"
