/*
 * Turns keyframe lists into changes on widgets and objects: a clip's Sample evaluates its tracks
 * at one time and hands each value to that track's setter. The factories build setters around a
 * QPointer, so a clip may outlive its targets. No playback position is kept here, so times can be
 * sampled in any order.
 */
#include "engine/widgets/AnimationClip.h"

#include "engine/widgets/CanvasGroup.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

float AnimationTrack::Evaluate(double time) const
{
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Keys must be in ascending time order, since the first key at or after the time closes the
    // segment. Keys (0 s, 0) and (2 s, 10) at 0.5 s give t = 0.25 and the value 2.5.
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        if (time > b.time) continue;
        const double span = b.time - a.time;
        const double t = span > 0 ? (time - a.time) / span : 1;
        return float(a.value + (b.value - a.value) * t);
    }
    return keys.back().value;
}

AnimationTrack AnimationTrack::Alpha(QWidget* widget, std::vector<Keyframe> keys)
{
    QPointer<QWidget> w(widget);
    return {[w](float v) {
                if (w) CanvasGroup::On(w)->SetAlpha(v);
            },
            std::move(keys)};
}

AnimationTrack AnimationTrack::X(QWidget* widget, std::vector<Keyframe> keys)
{
    // The other coordinate is read when the setter runs, so an X and a Y track can move the same
    // widget together.
    QPointer<QWidget> w(widget);
    return {[w](float v) {
                if (w) w->move(int(std::lround(v)), w->y());
            },
            std::move(keys)};
}

AnimationTrack AnimationTrack::Y(QWidget* widget, std::vector<Keyframe> keys)
{
    QPointer<QWidget> w(widget);
    return {[w](float v) {
                if (w) w->move(w->x(), int(std::lround(v)));
            },
            std::move(keys)};
}

AnimationTrack AnimationTrack::Property(QObject* object, const char* name, std::vector<Keyframe> keys)
{
    QPointer<QObject> o(object);
    // Copied into the setter, so the caller's string need not outlive this call.
    const QByteArray prop(name);
    return {[o, prop](float v) {
                if (o) o->setProperty(prop.constData(), QVariant(double(v)));
            },
            std::move(keys)};
}

double AnimationClip::Length() const
{
    if (length > 0) return length;
    double end = 0;
    for (const auto& track : tracks)
        if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
    return end;
}

void AnimationClip::Sample(double time) const
{
    // A track without keys is skipped because Evaluate would give 0 and overwrite the target.
    // Tracks run in list order, so the later of two on one target wins.
    for (const auto& track : tracks)
        if (track.apply && !track.keys.empty()) track.apply(track.Evaluate(time));
}
