#pragma once
// Game and real time of the frame loop. Game delta = unscaled delta x time scale; a time
// scale of 0 freezes game time (and everything waiting on it) while frames keep running.
// The clock is injectable so tests step time by hand.
#include <memory>

class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;  // seconds, monotonic
};

class SteadyClock final : public Clock {
public:
    double Now() const override;
};

class ManualClock final : public Clock {
public:
    double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0;
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double GameTime();              // game seconds since start (scaled)
    static double UnscaledTime();          // real seconds since start, as of this frame
    static double RealtimeSinceStartup();  // real seconds now, between frames too
    static long long FrameCount();

    // Installs a clock (tests pass a ManualClock they keep a pointer to) and resets every value.
    static void Reset(std::shared_ptr<Clock> clock);
    static Clock& CurrentClock();
    // Called once per frame by the frame driver.
    static void BeginFrame();
    // Longest delta a single frame may report, so a stall does not teleport game state.
    // Unlimited after Reset; the program sets a third of a second.
    static void SetMaximumDeltaTime(float seconds);
    // After the driver slept: counts the real time since the last frame, less `keep` (the
    // delta the coming frame will report), into game and real time at once. Returns the real
    // seconds counted (0 when there were none).
    static double SkipIdle(double keep);
};
