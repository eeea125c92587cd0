#include "platform/sound/QtToneDevice.h"

#include "platform/sound/QtMediaPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace zefro {

namespace tone {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kThird = 0.2;  // weight of the third harmonic

// The third harmonic is left out where it would pass the Nyquist limit.
bool hasThird(int frequency) { return 3.0 * frequency < kSampleRate / 2.0; }
bool sounding(int frequency) { return frequency > 0 && 2.0 * frequency < kSampleRate; }

// Peak of sin p + kThird sin 3p over a period, found once by sampling it
// finely: the shape is scaled to reach exactly 1.
double shapePeak()
{
    static const double peak = [] {
        double m = 0;
        for (int i = 0; i < 100000; ++i) {
            const double p = kTwoPi * i / 100000.0;
            m = std::max(m, std::sin(p) + kThird * std::sin(3 * p));
        }
        return m;
    }();
    return peak;
}

double shapeAt(double phase, bool third)
{
    if (!third)
        return std::sin(phase);
    return (std::sin(phase) + kThird * std::sin(3 * phase)) / shapePeak();
}

struct Segment {
    int frequency;
    qint64 begin;
    qint64 length;
};

// Raised-cosine ramp over [from, from + length), rising or falling, folded
// into the envelope by multiplication.
void ramp(std::vector<double>& env, qint64 from, qint64 length, bool rising)
{
    for (qint64 i = 0; i < length; ++i) {
        const double s = std::sin(std::numbers::pi / 2 * (i + 0.5) / length);
        const double g = s * s;
        env[from + i] *= rising ? g : 1.0 - g;
    }
}

// Neighbours glide when close in pitch, or, for the short notes of a sweep,
// within an octave; anything else (a sweep starting again from the bottom,
// two distinct notes of a chime) is a break with a fade out and in.
bool glides(const Segment& a, const Segment& b)
{
    if (hasThird(a.frequency) != hasThird(b.frequency))
        return false;
    const double ratio = double(std::max(a.frequency, b.frequency)) / std::min(a.frequency, b.frequency);
    const bool shortNote = a.length < 2 * kFadeSamples || b.length < 2 * kFadeSamples;
    return ratio <= kGlideRatio || (shortNote && ratio <= 2.0);
}

} // namespace

qint64 samplesAt(qint64 ms) { return (ms * (kSampleRate / 100) + 5) / 10; }

double shape(double phase) { return shapeAt(phase, true); }

double maxStep(int frequency)
{
    // |d/dp (sin p + w sin 3p)| is largest at p = 0, where it is 1 + 3w.
    const double slope = hasThird(frequency) ? (1.0 + 3 * kThird) / shapePeak() : 1.0;
    return kAmplitude * slope * kTwoPi * frequency / kSampleRate;
}

std::vector<qint16> render(const NoteList& notes)
{
    std::vector<Segment> segments;
    qint64 ms = 0;
    for (const auto& [f, d] : notes) {
        const qint64 begin = samplesAt(ms);
        ms += std::max(d, 0);
        const qint64 end = samplesAt(ms);
        if (end > begin)
            segments.push_back({f, begin, end - begin});
    }
    const qint64 total = samplesAt(ms);
    std::vector<double> env(total, 1.0);

    // A run is a stretch of sounding notes that glide into each other; each
    // run fades in and out at its ends, across as many notes as that takes.
    // A break that would leave a run too short for its two fades is dropped:
    // the few short notes glide on instead of ticking.
    const std::size_t count = segments.size();
    std::vector<bool> breakAfter(count, false);
    for (std::size_t k = 0; k + 1 < count; ++k)
        breakAfter[k] = sounding(segments[k].frequency) && sounding(segments[k + 1].frequency)
            && !glides(segments[k], segments[k + 1]);
    auto runEnd = [&](std::size_t from) {
        std::size_t j = from;
        while (j + 1 < count && sounding(segments[j + 1].frequency) && !breakAfter[j])
            ++j;
        return j;
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < count; i = runEnd(i) + 1) {
            if (!sounding(segments[i].frequency))
                continue;
            const std::size_t j = runEnd(i);
            const qint64 length = segments[j].begin + segments[j].length - segments[i].begin;
            if (length >= 2 * kFadeSamples)
                continue;
            if (j + 1 < count && breakAfter[j]) {
                breakAfter[j] = false;
                merged = true;
            } else if (i > 0 && breakAfter[i - 1]) {
                breakAfter[i - 1] = false;
                merged = true;
            }
        }
    }
    for (std::size_t i = 0; i < count;) {
        if (!sounding(segments[i].frequency)) {
            std::fill_n(env.begin() + segments[i].begin, segments[i].length, 0.0);
            ++i;
            continue;
        }
        const std::size_t j = runEnd(i);
        const qint64 from = segments[i].begin;
        const qint64 to = segments[j].begin + segments[j].length;
        const qint64 edge = std::min<qint64>(kFadeSamples, (to - from) / 2);
        ramp(env, from, edge, true);
        ramp(env, to - edge, edge, false);
        i = j + 1;
    }

    std::vector<qint16> out(total, 0);
    double phase = 0;
    for (const Segment& s : segments) {
        if (!sounding(s.frequency))
            continue;
        const double step = kTwoPi * s.frequency / kSampleRate;
        const bool third = hasThird(s.frequency);
        for (qint64 n = s.begin; n < s.begin + s.length; ++n) {
            out[n] = static_cast<qint16>(std::lround(kAmplitude * env[n] * shapeAt(phase, third)));
            phase += step;
            if (phase >= kTwoPi)
                phase -= kTwoPi;
        }
    }
    return out;
}

} // namespace tone

namespace {

// The sound handed over so far, read by the sink as it asks for it. When it
// runs dry the sink goes idle and the stream waits; more sound appended
// starts it again.
constexpr qint64 kPeriodBytes = tone::kSampleRate / 50 * qint64(sizeof(qint16));  // 20 ms

class Feed final : public QIODevice {
public:
    explicit Feed(QObject* parent) : QIODevice(parent) { QIODevice::open(QIODevice::ReadOnly); }
    void append(const std::vector<qint16>& samples)
    {
        if (taken_ == pending_.size()) {
            pending_.clear();
            taken_ = 0;
        }
        pending_.append(reinterpret_cast<const char*>(samples.data()),
                        static_cast<qsizetype>(samples.size() * sizeof(qint16)));
        emit readyRead();
    }
    bool isSequential() const override { return true; }
    // Read once, as the sink starts, to size the server's pre-buffer: one
    // period, so that a stream that ran dry starts again as soon as more
    // sound comes instead of waiting for a whole buffer of it.
    qint64 size() const override { return kPeriodBytes; }
    qint64 bytesAvailable() const override { return pending_.size() - taken_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 n = std::min<qint64>(max, pending_.size() - taken_);
        std::memcpy(data, pending_.constData() + taken_, static_cast<std::size_t>(n));
        taken_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray pending_;
    qsizetype taken_ = 0;
};

QAudioFormat toneFormat()
{
    QAudioFormat format;
    format.setSampleRate(tone::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

// One sink and the sound queued on it, across passes.
class QtToneDevice::Stream {
public:
    // Null when there is no output device or it cannot take the format.
    static std::unique_ptr<Stream> create()
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(toneFormat()))
            return nullptr;
        return std::unique_ptr<Stream>(new Stream(device));
    }

    ~Stream()
    {
        sink_->stop();
        // The sink's destructor runs the event loop; left to the caller's own
        // loop, it cannot deliver a click queued during the tune before the
        // handler that played it has returned. The feed goes with it.
        sink_->deleteLater();
    }

    // Once started, the sink only stops on an error (the server gone, the
    // stream refused); a sink that ran dry is idle, not stopped.
    bool broken() const { return started_ && sink_->state() == QAudio::StoppedState; }

    // Appends SAMPLES and waits until everything appended has sounded but
    // for its last LEADMS, and never before the samples' own length since
    // they could start. False when the sound could not be played.
    bool play(const std::vector<qint16>& samples, int leadMs)
    {
        if (samples.empty())
            return true;
        const qint64 previousEndUs = queuedSamples_ * 1000000 / tone::kSampleRate;
        queuedSamples_ += static_cast<qint64>(samples.size());
        const qint64 endUs = queuedSamples_ * 1000000 / tone::kSampleRate;
        const qint64 lengthUs = static_cast<qint64>(samples.size()) * 1000000 / tone::kSampleRate;
        // Where the server takes its buffer in large blocks the count runs
        // ahead of the sound, so the wall clock is a floor: from the end of
        // the sound before, which these samples join, or from now if that
        // has all been played.
        const bool joins = started_ && sink_->processedUSecs() < previousEndUs;
        dueUs_ = (joins ? dueUs_ : std::max(dueUs_, clock_.nsecsElapsed() / 1000)) + lengthUs;
        feed_->append(samples);
        if (!started_) {
            started_ = true;
            sink_->start(feed_);
        }
        // The watchdog covers a server that stops playing without saying so.
        const qint64 watchdogUs = dueUs_ + 1500000;
        if (broken())
            return false;
        bool played = false;
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            const qint64 now = clock_.nsecsElapsed() / 1000;
            if (broken()) {
                loop.quit();
            } else if (sink_->processedUSecs() >= endUs - leadMs * 1000 && now >= dueUs_) {
                played = true;
                loop.quit();
            } else if (now > watchdogUs) {
                loop.quit();
            }
        });
        poll.start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return played;
    }

private:
    explicit Stream(const QAudioDevice& device) : sink_(new QAudioSink(device, toneFormat())), feed_(new Feed(sink_))
    {
        clock_.start();
    }

    QAudioSink* sink_;
    Feed* feed_;
    QElapsedTimer clock_;
    qint64 queuedSamples_ = 0;
    qint64 dueUs_ = 0;
    bool started_ = false;
};

QtToneDevice::QtToneDevice() : releaseTimer_(std::make_unique<QTimer>())
{
    QuietMultimediaWarnings();
    releaseTimer_->setSingleShot(true);
    releaseTimer_->setInterval(kReleaseMs);
    QObject::connect(releaseTimer_.get(), &QTimer::timeout, releaseTimer_.get(), [this] {
        // Inside another wait (a message box, the media player) the sink's
        // destructor could deliver clicks early: wait for the main loop.
        if (QThread::currentThread()->loopLevel() > 1)
            releaseTimer_->start();
        else
            release();
    });
}

QtToneDevice::~QtToneDevice() { release(); }

void QtToneDevice::release() { stream_.reset(); }

bool QtToneDevice::open()
{
    // One voice: a second open before the close finds the device busy.
    if (open_ || QMediaDevices::defaultAudioOutput().isNull())
        return false;
    open_ = true;
    releaseTimer_->stop();
    queued_.clear();
    started_.clear();
    return true;
}

void QtToneDevice::queueNote(int frequency, int duration)
{
    if (open_)
        queued_.emplace_back(frequency, duration);
}

void QtToneDevice::start()
{
    started_.insert(started_.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

void QtToneDevice::wait() {}

void QtToneDevice::close()
{
    if (!open_)
        return;
    if (!started_.empty()) {
        const std::vector<qint16> samples = tone::render(started_);
        if (!samples.empty()) {
            if (stream_ && stream_->broken())
                release();
            if (!stream_)
                stream_ = Stream::create();
            if (stream_ && !stream_->play(samples, kLeadMs))
                release();
        }
    }
    started_.clear();
    queued_.clear();
    open_ = false;
    if (stream_)
        releaseTimer_->start();
}

} // namespace zefro
