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

void FrameDriver::Step()
{
    if (_inFrame) {
        qWarning("FrameDriver::Step called from inside a frame; ignored");
        return;
    }
    _inFrame = true;
    Time::BeginFrame();
    for (auto& hook : _begin) hook();
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    TaskScheduler::Get().ResumeFrameTasks();
    Lifecycle::RunLateUpdates();
    SceneManager::Get().ProcessPending();
    Lifecycle::RunStarts();  // components of a scene activated this frame start before its end
    TaskScheduler::Get().ResumeEndOfFrameTasks();
    for (auto& hook : _end) hook();
    Lifecycle::FlushDestroyQueue();
    _inFrame = false;
    emit FrameEnded();
}
