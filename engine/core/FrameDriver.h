#pragma once
// Runs one frame in a fixed order: time, input, Start and Update, tasks, LateUpdate, the
// scene switch, end-of-frame tasks, then the destroy queue. Tests call Step() by hand.
//
// The program calls Start(): the first frame runs once the event loop does, then frames are
// paced by a precise timer at the screen's refresh rate, each one aimed at its own due time
// so the average rate matches the display. While nothing needs frames (no component that
// animates, no task waiting on a frame or on time, no tween, a frame that changed nothing)
// the driver sleeps: its timer stops, and any event of the application (input, a network
// reply, a timer of its own) wakes it. A task waiting on time wakes it when its time is up.
// The time slept is added to game time at once, so waits last as long as they say and the
// first frame's delta runs from the wake.
//
// Scenes that draw every frame in a window of their own (the arena view) pace the driver
// from that window's frame signal instead: SetExternalPacing(true), then call Step() from
// the window's frameSwapped/requestUpdate signal.
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

class FrameDriver : public QObject {
    Q_OBJECT
public:
    static FrameDriver& Get();

    void Step();
    // framesPerSecond 0: the primary screen's refresh rate (60 when it reports none).
    void Start(int framesPerSecond = 0);
    void Stop();
    // The pace from the next frame on (0: the primary screen's refresh rate); a running driver
    // keeps running.
    void SetTargetFrameRate(int framesPerSecond);
    bool Running() const { return _running; }
    bool Sleeping() const { return _sleeping; }
    double FramePeriod() const { return _period; }

    // The window's frame signal steps the driver; the timer and the idle sleep stay off.
    void SetExternalPacing(bool on);
    bool ExternalPacing() const { return _external; }
    // Ends a sleep; the next frame comes at once. Any application event does this too.
    void Wake();
    // What the pacing timer runs: a frame, then the choice between the next frame and a sleep
    // (tests call it by hand). The sleep chosen last: seconds until a time wait is up, -1 for
    // until an event.
    void TimedFrame();
    double PlannedSleep() const { return _plannedSleep; }

    // Hooks for the input layer: before the updates, and after the frame (to clear edges).
    void AddFrameBeginHook(std::function<void()> hook) { _begin.push_back(std::move(hook)); }
    void AddFrameEndHook(std::function<void()> hook) { _end.push_back(std::move(hook)); }
    // Asked before the driver sleeps: true keeps frames coming (a running tween, a count of
    // frames someone waits for).
    void AddBusyCheck(std::function<bool()> check) { _busy.push_back(std::move(check)); }

signals:
    void FrameEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrameDriver();
    static void RunHooks(const std::vector<std::function<void()>>& hooks);
    void ScheduleNext();
    // How long the driver may sleep after the frame that just ran: 0 for not at all, a
    // negative value for until an event.
    double IdleSpan(bool quietFrame) const;
    void Sleep(double seconds);

    QTimer _timer;
    std::vector<std::function<void()>> _begin;
    std::vector<std::function<void()>> _end;
    std::vector<std::function<bool()>> _busy;
    bool _inFrame = false;
    bool _running = false;
    bool _sleeping = false;
    bool _external = false;
    bool _filterInstalled = false;
    double _period = 1.0 / 60.0;
    double _plannedSleep = 0;
    double _nextDue = 0;  // real seconds (Time::RealtimeSinceStartup) of the next frame
};
