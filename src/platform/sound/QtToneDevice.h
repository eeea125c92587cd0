#pragma once
#include "platform/ToneDevice.h"

#include <QtGlobal>
#include <memory>
#include <utility>
#include <vector>

class QTimer;

namespace zefro {

// The synthesizer behind the real tone device: notes in, 16-bit mono PCM out.
// Pure, so the sound can be checked without an audio system.
namespace tone {

inline constexpr int kSampleRate = 44100;
// Peak of the waveform in sample units: about -8 dB below full scale, so the
// tunes are friendly at any volume the machine is left at.
inline constexpr double kAmplitude = 13000.0;
// Length of each fade where a note starts or stops (3 ms).
inline constexpr int kFadeSamples = kSampleRate * 3 / 1000;
// Two neighbouring notes closer than this in pitch glide into each other
// without a fade, and so do short notes (under two fades long) within an
// octave: a sweep sounds as one gliding tone.
inline constexpr double kGlideRatio = 1.06;

using NoteList = std::vector<std::pair<int, int>>;  // (frequency Hz, duration ms)

// The sample at which a point MS milliseconds into the buffer falls: the
// notes' boundaries are placed on the running total, so the buffer holds
// exactly samplesAt(total duration) samples whatever the notes.
qint64 samplesAt(qint64 ms);

// The waveform's shape: a sine with a little of its third harmonic, warmer
// than a bare sine on small speakers and far from a harsh square.
double shape(double phase);
// The largest step between two samples of the waveform at FREQUENCY, at the
// full amplitude kAmplitude.
double maxStep(int frequency);

// Renders NOTES back to back. The phase runs on across notes, so nothing
// jumps where notes glide; anywhere else (two distinct notes, a sweep that
// starts again, the start and the end) the sound fades out and in over
// kFadeSamples. Notes of duration 0 give no samples; a frequency of 0 or
// less, or above what the rate can carry, is silence.
std::vector<qint16> render(const NoteList& notes);

} // namespace tone

// The real tone device over Qt Multimedia. The notes started between an
// open() and its close() sound as one buffer, rendered at close() and played
// there, so a sweep played one note at a time has no cost per note: the
// voice plays its notes in order, wait() has nothing to wait for before the
// pass ends, and close() returns once the pass has sounded but for its last
// kLeadMs, which are already with the sound server.
// The passes of a tune (and tunes that follow each other at once) share one
// QAudioSink: a pass closed is joined without a gap by the next one, and the
// sink's start-up (about 20 ms, plus as much again to see a fresh stream
// end) is paid once per tune instead of once per pass. A sink left unused
// for kReleaseMs is let go.
// The wait runs a local event loop that excludes user input: painting and
// timers go on, clicks are handled after the tune.
// No output device, a device already in use, or an audio error: open()
// fails or the pass ends at once; nothing ever waits for sound that cannot
// play.
class QtToneDevice final : public ToneDevice {
public:
    // Enough for the next pass to be rendered and handed over before the
    // sound runs out (the sink takes data in 20 ms periods).
    static constexpr int kLeadMs = 40;
    static constexpr int kReleaseMs = 250;

    QtToneDevice();
    ~QtToneDevice() override;

    bool open() override;
    void queueNote(int frequency, int duration) override;
    void start() override;
    void wait() override;
    void close() override;

    class Stream;

private:
    void release();

    bool open_ = false;
    tone::NoteList queued_;
    tone::NoteList started_;
    std::unique_ptr<Stream> stream_;
    std::unique_ptr<QTimer> releaseTimer_;
};

} // namespace zefro
