#pragma once
// Fades the image it sits on in or out when it starts: after a short wait on game time (so
// a screen that opens paused holds it), the image's alpha moves to 1 or 0 over a duration of
// real time.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Graphic.h"

#include <QPointer>

class ImageEffect : public Behaviour {
    Q_OBJECT
public:
    enum class Type { FadeIn = 0, FadeOut = 1 };

    Type _imageEffectType = Type::FadeIn;
    float _initialDelay = 0.1f;    // seconds of game time
    float _effectDuration = 1.0f;  // seconds of real time
    QPointer<Graphic> _image;

protected:
    void Start() override;
    bool WantsFrames() const override { return false; }

private:
    Task Run();
};
