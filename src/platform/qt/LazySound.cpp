#include "platform/qt/LazySound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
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

// Says once why there is no sound, on the terminal, as a missing device does.
void warnOnce(const QString& problem)
{
    static bool said = false;
    if (!said && !problem.isEmpty())
        std::fprintf(stderr, "zefro1: no sound: %s\n", qPrintable(problem));
    said = true;
}

} // namespace

QStringList SoundModuleCandidates()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return {dir + QLatin1Char('/') + QLatin1String(kModuleName),
            QDir::cleanPath(dir + QLatin1Char('/') + QString::fromUtf8(ZEFRO_MODULE_DIR_FROM_BIN) + QLatin1Char('/') +
                            QLatin1String(kModuleName))};
}

QString LoadSoundModule(const QStringList& candidates)
{
    Factories& f = factories();
    if (f.newToneDevice && f.newMediaPlayer)
        return {};
    QString problem = QStringLiteral("%1 is not installed").arg(QLatin1String(kModuleName));
    for (const QString& candidate : candidates) {
        if (!QFileInfo::exists(candidate))
            continue;
        // Kept for the life of the process: its objects outlive any scope here.
        void* module = dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            problem = QString::fromLocal8Bit(dlerror());
            continue;
        }
        Factories found;
        found.newToneDevice = reinterpret_cast<ToneDevice* (*)()>(dlsym(module, "zefro_sound_new_tone_device"));
        found.newMediaPlayer = reinterpret_cast<MediaPlayer* (*)()>(dlsym(module, "zefro_sound_new_media_player"));
        if (found.newToneDevice && found.newMediaPlayer) {
            f = found;
            return {};
        }
        problem = QStringLiteral("%1 is not a sound module").arg(candidate);
    }
    return problem;
}

namespace {

// The adapter the module makes, or a silent one where it cannot be loaded.
template <class Null, class Adapter>
Adapter& made(std::unique_ptr<Adapter>& real, Adapter* (*Factories::*factory)())
{
    if (!real) {
        warnOnce(LoadSoundModule(SoundModuleCandidates()));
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
