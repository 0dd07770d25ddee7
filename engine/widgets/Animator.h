#pragma once
// Plays named clips forward or backward on game time (or unscaled time), as a component.
// onFinished runs with the clip's name when a non-looping clip reaches its end.
#include "engine/core/Behaviour.h"
#include "engine/widgets/AnimationClip.h"
#include "engine/widgets/Event.h"

#include <QHash>
#include <QString>

class Animator : public Behaviour {
    Q_OBJECT
public:
    void AddClip(AnimationClip clip);
    bool HasClip(const QString& name) const { return _clips.contains(name); }
    // Seconds of a clip (0 when unknown) and where it stands: the current clip's time, else 0.
    double ClipLength(const QString& name) const;
    double ClipTime(const QString& name) const;
    // normalizedTime < 0 starts at the clip's beginning (its end when playing backward).
    bool Play(const QString& name, float speed = 1, float normalizedTime = -1);
    void PlayBackward(const QString& name) { Play(name, -1); }
    void Stop();
    // Jumps to a point of the clip and applies it, without playing.
    void Sample(const QString& name, float normalizedTime);

    bool IsPlaying() const { return _playing; }
    QString CurrentClip() const { return _current; }
    float NormalizedTime() const;
    void SetIgnoreTimeScale(bool on) { _unscaled = on; }

    Event<const QString&> onFinished;

protected:
    void Update() override;
    bool WantsFrames() const override { return _playing; }

private:
    QHash<QString, AnimationClip> _clips;
    QString _current;
    double _time = 0;
    float _speed = 1;
    bool _playing = false;
    bool _unscaled = false;
};
