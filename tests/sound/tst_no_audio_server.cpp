// With no sound server at all, a tune is skipped at once and nothing waits.
#include "platform/sound/QtToneDevice.h"
#include "tunes/Sound.h"
#include "tunes/Tunes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zefro;

class TestNoAudioServer : public QObject {
    Q_OBJECT
private slots:
    // A server that cannot be reached, whatever the machine or the user runs.
    void initTestCase() { qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir.path()) + "/no-such-server"); }

    void tunesReturnAtOnce()
    {
        QtToneDevice device;
        QVERIFY(!device.open());
        QElapsedTimer t;
        t.start();
        PlayTune(device, ChimeTune());
        WrongAnswerSound(device);
        PlayTune(device, FixedTune(1));
        QVERIFY2(t.elapsed() < 200, qPrintable(QString::number(t.elapsed())));
    }

private:
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestNoAudioServer)
#include "tst_no_audio_server.moc"
