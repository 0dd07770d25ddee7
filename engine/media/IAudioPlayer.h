#pragma once
// One audio source for short clips, with a listener (master) volume over it. A new clip
// replaces the one still playing.
#include "engine/media/AudioClip.h"

class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;
    virtual void Play(const AudioClip& clip, float volume) = 0;
    virtual void Stop() = 0;
    virtual void SetListenerVolume(float volume) = 0;
    virtual float ListenerVolume() const = 0;
};
