#pragma once
// A named clip: tracks of keyframed float values, each applied through a setter.
// Values between keyframes are interpolated linearly; before the first and after the last
// key the end values hold.
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QObject;
class QWidget;

struct Keyframe {
    double time;  // seconds from the clip's start
    float value;
};

struct AnimationTrack {
    std::function<void(float)> apply;
    std::vector<Keyframe> keys;
    float Evaluate(double time) const;

    // Common targets. The setter does nothing once the target is gone.
    static AnimationTrack Alpha(QWidget* widget, std::vector<Keyframe> keys);  // CanvasGroup alpha
    static AnimationTrack X(QWidget* widget, std::vector<Keyframe> keys);
    static AnimationTrack Y(QWidget* widget, std::vector<Keyframe> keys);
    static AnimationTrack Property(QObject* object, const char* name, std::vector<Keyframe> keys);
};

struct AnimationClip {
    QString name;
    double length = 0;  // seconds; 0 takes the last keyframe's time
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    double Length() const;
    void Sample(double time) const;
};
