// The backdrop on a real X server: the server fills it, and the program
// keeps no full-screen image for it and paints nothing of it.
#include "TestProgram.h"
#include "forms/Backdrop.h"
#include "forms/StartForm.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <memory>

using namespace zefro;
using namespace zefro::test;

namespace {

QColor shownAt(Backdrop* backdrop, QPoint at)
{
    const QImage shown = backdrop->screen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage();
    return shown.isNull() ? QColor() : shown.pixelColor(0, 0);
}

// Shared memory the process has touched: where Qt keeps a window's image.
qint64 sharedKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const auto found = QRegularExpression(QStringLiteral("RssShmem:\\s*(\\d+)")).match(QString::fromLatin1(status.readAll()));
    return found.hasMatch() ? found.captured(1).toLongLong() : -1;
}

} // namespace

class TestBackdropX11 : public QObject, ProgramFixture<RecordingProgram> {
    Q_OBJECT


private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        forms::installFontSubstitutions();
    }
    void init()
    {
        // Nothing may try to paint the backdrop through Qt.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        makeProgram();
    }
    void cleanup() { dropProgram(); }

    void theServerFillsTheBackdropAndTheProgramKeepsNoImageOfIt()
    {
        program->start();
        Backdrop* backdrop = program->backdrop();
        StartForm* start = program->startForm();
        QVERIFY(backdrop->filledByServer());
        QVERIFY(QTest::qWaitForWindowExposed(start));
        QVERIFY(QTest::qWaitForWindowExposed(backdrop));
        QTRY_COMPARE(shownAt(backdrop, {4, 4}), backdrop->background());
        const QRect screen = backdrop->screen()->geometry();
        QCOMPARE(shownAt(backdrop, {screen.width() - 5, screen.height() - 5}), backdrop->background());

        // Only the start form's image is kept, about 1 MB; one of the whole
        // screen would be 5 MB.
        const qint64 fullScreenKiB = qint64(screen.width()) * screen.height() * 4 / 1024;
        const qint64 shared = sharedKiB();
        QVERIFY2(shared >= 0 && shared < fullScreenKiB / 2, qPrintable(QString::number(shared)));

        // Uncovered, the start form's place shows the backdrop again.
        const QPoint middle = start->frameGeometry().center();
        QVERIFY(shownAt(backdrop, middle) != backdrop->background());
        start->hide();
        QTRY_COMPARE(shownAt(backdrop, middle), backdrop->background());
    }
};

QTEST_MAIN(TestBackdropX11)
#include "tst_backdrop_x11.moc"
