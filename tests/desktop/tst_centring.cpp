// Every fixed form centred on a real screen under a window manager that
// draws a frame round it (openbox), at the screen size SIZE and the scale
// SCALE (Qt's scale factor) the test runs with: the form and its frame, as the X
// server and the window manager tell them (the window's place, and the
// frame's _NET_FRAME_EXTENTS), lie inside the work area wherever they fit,
// centred there. ZEFRO_SHOTS=DIR keeps a screenshot of each form as
// DIR/centred-WxH-at-SCALE-FORM.png.
#include "DesktopRig.h"
#include "forms/AboutBox.h"
#include "forms/CertificateForm.h"
#include "forms/DrillForm.h"
#include "forms/GraphForm.h"
#include "forms/StartForm.h"

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>

using namespace zefro;
using namespace zefro::test;

namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(5000);
    return QString::fromLatin1(p.readAllStandardOutput());
}

QList<int> numbersAfter(const QString& text, const QString& key)
{
    QList<int> out;
    const int at = text.indexOf(key);
    if (at < 0)
        return out;
    const QString line = text.mid(at + key.size()).section('\n', 0, 0);
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    for (auto m = number.globalMatch(line); m.hasNext();)
        out << m.next().captured().toInt();
    return out;
}

// The window's outer rectangle on the screen, frame included, in the
// screen's own pixels; null while the window manager has not framed it.
QRect outerOnScreen(QWidget* w)
{
    const QString id = QString::number(w->winId());
    const QList<int> extents = numbersAfter(run("xprop", {"-id", id, "_NET_FRAME_EXTENTS"}), " = ");
    if (extents.size() != 4)
        return {};
    const QString info = run("xwininfo", {"-id", id});
    const QList<int> x = numbersAfter(info, "Absolute upper-left X:"), y = numbersAfter(info, "Absolute upper-left Y:"),
                     width = numbersAfter(info, "Width:"), height = numbersAfter(info, "Height:");
    if (x.isEmpty() || y.isEmpty() || width.isEmpty() || height.isEmpty())
        return {};
    // left, right, top, bottom
    return QRect(x[0] - extents[0], y[0] - extents[2], width[0] + extents[0] + extents[1],
                 height[0] + extents[2] + extents[3]);
}

QRect workArea()
{
    const QList<int> area = numbersAfter(run("xprop", {"-root", "_NET_WORKAREA"}), " = ");
    if (area.size() >= 4)
        return QRect(area[0], area[1], area[2], area[3]);
    const QList<int> size = numbersAfter(run("xwininfo", {"-root"}), "-geometry ");
    return size.size() >= 2 ? QRect(0, 0, size[0], size[1]) : QRect();
}

} // namespace

class TestCentring : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with a window manager");
        forms::installFontSubstitutions();
    }

    void everyFixedFormLiesInsideTheWorkAreaFrameAndAll()
    {
        LiveProgram live;
        Program& p = live.program;
        p.session().questionTotal = 1;
        p.start();
        const QRect area = workArea();
        QVERIFY(!area.isEmpty());
        const QString scale = qEnvironmentVariable("SCALE", QStringLiteral("1"));
        const auto check = [&](QWidget* form, const char* name) {
            QVERIFY2(form, name);
            QVERIFY(QTest::qWaitForWindowExposed(form));
            QRect outer;
            // Placed, framed, and settled where the program last put it.
            QRect last;
            QElapsedTimer still;
            still.start();
            QTRY_VERIFY2_WITH_TIMEOUT(([&] {
                                          outer = outerOnScreen(form);
                                          if (outer != last) {
                                              last = outer;
                                              still.restart();
                                          }
                                          return !outer.isNull() && still.elapsed() > 600;
                                      }()),
                                      name, 10000);
            const QString where = QStringLiteral("%1 at %2: %3 %4,%5 %6x%7 in %8,%9 %10x%11")
                                      .arg(QString::number(area.width()) + 'x' + QString::number(area.height()), scale,
                                           QLatin1String(name))
                                      .arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height())
                                      .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
            if (const QString dir = qEnvironmentVariable("ZEFRO_SHOTS"); !dir.isEmpty()) {
                QDir().mkpath(dir);
                screenshot().save(dir + QStringLiteral("/centred-%1x%2-at-%3-%4.png")
                                            .arg(area.width()).arg(area.height()).arg(scale, QLatin1String(name)));
            }
            // Wherever it fits, inside and centred (a pixel either way for
            // the rounding of the scale); else its title bar in sight at the
            // work area's top left.
            if (outer.width() <= area.width())
                QVERIFY2(outer.left() >= area.left() && outer.right() <= area.right() &&
                             std::abs(outer.center().x() - area.center().x()) <= 2,
                         qPrintable(where));
            else
                QVERIFY2(outer.left() == area.left(), qPrintable(where));
            if (outer.height() <= area.height())
                QVERIFY2(outer.top() >= area.top() && outer.bottom() <= area.bottom() &&
                             std::abs(outer.center().y() - area.center().y()) <= 2,
                         qPrintable(where));
            else
                QVERIFY2(outer.top() == area.top(), qPrintable(where));
        };
        check(p.startForm(), "start");
        p.openAboutBox();
        check(p.aboutBox(), "about");
        p.aboutBox()->Cmd_OK->click();
        p.openGraphForm();
        check(p.graphForm(), "graph");
        p.endGraph();
        p.closeStartForm();
        check(p.openDrillForm(), "drill");
        p.session().questionCount = 1;
        p.session().score = 1;
        check(p.openCertificateForm(), "certificate");
        p.endProgram();
    }
};

// SCALE sets Qt's scale, which the hermetic wrapper clears from the
// caller's environment.
int main(int argc, char** argv)
{
    if (const QByteArray scale = qgetenv("SCALE"); !scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", scale);
    QApplication app(argc, argv);
    TestCentring test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_centring.moc"
