#pragma once
// A player that makes no sound and remembers what it was asked to play: for tests and
// machines without an audio device. A clip counts as heard when the listener volume is above 0.
#include "engine/media/IAudioPlayer.h"

#include <vector>

class SilentAudioPlayer final : public IAudioPlayer {
public:
    struct PlayedClip {
        AudioClip clip;
        float volume = 0;
        float listenerVolume = 0;
        bool Heard() const { return volume > 0 && listenerVolume > 0; }
    };

    void Play(const AudioClip& clip, float volume) override;
    void Stop() override { ++_stops; }
    void SetListenerVolume(float volume) override { _listenerVolume = volume; }
    float ListenerVolume() const override { return _listenerVolume; }

    const std::vector<PlayedClip>& Played() const { return _played; }
    int Stops() const { return _stops; }
    void Clear()
    {
        _played.clear();
        _stops = 0;
    }

private:
    std::vector<PlayedClip> _played;
    float _listenerVolume = 1;
    int _stops = 0;
};
