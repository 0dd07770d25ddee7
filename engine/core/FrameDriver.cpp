#include "engine/core/FrameDriver.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"

#include <QCoreApplication>
#include <QDebug>

FrameDriver& FrameDriver::Get()
{
    static FrameDriver* driver = new FrameDriver;  // outlives every scene; see Engine::Shutdown
    return *driver;
}

FrameDriver::FrameDriver()
{
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &FrameDriver::Step);
}

void FrameDriver::Start(int framesPerSecond)
{
    _timer.start(1000 / std::max(1, framesPerSecond));
}

void FrameDriver::Stop() { _timer.stop(); }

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
