/*
 * Quitting only notifies components, while teardown stops tasks, clears the scenes and then
 * empties the destroy queue; a test reset does that teardown before it installs the new clock.
 */
#include "engine/core/Engine.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"

#include <QCoreApplication>

void Engine::Install()
{
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { Lifecycle::NotifyQuit(); });
}

void Engine::Shutdown()
{
    TaskScheduler::Get().StopAll();
    SceneManager::Get().ResetForTests();
    Lifecycle::FlushDestroyQueue();
    // Components' teardown callbacks may have started tasks since the first call.
    TaskScheduler::Get().StopAll();
}

void Engine::ResetForTests(std::shared_ptr<Clock> clock)
{
    Shutdown();
    Lifecycle::ResetForTests();
    Time::Reset(std::move(clock));
    TaskScheduler::Get().TimeReset();
}
