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
    // The scale game time runs at: 0 while a pause hold is held, else the one last set.
    static float TimeScale();
    // Sets the scale (a pauser's own 0, or the one it saved); holds keep time stopped over it.
    static void SetTimeScale(float scale);
    // The scale last set, whatever the holds: what a pauser saves to restore later.
    static float BaseTimeScale();
    // A counted stop of game time, for pausers that may overlap (a tour highlight over the
    // exercise's pause menu): each hold is released by its own id, exactly once, so no pauser
    // restores a scale saved while another one had time stopped. An unknown id is ignored.
    static long long HoldPause();
    static void ReleasePause(long long hold);
    static int PauseHolds();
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
