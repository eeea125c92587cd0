/*
 * Loads the sound module at first use and falls back to silent adapters when that fails. The first
 * call on a lazy adapter goes through made, which loads the module, asks the matching factory for
 * the real object and keeps it; later calls go straight to that object. Both adapters share one
 * pair of factories for the process.
 */
#include "platform/qt/LazySound.h"

#include "platform/qt/Modules.h"

#include <dlfcn.h>

namespace zefro {

namespace {

struct Factories {
    ToneDevice* (*newToneDevice)() = nullptr;
    MediaPlayer* (*newMediaPlayer)() = nullptr;
};

Factories& factories()
{
    static Factories loaded;
    return loaded;
}

const char* const kModuleName = "libzefro_sound.so";

} // namespace

QStringList SoundModuleCandidates() { return ModuleCandidates(kModuleName); }

QString LoadSoundModule(const QStringList& candidates)
{
    Factories& f = factories();
    if (f.newToneDevice && f.newMediaPlayer)
        return {};
    void* module = nullptr;
    QString problem = OpenModule(candidates, kModuleName, "zefro_sound_new_tone_device", "sound", &module);
    if (!problem.isEmpty())
        return problem;
    Factories found;
    found.newToneDevice = reinterpret_cast<ToneDevice* (*)()>(dlsym(module, "zefro_sound_new_tone_device"));
    found.newMediaPlayer = reinterpret_cast<MediaPlayer* (*)()>(dlsym(module, "zefro_sound_new_media_player"));
    // Only the second entry needs a check, as OpenModule accepts a file only when it exports the
    // first.
    if (!found.newMediaPlayer)
        return QStringLiteral("%1 is not a sound module").arg(QLatin1String(kModuleName));
    // Stored only when both entries were found, so a failed load leaves the factories null and
    // made picks the silent adapter.
    f = found;
    return {};
}

namespace {

// The adapter the module makes, or a silent one where it cannot be loaded.
template <class Null, class Adapter>
Adapter& made(std::unique_ptr<Adapter>& real, Adapter* (*Factories::*factory)())
{
    if (!real) {
        WarnModuleMissing("no sound", LoadSoundModule(SoundModuleCandidates()));
        if (auto make = factories().*factory)
            real.reset(make());
        else
            real = std::make_unique<Null>();
    }
    return *real;
}

} // namespace

ToneDevice& LazyToneDevice::device() { return made<NullToneDevice>(real_, &Factories::newToneDevice); }
MediaPlayer& LazyMediaPlayer::player() { return made<NullMediaPlayer>(real_, &Factories::newMediaPlayer); }

} // namespace zefro
