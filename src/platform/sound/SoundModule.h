#pragma once
// The entry points of the sound module (libzefro_sound.so), which the
// program loads at its first sound rather than at start-up: QtMultimedia
// and what it brings (PulseAudio, libsndfile and its codecs, QtNetwork)
// cost the start some 4 ms and 3 MB.
#include "platform/MediaPlayer.h"
#include "platform/ToneDevice.h"

extern "C" {
zefro::ToneDevice* zefro_sound_new_tone_device();
zefro::MediaPlayer* zefro_sound_new_media_player();
}
