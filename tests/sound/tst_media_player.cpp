// The real media player, under GStreamer (what the program uses) and again
// under FFmpeg: whatever it cannot play is dropped quietly and quickly,
// nothing waits for ever, and what it can play is heard to its end.
#include "platform/sound/QtMediaPlayer.h"
#include "tunes/Sound.h"
#include "Analysis.h"
#include "SinkRecorder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace zefro;

namespace {

QStringList multimediaMessages;
QtMessageHandler previousHandler = nullptr;

void recordMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (context.category && QByteArray(context.category).startsWith("qt.multimedia"))
        multimediaMessages << text;
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

class TestMediaPlayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        previousHandler = qInstallMessageHandler(recordMessages);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void filesThatCannotPlay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");  // empty: no file at all
        QTest::newRow("no such file") << "m1.mdi" << QByteArray();
        QTest::newRow("not media") << "junk.mdi" << QByteArray("this is not a MIDI file\r\n").repeated(40);
        QTest::newRow("a folder") << "" << QByteArray();
    }
    void filesThatCannotPlay()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = name.isEmpty() ? dir.path() : dir.filePath(name);
        if (!content.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        multimediaMessages.clear();
        QtMediaPlayer player(1000, 1000);
        QElapsedTimer t;
        t.start();
        if (!content.isEmpty()) {
            // The backend may accept the file and fail on play; either way
            // the whole request ends within its watchdogs.
            PlayMediaFile(player, path);
        } else {
            QVERIFY(!player.open(path));
        }
        QVERIFY2(t.elapsed() < 1000 + 1000 + 1000, qPrintable(QString::number(t.elapsed())));
        QVERIFY2(multimediaMessages.isEmpty(), qPrintable(multimediaMessages.join('\n')));
    }

    void playBeforeOpenDoesNothing()
    {
        QtMediaPlayer player(1000, 1000);
        player.playToEnd(dir.filePath("m1.mdi"));
        player.close(dir.filePath("m1.mdi"));
        QVERIFY(!player.open(QString()));
    }

    // A WAV file plays to its end and no longer, and its sound reaches the
    // sink: 0.6 s of 440 Hz in the recording of the sink's monitor.
    void playsToTheEnd()
    {
        QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"), "run me through tests/tools/with_pulse.sh");
        const QString wav = dir.filePath("tone.wav");
        QCOMPARE(QProcess::execute("sox", {"-n", "-r", "44100", "-c", "1", "-b", "16", wav, "synth", "0.6",
                                           "sine", "440", "vol", "0.3"}),
                 0);
        test::SinkRecorder rec(dir.filePath("tone.raw"));
        QVERIFY(rec.waitRecording());
        QtMediaPlayer player(3000, 3000);
        QVERIFY2(player.open(wav), "the media backend could not load a WAV file");
        QElapsedTimer t;
        t.start();
        player.playToEnd(wav);
        const qint64 ms = t.elapsed();
        player.close(wav);
        QVERIFY2(rec.waitSilenceAfterSound(), "nothing was heard, or the sound never ended");
        const std::vector<qint16> samples = rec.stop();
        qInfo("0.6 s file played in %lld ms", ms);
        QVERIFY2(ms >= 500 && ms < 3000, qPrintable(QString::number(ms)));

        std::size_t first = 0;
        while (first < samples.size() && std::abs(samples[first]) < test::kSilence)
            ++first;
        std::size_t last = samples.size();
        while (last > first && std::abs(samples[last - 1]) < test::kSilence)
            --last;
        const double heard = double(last - first) / test::kRecordRate;
        qInfo("heard %.3f s", heard);
        // Both backends report the end while the sink still holds the last
        // few tens of milliseconds, and the stop that follows cuts them
        // (GStreamer about 25 ms, FFmpeg about 60 ms): the bound allows that.
        QVERIFY2(heard > 0.5 && heard < 0.65, qPrintable(QString::number(heard)));
        QCOMPARE(test::dominantFrequency(samples, first + 2205, 22050, 400, 480), 440);
        const auto loudest = std::max_element(samples.begin(), samples.end(),
                                              [](qint16 a, qint16 b) { return std::abs(a) < std::abs(b); });
        // FFmpeg's mono comes back 3 dB down (spread over two channels).
        QVERIFY2(std::abs(*loudest) > 0.3 * 32767 * 0.6, qPrintable(QString::number(*loudest)));
    }

private:
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestMediaPlayer)
#include "tst_media_player.moc"
