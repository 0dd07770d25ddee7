/*
 * Keeps one shared set of frame times, measured from a start reading of a replaceable clock.
 * BeginFrame turns the clock's advance into the frame's deltas and adds them to the totals, which
 * then stand still until the next frame or a SkipIdle; RealtimeSinceStartup reads the clock live.
 * Pause holds override the scale without changing it.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <set>

namespace {
struct TimeState {
    std::shared_ptr<Clock> clock = std::make_shared<SteadyClock>();
    // Needs clock to be declared, and so initialized, before it.
    double start = clock->Now();
    double lastFrame = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double gameTime = 0;
    double unscaledTime = 0;
    long long frames = 0;
    float maxDelta = std::numeric_limits<float>::infinity();
    std::set<long long> holds;
    long long lastHold = 0;
};
TimeState& State()
{
    static TimeState state;
    return state;
}
}

double SteadyClock::Now() const
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

float Time::DeltaTime() { return State().delta; }
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
float Time::TimeScale() { return State().holds.empty() ? State().scale : 0.0f; }
void Time::SetTimeScale(float scale) { State().scale = std::max(0.0f, scale); }
float Time::BaseTimeScale() { return State().scale; }

long long Time::HoldPause()
{
    TimeState& s = State();
    // Numbers are not reused until a Reset, so releasing a hold twice cannot end another one.
    s.holds.insert(++s.lastHold);
    return s.lastHold;
}

void Time::ReleasePause(long long hold) { State().holds.erase(hold); }
int Time::PauseHolds() { return int(State().holds.size()); }
double Time::GameTime() { return State().gameTime; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::RealtimeSinceStartup() { return State().clock->Now() - State().start; }
long long Time::FrameCount() { return State().frames; }
void Time::SetMaximumDeltaTime(float seconds) { State().maxDelta = seconds; }
Clock& Time::CurrentClock() { return *State().clock; }

void Time::Reset(std::shared_ptr<Clock> clock)
{
    TimeState fresh;
    fresh.clock = clock ? std::move(clock) : std::make_shared<SteadyClock>();
    fresh.start = fresh.clock->Now();
    State() = std::move(fresh);
}

double Time::SkipIdle(double keep)
{
    TimeState& s = State();
    // With the last frame at 10, the clock at 12.5 and keep 0.02, 2.48 seconds are skipped and the
    // next delta starts counting from 12.48.
    const double skipped = (s.clock->Now() - s.start) - s.lastFrame - keep;
    if (!(skipped > 0)) return 0;
    s.lastFrame += skipped;
    s.unscaledTime += skipped;
    s.gameTime += skipped * Time::TimeScale();
    return skipped;
}

void Time::BeginFrame()
{
    TimeState& s = State();
    const double now = s.clock->Now() - s.start;
    s.unscaledDelta = std::min(static_cast<float>(now - s.lastFrame), s.maxDelta);
    // Moves by the full advance even when the delta was capped, so a long stall is not paid back
    // over later frames.
    s.lastFrame = now;
    s.delta = s.unscaledDelta * Time::TimeScale();
    s.unscaledTime += s.unscaledDelta;
    s.gameTime += s.delta;
    ++s.frames;
}
