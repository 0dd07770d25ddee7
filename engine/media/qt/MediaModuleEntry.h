#pragma once
// The media module's entry points, the only names it exports; MediaModule resolves them by
// these names. Each returns a new object that the caller owns.
#include "engine/media/IAudioPlayer.h"
#include "engine/media/IVideoBackend.h"

#define VXO_MEDIA_EXPORT __attribute__((visibility("default")))

extern "C" {
VXO_MEDIA_EXPORT IAudioPlayer* vxo_media_new_audio_player();
VXO_MEDIA_EXPORT IVideoBackend* vxo_media_new_video_backend(IVideoBackend::Events events);
}
