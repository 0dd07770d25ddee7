#pragma once
// Plays a clip chosen by a control binding on the shared source.
#include "engine/core/Behaviour.h"
#include "engine/media/AudioClip.h"

class PersistentAudioPlayer : public Behaviour {
    Q_OBJECT
public:
    void Play(const AudioClip& clip);
};
