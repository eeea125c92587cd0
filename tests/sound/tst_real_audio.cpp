// Plays tunes through the real tone device into a private PulseAudio null
// sink (started by tests/tools/with_pulse.sh) and records its monitor: what
// comes back must be the rendered sound, sample for sample, at the right
// time.
#include "platform/sound/QtToneDevice.h"
#include "tunes/Sound.h"
#include "tunes/Tunes.h"
#include "SinkRecorder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <algorithm>
#include <cstdlib>

using namespace zefro;
using zefro::test::kSilence;
using zefro::test::SinkRecorder;

namespace {

tone::NoteList noteList(const TonePass& pass)
{
    tone::NoteList out;
    for (const Note& n : Notes({pass}))
        out.emplace_back(n.frequency, n.duration);
    return out;
}

std::size_t firstLoud(const std::vector<qint16>& s, std::size_t from)
{
    for (std::size_t i = from; i < s.size(); ++i)
        if (std::abs(s[i]) >= kSilence)
            return i;
    return s.size();
}

// The offset in REC where EXPECTED lines up best, searched near GUESS.
std::ptrdiff_t align(const std::vector<qint16>& rec, const std::vector<qint16>& expected, std::ptrdiff_t guess)
{
    std::ptrdiff_t best = guess;
    double bestScore = -1e300;
    const std::size_t n = std::min<std::size_t>(expected.size(), 4000);
    for (std::ptrdiff_t off = guess - 64; off <= guess + 64; ++off) {
        if (off < 0 || off + std::ptrdiff_t(n) > std::ptrdiff_t(rec.size()))
            continue;
        double score = 0;
        for (std::size_t i = 0; i < n; ++i)
            score += double(rec[off + i]) * expected[i];
        if (score > bestScore) {
            bestScore = score;
            best = off;
        }
    }
    return best;
}

} // namespace

class TestRealAudio : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"), "run me through tests/tools/with_pulse.sh");
        QVERIFY(dir.isValid());
    }

    void playsWhatWasRendered_data()
    {
        QTest::addColumn<int>("x");
        QTest::newRow("chime") << 0;
        QTest::newRow("high warble") << 1;
    }
    void playsWhatWasRendered()
    {
        QFETCH(int, x);
        const Tune tune = FixedTune(x);
        SinkRecorder rec(dir.filePath(QStringLiteral("tune%1.raw").arg(x)));
        QVERIFY(rec.waitRecording());

        QtToneDevice device;
        QElapsedTimer wall;
        wall.start();
        PlayTune(device, tune);
        const qint64 ms = wall.elapsed();
        QVERIFY2(rec.waitSilenceAfterSound(), "the sink never went quiet after the sound");
        const std::vector<qint16> samples = rec.stop();

        const int nominal = TotalDuration(tune);
        qInfo("tune %d: %lld ms for %d ms nominal (+%lld ms)", x, ms, nominal, ms - nominal);
        QVERIFY2(ms >= nominal && ms <= nominal + 300, qPrintable(QString::number(ms)));

        // Each pass comes back whole and in order, with nothing between.
        std::size_t cursor = 0;
        for (const TonePass& pass : tune) {
            const std::vector<qint16> expected = tone::render(noteList(pass));
            const std::size_t heard = firstLoud(samples, cursor);
            QVERIFY2(heard < samples.size(), "a pass is missing from the recording");
            const std::ptrdiff_t guess = std::ptrdiff_t(heard) - std::ptrdiff_t(firstLoud(expected, 0));
            const std::ptrdiff_t at = align(samples, expected, guess);
            QVERIFY(at >= std::ptrdiff_t(cursor) && at + expected.size() <= samples.size());
            int worst = 0;
            double energy = 0;
            double error = 0;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const int d = samples[at + i] - expected[i];
                worst = std::max(worst, std::abs(d));
                energy += double(expected[i]) * expected[i];
                error += double(d) * d;
            }
            qInfo("  pass at sample %td: worst difference %d, error %.2e of the energy", at, worst,
                  error / energy);
            // The server mixes to stereo and back; a few units of rounding
            // are all it may add.
            QVERIFY2(error / energy < 1e-4, qPrintable(QString::number(error / energy)));
            QVERIFY2(worst <= 64, qPrintable(QString::number(worst)));
            cursor = at + expected.size();
        }
        QCOMPARE(firstLoud(samples, cursor), samples.size());
    }

    void buzzPlays()
    {
        SinkRecorder rec(dir.filePath("buzz.raw"));
        QVERIFY(rec.waitRecording());
        QtToneDevice device;
        QElapsedTimer wall;
        wall.start();
        WrongAnswerSound(device);
        const qint64 ms = wall.elapsed();
        QVERIFY2(rec.waitSilenceAfterSound(), "the sink never went quiet after the sound");
        const std::vector<qint16> samples = rec.stop();
        qInfo("buzz: %lld ms for 680 ms nominal", ms);
        QVERIFY(ms >= 680 && ms <= 680 + 300);
        const std::size_t loud = std::count_if(samples.begin(), samples.end(),
                                               [](qint16 s) { return std::abs(s) >= 2000; });
        // Two passes of 340 ms; most of it well above the silence.
        QVERIFY2(loud > 44100 * 0.68 * 0.5, qPrintable(QString::number(loud)));
    }

    // A tune that comes while the sink of the last one is still kept (run
    // dry, not yet let go) and one that comes after it was let go both
    // start at once and play whole.
    void tunesAfterAPause_data()
    {
        QTest::addColumn<int>("pauseMs");
        QTest::newRow("sink kept") << QtToneDevice::kReleaseMs / 3;
        QTest::newRow("sink let go") << QtToneDevice::kReleaseMs + 200;
    }
    void tunesAfterAPause()
    {
        QFETCH(int, pauseMs);
        SinkRecorder rec(dir.filePath(QStringLiteral("pause%1.raw").arg(pauseMs)));
        QVERIFY(rec.waitRecording());
        QtToneDevice device;
        PlayTune(device, ChimeTune());
        QTest::qWait(pauseMs);
        QElapsedTimer wall;
        wall.start();
        PlayTune(device, ChimeTune());
        const qint64 ms = wall.elapsed();
        QVERIFY2(rec.waitSilenceAfterSound(), "the sink never went quiet after the sound");
        const std::vector<qint16> samples = rec.stop();
        const int nominal = TotalDuration(ChimeTune());
        qInfo("second chime after %d ms: %lld ms for %d ms nominal", pauseMs, ms, nominal);
        QVERIFY2(ms >= nominal && ms <= nominal + 100, qPrintable(QString::number(ms)));
        // Both chimes whole: the loud samples of two renderings.
        std::size_t expected = 0;
        for (const TonePass& pass : ChimeTune())
            for (qint16 v : tone::render(noteList(pass)))
                expected += std::abs(v) >= 2000;
        const std::size_t loud = std::count_if(samples.begin(), samples.end(),
                                               [](qint16 v) { return std::abs(v) >= 2000; });
        QVERIFY2(loud >= 2 * expected * 99 / 100 && loud <= 2 * expected * 101 / 100,
                 qPrintable(QStringLiteral("%1 of %2").arg(loud).arg(2 * expected)));
    }

    // The wait inside a tune keeps the event loop going for timers (the
    // drill clock, painting): it only holds back user input.
    void timersRunDuringATune()
    {
        QtToneDevice device;
        QTimer tick;
        int ticks = 0;
        connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
        tick.start(20);
        WrongAnswerSound(device);  // 680 ms
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    }

    // One voice: a second open before the close finds it busy. Notes never
    // started and passes of nothing but zero-length notes play nothing and
    // cost nothing.
    void busyAndEmptyPasses()
    {
        QtToneDevice device;
        QVERIFY(device.open());
        QVERIFY(!device.open());
        device.queueNote(440, 2000);  // never started
        QElapsedTimer t;
        t.start();
        device.close();
        QVERIFY(device.open());
        device.queueNote(40, 0);
        device.queueNote(50, 0);
        device.start();
        device.wait();
        device.close();
        QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
    }

    // Last, as it takes the server away: a tune whose server dies under it
    // ends then, not at its nominal end, and later tunes are skipped.
    void serverGoneMidTune()
    {
        QFile pidFile(qEnvironmentVariable("ZEFRO_PULSE_PIDFILE"));
        QVERIFY(pidFile.open(QIODevice::ReadOnly));
        const qint64 pid = pidFile.readAll().trimmed().toLongLong();
        QVERIFY(pid > 0);
        QTimer::singleShot(400, [pid] { QProcess::execute("kill", {QString::number(pid)}); });
        QtToneDevice device;
        QElapsedTimer t;
        t.start();
        PlayTune(device, FixedTune(1));  // 3864 ms
        const qint64 ms = t.elapsed();
        qInfo("server killed at 400 ms: the tune ended at %lld ms", ms);
        QVERIFY2(ms < 2000, qPrintable(QString::number(ms)));
        t.restart();
        WrongAnswerSound(device);
        QVERIFY2(t.elapsed() < 500, qPrintable(QString::number(t.elapsed())));
    }

private:
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestRealAudio)
#include "tst_real_audio.moc"
