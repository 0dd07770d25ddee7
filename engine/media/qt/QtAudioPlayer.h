#pragma once
// The audio source on Qt Multimedia. Clips are WAV files, each loaded once into its own
// QSoundEffect; playing one stops the previous one, so the player behaves as one source.
#include "engine/media/IAudioPlayer.h"

#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <memory>

class QtAudioPlayer final : public IAudioPlayer {
public:
    QtAudioPlayer();
    ~QtAudioPlayer() override;

    void Play(const AudioClip& clip, float volume) override;
    void Stop() override;
    void SetListenerVolume(float volume) override;
    float ListenerVolume() const override { return _listenerVolume; }

private:
    QSoundEffect* EffectFor(const QString& file);
    std::unique_ptr<QObject> _owner;  // parent of the cached effects
    QHash<QString, QSoundEffect*> _effects;
    QPointer<QSoundEffect> _current;
    float _clipVolume = 1;
    float _listenerVolume = 1;
};
