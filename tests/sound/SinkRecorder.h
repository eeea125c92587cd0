#pragma once
// Records the monitor of the private null sink (zsink, started by
// tests/tools/with_pulse.sh) into a file, mono 16-bit at 44100 Hz, for as
// long as it runs: the file's size is a timeline of what the sink played.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zefro::test {

constexpr int kSilence = 40;  // below this a recorded sample counts as silent
constexpr int kRecordRate = 44100;

class SinkRecorder {
public:
    explicit SinkRecorder(const QString& file) : file_(file)
    {
        parec_.setStandardOutputFile(file);
        parec_.start("parec", {"--latency-msec=10", "-d", "zsink.monitor", "--rate=44100", "--channels=1",
                               "--format=s16le", "--raw"});
    }
    // True once the recording has started to grow.
    bool waitRecording()
    {
        if (!parec_.waitForStarted(5000))
            return false;
        QElapsedTimer t;
        t.start();
        while (QFile(file_).size() < 4410 && t.elapsed() < 5000)
            QTest::qWait(5);
        return QFile(file_).size() >= 4410;
    }
    // What has been recorded so far.
    std::vector<qint16> samples() const
    {
        QFile f(file_);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = f.readAll();
        std::vector<qint16> out(bytes.size() / 2);
        std::memcpy(out.data(), bytes.constData(), out.size() * 2);
        return out;
    }
    // Called once a sound has been handed to the server whole: waits until
    // the recording has grown by QUIET_MS more and ends in QUIET_MS of
    // silence after sound, so whatever was still on its way has arrived.
    // False after TIMEOUT_MS without that.
    bool waitSilenceAfterSound(int quietMs = 100, int timeoutMs = 5000) const
    {
        const std::size_t quiet = std::size_t(quietMs) * kRecordRate / 1000;
        const std::size_t from = samples().size();
        QElapsedTimer t;
        t.start();
        do {
            const std::vector<qint16> s = samples();
            std::size_t end = s.size();
            while (end > 0 && std::abs(s[end - 1]) < kSilence)
                --end;
            if (s.size() >= from + quiet && end > 0 && s.size() - end >= quiet)
                return true;
            QTest::qWait(5);
        } while (t.elapsed() < timeoutMs);
        return false;
    }
    std::vector<qint16> stop()
    {
        parec_.terminate();
        parec_.waitForFinished(5000);
        return samples();
    }

private:
    QString file_;
    QProcess parec_;
};

} // namespace zefro::test
