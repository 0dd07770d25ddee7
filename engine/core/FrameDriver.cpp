#include "engine/core/FrameDriver.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

FrameDriver& FrameDriver::Get()
{
    static FrameDriver* driver = new FrameDriver;  // outlives every scene; see Engine::Shutdown
    return *driver;
}

FrameDriver::FrameDriver()
{
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &FrameDriver::TimedFrame);
}

namespace {
double RateFor(int framesPerSecond)
{
    double rate = framesPerSecond;
    if (rate <= 0) {
        const QScreen* screen =
            qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
        rate = screen ? screen->refreshRate() : 0;
        if (!(rate >= 10 && rate <= 1000)) rate = 60;
    }
    return rate;
}
}

void FrameDriver::Start(int framesPerSecond)
{
    _period = 1.0 / RateFor(framesPerSecond);
    _running = true;
    _sleeping = false;
    if (!_filterInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        _filterInstalled = true;
    }
    // The first frame as soon as the event loop runs: it builds the first scene, so the window's
    // first paint already shows it.
    _nextDue = Time::RealtimeSinceStartup();
    if (!_external) ScheduleNext();
}

void FrameDriver::SetTargetFrameRate(int framesPerSecond) { _period = 1.0 / RateFor(framesPerSecond); }

void FrameDriver::Stop()
{
    _running = false;
    _sleeping = false;
    _timer.stop();
}

void FrameDriver::SetExternalPacing(bool on)
{
    if (_external == on) return;
    _external = on;
    if (_external) {
        _timer.stop();
        _sleeping = false;
    } else if (_running) {
        _nextDue = Time::RealtimeSinceStartup();
        ScheduleNext();
    }
}

void FrameDriver::Wake()
{
    if (!_sleeping) return;
    _sleeping = false;
    // The time slept counts at once; the coming frame's delta runs from now.
    if (const double slept = Time::SkipIdle(0); slept > 0) TaskScheduler::Get().Elapse(slept);
    _nextDue = Time::RealtimeSinceStartup();
    ScheduleNext();
}

bool FrameDriver::eventFilter(QObject*, QEvent* event)
{
    if (_sleeping) {
        switch (event->type()) {
        // What painting and layout post to themselves changes nothing a frame looks at.
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::LayoutRequest:
        case QEvent::Polish:
        case QEvent::PolishRequest:
        case QEvent::ChildPolished:
        case QEvent::DeferredDelete: break;
        default: Wake();
        }
    }
    return false;
}

void FrameDriver::ScheduleNext()
{
    const double wait = _nextDue - Time::RealtimeSinceStartup();
    _timer.start(std::max(0, static_cast<int>(std::lround(wait * 1000.0))));
}

void FrameDriver::TimedFrame()
{
    if (!_running || _external) return;
    if (_sleeping) {
        Wake();  // a task's time is up
        return;
    }
    const auto activity = [] { return TaskScheduler::Get().Activity() + Lifecycle::StartCount(); };
    const unsigned long long before = activity();
    Step();
    if (!_running || _external) return;
    const bool quiet = activity() == before;
    const double idle = IdleSpan(quiet);
    if (idle != 0) {
        Sleep(idle);
        return;
    }
    // Aimed at each frame's own due time: 16 and 17 ms steps that average the display's period.
    _nextDue += _period;
    const double now = Time::RealtimeSinceStartup();
    if (_nextDue < now - _period) _nextDue = now;  // fell behind (a stall): do not race to catch up
    ScheduleNext();
}

double FrameDriver::IdleSpan(bool quietFrame) const
{
    if (!quietFrame || Lifecycle::HasPendingWork() || SceneManager::Get().ActivationDue()) return 0;
    for (const auto& busy : _busy)
        if (busy()) return 0;
    const double components = Lifecycle::FramesDueIn();
    if (components == 0) return 0;
    const double tasks = TaskScheduler::Get().IdleSpan();
    if (tasks == 0) return 0;
    if (components < 0) return tasks;
    if (tasks < 0) return components;
    return std::min(components, tasks);
}

void FrameDriver::Sleep(double seconds)
{
    _sleeping = true;
    _plannedSleep = seconds;
    if (seconds > 0) {
        // Past the deadline by a millisecond, so the waiting task is surely due.
        _timer.start(static_cast<int>(std::min(std::ceil(seconds * 1000.0) + 1, 1e9)));
    } else {
        _timer.stop();
    }
}

void FrameDriver::RunHooks(const std::vector<std::function<void()>>& hooks)
{
    // By index, each hook called through a copy: a hook may add hooks (the vector grows and
    // moves its elements) while it runs. Hooks added during the pass run from the next frame.
    const std::size_t n = hooks.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::function<void()> hook = hooks[i];
        hook();
    }
}

void FrameDriver::Step()
{
    if (_inFrame) {
        qWarning("FrameDriver::Step called from inside a frame; ignored");
        return;
    }
    _inFrame = true;
    Time::BeginFrame();
    RunHooks(_begin);
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    TaskScheduler::Get().ResumeFrameTasks();
    Lifecycle::RunLateUpdates();
    SceneManager::Get().ProcessPending();
    Lifecycle::RunStarts();  // components of a scene activated this frame start before its end
    TaskScheduler::Get().ResumeEndOfFrameTasks();
    RunHooks(_end);
    Lifecycle::FlushDestroyQueue();
    _inFrame = false;
    emit FrameEnded();
}
