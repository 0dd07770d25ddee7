#include "training/display/Fps.h"

#include "engine/core/Time.h"

#include <cmath>

QString Fps::LabelFor(float timeScale, float frameTime)
{
    if (timeScale != 1) return QStringLiteral("Pause");
    // Ties round to even.
    return QStringLiteral("FPS :") + QString::number(std::nearbyint(frameTime > 0 ? 1 / frameTime : 0));
}

// The waits run on real time: on game time a pause (time scale 0) would hold the task in its
// wait, and the label could never say "Pause".
Task Fps::Run()
{
    for (;;) {
        if (Time::TimeScale() != 1) {
            label = LabelFor(Time::TimeScale(), 0);
            co_await WaitSecondsRealtime(0.5);
            continue;
        }
        co_await WaitSecondsRealtime(0.1);
        const float dt = Time::DeltaTime();
        count = dt > 0 ? 1 / dt : 0;
        label = LabelFor(1, dt);
        co_await WaitSecondsRealtime(0.5);
    }
}
