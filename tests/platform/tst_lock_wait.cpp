// While the program waits for another copy to let go of the data folder, its
// windows go on painting and its timers (the drill's clock) go on ticking,
// under a busy cursor; the wait still ends after the folder's timeout.
#include "platform/DataFolder.h"
#include "platform/TextFile.h"
#include "platform/qt/RealPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace zefro;

namespace {

// Counts the paint events that really arrive, so the test can tell a window that was repainted
// from one that was only asked to.
struct Painted final : QWidget {
    void paintEvent(QPaintEvent*) override { ++paints; }
    int paints = 0;
};

} // namespace

class TestLockWait : public QObject {
    Q_OBJECT
private slots:
    void windowsPaintAndTimersTickWhileTheLockIsAwaited_data()
    {
        QTest::addColumn<int>("releaseAfterMs"); // 0: never
        QTest::newRow("held past the wait") << 0;
        QTest::newRow("let go during the wait") << 200;
    }
    void windowsPaintAndTimersTickWhileTheLockIsAwaited()
    {
        QFETCH(int, releaseAfterMs);
        QTemporaryDir tmp;
        DataFolder data(tmp.path(), tmp.path());
        data.setLockWaitMs(400);
        data.setLockWait(PaintingLockWait());
        // An flock belongs to the open file description, not to the process, so this descriptor
        // can play the other copy from inside the test itself.
        int held = ::open(QFile::encodeName(tmp.path() + "/.zef1.lock").constData(), O_RDWR | O_CREAT, 0666);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);

        Painted window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int ticks = 0;
        bool busyCursor = false;
        QElapsedTimer clock;
        QTimer tick;
        tick.setInterval(20);
        // The DataLock constructor below does not return until the wait is over, so this slot can
        // run only if the wait itself turns the event loop. Ticks, paints and the cursor are all
        // observed from in here.
        connect(&tick, &QTimer::timeout, this, [&] {
            ++ticks;
            window.update();
            busyCursor |= QGuiApplication::overrideCursor() &&
                          QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
            // Closing the only descriptor drops the lock. Setting held to -1 keeps later ticks and
            // the clean-up at the end from closing it twice.
            if (releaseAfterMs && held >= 0 && clock.elapsed() >= releaseAfterMs) {
                ::close(held);
                held = -1;
            }
        });
        tick.start();
        // Paints from showing the window are left out of the count.
        const int paintsBefore = window.paints;
        clock.start();
        const DataLock lock(data);
        const qint64 waited = clock.elapsed();

        QCOMPARE(lock.isLocked(), releaseAfterMs != 0);
        if (releaseAfterMs) {
            // The upper bound is the wait's own limit: a release at 200 ms must end the wait
            // early, not at the 400 ms timeout.
            QVERIFY2(waited >= releaseAfterMs && waited < 400, qPrintable(QString::number(waited)));
        } else {
            QVERIFY(lock.busy());
            QCOMPARE(lock.reason(), QStringLiteral("another copy of the program kept the data folder busy"));
            QVERIFY2(waited >= 400 && waited < 3000, qPrintable(QString::number(waited)));
        }
        // At 20 ms a tick, even the 200 ms row has room for about ten; asking for five leaves
        // slack on a slow machine.
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
        QVERIFY2(window.paints >= paintsBefore + 3, qPrintable(QString::number(window.paints - paintsBefore)));
        QVERIFY(busyCursor);
        QVERIFY(!QGuiApplication::overrideCursor()); // given back after the wait
        if (held >= 0)
            ::close(held);
    }
};

QTEST_MAIN(TestLockWait)
#include "tst_lock_wait.moc"
