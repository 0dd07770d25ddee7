#pragma once
// Value tweens driven once per frame by the frame driver, on game time (frozen at time scale
// 0) or on unscaled time. A tween belongs to an owner object and a key: starting another
// with the same owner and key replaces it; a destroyed owner ends it silently.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <functional>

namespace Tween {
enum class Ease { Linear, InOut, Out };

// apply(t) gets the eased progress in [0, 1]; done runs after the last apply.
void Run(QObject* owner, const char* key, double duration, bool ignoreTimeScale, std::function<void(float)> apply,
         std::function<void()> done = {}, Ease ease = Ease::Linear);
void Float(QObject* owner, const char* key, float from, float to, double duration, bool ignoreTimeScale,
           std::function<void(float)> apply, std::function<void()> done = {});
void Color(QObject* owner, const char* key, QColor from, QColor to, double duration, bool ignoreTimeScale,
           std::function<void(QColor)> apply, std::function<void()> done = {});
// Stops without a last apply and without done.
void Stop(QObject* owner, const char* key);
void StopAll(QObject* owner);
bool IsRunning(QObject* owner, const char* key);
int RunningCount();

QColor Lerp(const QColor& a, const QColor& b, float t);
// Advances every tween; installed as a frame hook by the first Run.
void AdvanceAll();
}
