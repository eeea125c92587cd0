/*
 * Creates the Qt-backed sound objects behind unmangled C symbol names.
 */
#include "platform/sound/SoundModule.h"

#include "platform/sound/QtMediaPlayer.h"
#include "platform/sound/QtToneDevice.h"

extern "C" {
// No pointer is kept here: the caller owns each new object.
Q_DECL_EXPORT zefro::ToneDevice* zefro_sound_new_tone_device() { return new zefro::QtToneDevice(); }
Q_DECL_EXPORT zefro::MediaPlayer* zefro_sound_new_media_player() { return new zefro::QtMediaPlayer(); }
}
