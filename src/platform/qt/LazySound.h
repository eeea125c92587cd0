#pragma once
#include "platform/MediaPlayer.h"
#include "platform/ToneDevice.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace zefro {

// Where the program looks for its sound module: beside itself (the build
// tree) and in its own folder of the library directory (installed). Only
// the program's folders: never a path from the environment.
QStringList SoundModuleCandidates();

// Loads the first candidate that is a sound module, once for the process.
// Empty when loaded (now or before); else why not.
QString LoadSoundModule(const QStringList& candidates);

// The sound adapters, made by the module at their first use; where it
// cannot be loaded they stay silent, as with no sound device.
class LazyToneDevice final : public ToneDevice {
public:
    bool open() override { return device().open(); }
    void queueNote(int frequency, int duration) override { device().queueNote(frequency, duration); }
    void start() override { device().start(); }
    void wait() override { device().wait(); }
    void close() override { device().close(); }
    ToneDevice& device();

private:
    std::unique_ptr<ToneDevice> real_;
};

class LazyMediaPlayer final : public MediaPlayer {
public:
    bool open(const QString& path) override { return player().open(path); }
    void playToEnd(const QString& path) override { player().playToEnd(path); }
    void close(const QString& path) override { player().close(path); }
    MediaPlayer& player();

private:
    std::unique_ptr<MediaPlayer> real_;
};

} // namespace zefro
