#include "platform/qt/QtToneDevice.h"

#include "platform/qt/QtMediaPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cmath>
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

QtToneDevice::QtToneDevice() { QuietMultimediaWarnings(); }

QtToneDevice::~QtToneDevice() = default;

bool QtToneDevice::open()
{
    // One voice: a second open before the close finds the device busy.
    if (open_ || QMediaDevices::defaultAudioOutput().isNull())
        return false;
    open_ = true;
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
    if (!started_.empty())
        playSamples(tone::render(started_));
    started_.clear();
    queued_.clear();
    open_ = false;
}

bool QtToneDevice::playSamples(const std::vector<qint16>& samples)
{
    if (samples.empty())
        return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(tone::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return false;

    // A fresh sink per buffer: a reused one gets a smaller buffer from the
    // server at every start until it stops reading.
    auto* sink = new QAudioSink(device, format);
    auto* buffer = new QBuffer(sink);
    buffer->setData(reinterpret_cast<const char*>(samples.data()),
                    static_cast<qsizetype>(samples.size() * sizeof(qint16)));
    buffer->open(QIODevice::ReadOnly);
    QElapsedTimer clock;
    clock.start();
    sink->start(buffer);

    const qint64 nominalUs = static_cast<qint64>(samples.size()) * 1000000 / tone::kSampleRate;
    // Idle comes when the last byte reaches the server, well before it
    // sounds; the end is when the server has played all of it. Where the
    // server takes its buffer in large blocks the count runs ahead of the
    // sound, so the buffer's own length since the start is a floor. The
    // watchdog covers a server that stops playing without saying so.
    const qint64 watchdogMs = nominalUs / 1000 + 1500;
    bool played = false;
    if (sink->state() != QAudio::StoppedState && sink->error() == QAudio::NoError) {
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (sink->state() == QAudio::StoppedState) {
                loop.quit();
            } else if (sink->processedUSecs() >= nominalUs && clock.nsecsElapsed() / 1000 >= nominalUs) {
                played = true;
                loop.quit();
            } else if (clock.elapsed() > watchdogMs) {
                loop.quit();
            }
        });
        poll.start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    sink->stop();
    // The sink's destructor runs the event loop; left to the caller's own
    // loop, it cannot deliver a click queued during the tune before the
    // handler that played it has returned.
    sink->deleteLater();
    return played;
}

} // namespace zefro
