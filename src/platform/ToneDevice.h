#pragma once

namespace zefro {

// A single-voice tone generator: notes are queued, started, waited for.
// Durations are in milliseconds.
class ToneDevice {
public:
    virtual ~ToneDevice() = default;
    // False when no device can be had; the tune is then skipped.
    virtual bool open() = 0;
    virtual void queueNote(int frequency, int duration) = 0;
    virtual void start() = 0;
    // Returns when the queued notes have played, or at once when they cannot.
    virtual void wait() = 0;
    virtual void close() = 0;
};

class NullToneDevice final : public ToneDevice {
public:
    bool open() override { return false; }
    void queueNote(int, int) override {}
    void start() override {}
    void wait() override {}
    void close() override {}
};

} // namespace zefro
