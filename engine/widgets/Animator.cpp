/*
 * Holds one current clip and a time in seconds within it. Play sets both and applies the first
 * pose at once; Update then moves the time by the frame's delta times the signed speed and samples
 * the clip again. Stop leaves the last pose in place, and starting another clip replaces the
 * current one.
 */
#include "engine/widgets/Animator.h"

#include "engine/core/Time.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

void Animator::AddClip(AnimationClip clip)
{
    // Taken before the move, which may empty the clip's own name. A clip already stored under this
    // name is replaced.
    const QString name = clip.name;
    _clips.insert(name, std::move(clip));
}

bool Animator::Play(const QString& name, float speed, float normalizedTime)
{
    auto it = _clips.constFind(name);
    if (it == _clips.constEnd()) {
        qWarning("Animator: no clip '%s'", qPrintable(name));
        return false;
    }
    _current = name;
    _speed = speed == 0 ? 1 : speed;
    const double length = it->Length();
    if (normalizedTime < 0) _time = _speed > 0 ? 0 : length;
    else _time = std::clamp(double(normalizedTime), 0.0, 1.0) * length;
    _playing = true;
    it->Sample(_time);
    return true;
}

void Animator::Stop() { _playing = false; }

double Animator::ClipLength(const QString& name) const
{
    auto it = _clips.constFind(name);
    return it == _clips.constEnd() ? 0 : it->Length();
}

double Animator::ClipTime(const QString& name) const { return name == _current ? _time : 0; }

// Also makes the clip current and ends any playback in progress, without running onFinished.
void Animator::Sample(const QString& name, float normalizedTime)
{
    auto it = _clips.constFind(name);
    if (it == _clips.constEnd()) return;
    _current = name;
    _playing = false;
    _time = std::clamp(double(normalizedTime), 0.0, 1.0) * it->Length();
    it->Sample(_time);
}

float Animator::NormalizedTime() const
{
    auto it = _clips.constFind(_current);
    if (it == _clips.constEnd()) return 0;
    const double length = it->Length();
    return length > 0 ? float(_time / length) : 1;
}

void Animator::Update()
{
    if (!_playing) return;
    auto it = _clips.constFind(_current);
    if (it == _clips.constEnd()) {
        _playing = false;
        return;
    }
    const double length = it->Length();
    _time += (_unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * _speed;
    bool finished = false;
    if (it->loop && length > 0) {
        // fmod keeps the sign, so backward play needs the correction below: with a length of 2, a
        // time of -0.5 stays -0.5 and then becomes 1.5.
        _time = std::fmod(_time, length);
        if (_time < 0) _time += length;
    } else if (_time >= length || _time <= 0) {
        _time = std::clamp(_time, 0.0, length);
        // Only the end that the speed heads for counts. A forward clip still at 0 after a frame
        // with zero delta is clamped here too, but goes on playing.
        finished = (_speed > 0) == (_time >= length);
    }
    it->Sample(_time);
    if (finished) {
        // Cleared before the callback so that a listener can start another clip and have it keep
        // running. The name is copied because such a Play changes _current while the listener
        // still holds the reference.
        _playing = false;
        const QString name = _current;
        onFinished.Invoke(name);
    }
}
