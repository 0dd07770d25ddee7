/*
 * Holds the running tweens in one process-wide list and steps them once per frame. Run marks a
 * tween with the same owner and key dead, then appends a new entry; the first entry also installs
 * the frame hook. AdvanceAll walks a copy of the list and erases dead entries only at its end, so
 * callbacks may start or stop tweens during the walk. The list has no lock, so calls belong on the
 * thread that runs the frames.
 */
#include "engine/widgets/Tween.h"

#include "engine/core/FrameDriver.h"
#include "engine/core/Time.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {
struct Entry {
    QPointer<QObject> owner;
    QByteArray key;
    double duration = 0;
    double elapsed = 0;
    bool unscaled = false;
    // Set instead of erasing the entry, which AdvanceAll may be walking; the end of its pass
    // removes it.
    bool dead = false;
    Tween::Ease ease = Tween::Ease::Linear;
    std::function<void(float)> apply;
    std::function<void()> done;
};

std::vector<std::shared_ptr<Entry>>& Entries()
{
    static std::vector<std::shared_ptr<Entry>> entries;
    return entries;
}

void EnsureHook()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    FrameDriver::Get().AddFrameBeginHook([] { Tween::AdvanceAll(); });
    FrameDriver::Get().AddBusyCheck([] { return Tween::RunningCount() > 0; });
}

// Maps linear progress to eased progress, with 0 and 1 staying fixed. At t = 0.25, InOut gives
// 0.156 (slow start), Out gives 0.4375 (fast start) and Linear gives 0.25.
float Eased(Tween::Ease ease, float t)
{
    switch (ease) {
    case Tween::Ease::InOut: return t * t * (3 - 2 * t);
    case Tween::Ease::Out: return 1 - (1 - t) * (1 - t);
    case Tween::Ease::Linear: break;
    }
    return t;
}

// A null key matches all tweens of the owner. Only the mark is set, so neither apply nor done
// runs.
void Kill(QObject* owner, const QByteArray* key)
{
    for (auto& e : Entries())
        if (!e->dead && e->owner == owner && (!key || e->key == *key)) e->dead = true;
}
}

void Tween::Run(QObject* owner, const char* key, double duration, bool ignoreTimeScale,
                std::function<void(float)> apply, std::function<void()> done, Ease ease)
{
    if (!owner || !apply) return;
    const QByteArray k(key);
    Kill(owner, &k);
    // With no duration, apply(1) and done run before Run returns and no entry is made. This also
    // keeps the division by duration in AdvanceAll away from zero. The older tween is already dead
    // by then, so it cannot overwrite the final value.
    if (duration <= 0) {
        apply(1);
        if (done) done();
        return;
    }
    EnsureHook();
    auto e = std::make_shared<Entry>();
    e->owner = owner;
    e->key = k;
    e->duration = duration;
    e->unscaled = ignoreTimeScale;
    e->ease = ease;
    e->apply = std::move(apply);
    e->done = std::move(done);
    Entries().push_back(std::move(e));
}

void Tween::Float(QObject* owner, const char* key, float from, float to, double duration, bool ignoreTimeScale,
                  std::function<void(float)> apply, std::function<void()> done)
{
    if (!apply) return;
    // The lambda captures by value because it outlives this call. From 1 to 0, progress 0.25
    // applies 0.75.
    Run(
        owner, key, duration, ignoreTimeScale, [=](float t) { apply(from + (to - from) * t); }, std::move(done));
}

void Tween::Color(QObject* owner, const char* key, QColor from, QColor to, double duration, bool ignoreTimeScale,
                  std::function<void(QColor)> apply, std::function<void()> done)
{
    if (!apply) return;
    Run(
        owner, key, duration, ignoreTimeScale, [=](float t) { apply(Lerp(from, to, t)); }, std::move(done));
}

void Tween::Stop(QObject* owner, const char* key)
{
    const QByteArray k(key);
    Kill(owner, &k);
}

void Tween::StopAll(QObject* owner) { Kill(owner, nullptr); }

bool Tween::IsRunning(QObject* owner, const char* key)
{
    const QByteArray k(key);
    return std::any_of(Entries().begin(), Entries().end(),
                       [&](const auto& e) { return !e->dead && e->owner && e->owner == owner && e->key == k; });
}

int Tween::RunningCount()
{
    return int(std::count_if(Entries().begin(), Entries().end(), [](const auto& e) { return !e->dead && e->owner; }));
}

QColor Tween::Lerp(const QColor& a, const QColor& b, float t)
{
    // Both colours are converted to RGB first, so the components mixed below belong to one colour
    // model.
    const QColor x = a.toRgb(), y = b.toRgb();
    auto mix = [t](float p, float q) { return p + (q - p) * t; };
    return QColor::fromRgbF(mix(x.redF(), y.redF()), mix(x.greenF(), y.greenF()), mix(x.blueF(), y.blueF()),
                            mix(x.alphaF(), y.alphaF()));
}

void Tween::AdvanceAll()
{
    // A snapshot: applying may start, replace or stop tweens.
    const auto snapshot = Entries();
    // Tweens added by a callback are not in the copy and take their first step on the next pass.
    // One stopped by an earlier callback is still in it, hence the dead test.
    for (const auto& e : snapshot) {
        if (e->dead) continue;
        if (!e->owner) {
            e->dead = true;
            continue;
        }
        e->elapsed += e->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // Clamping makes the last step land exactly on 1: with a duration of 0.12 and 0.15
        // elapsed, the ratio 1.25 becomes 1.
        const float t = float(std::clamp(e->elapsed / e->duration, 0.0, 1.0));
        e->apply(Eased(e->ease, t));
        // Tested again because apply may have stopped or replaced this tween, and then done must
        // not run.
        if (t >= 1 && !e->dead) {
            // Marked before done runs, so IsRunning already answers false there and done can start
            // the same key anew.
            e->dead = true;
            if (e->done) e->done();
        }
    }
    std::erase_if(Entries(), [](const auto& e) { return e->dead; });
}
