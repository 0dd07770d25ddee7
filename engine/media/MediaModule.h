#pragma once
// The platform's players sit on Qt Multimedia, which brings a dozen sound libraries with it: they
// are built as a module of their own (libvxomedia.so beside the program), loaded on the first
// player rather than at start. A module that does not load is reported once; audio then stays
// silent and video reports an error.
#include "engine/media/IAudioPlayer.h"
#include "engine/media/IVideoBackend.h"

#include <QString>
#include <memory>

namespace MediaModule {
std::unique_ptr<IAudioPlayer> NewAudioPlayer();
// Null when the module is missing (LoadError says why).
std::unique_ptr<IVideoBackend> NewVideoBackend(IVideoBackend::Events events);
QString LoadError();
}
