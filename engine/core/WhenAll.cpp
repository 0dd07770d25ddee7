#include "engine/core/WhenAll.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TaskScheduler.h"

WhenAll::~WhenAll()
{
    for (TaskHandle& handle : _running) handle.Stop();
}

bool WhenAll::AllEnded() const
{
    for (const TaskHandle& handle : _running)
        if (handle.IsRunning()) return false;
    return true;
}

bool WhenAll::await_suspend(Task::Handle parent)
{
    TaskState* state = parent.promise().state;
    Behaviour* owner = state && state->hasOwner ? state->owner.data() : nullptr;
    _running.reserve(_tasks.size());
    for (Task& task : _tasks) _running.push_back(TaskScheduler::Get().Start(std::move(task), owner));
    _tasks.clear();
    if (AllEnded() || !state) return false;
    // The awaiter lives in the awaiting frame until it resumes, so the wait may point at it.
    WaitAwaiter wait{{WaitKind::Until, 0, [this] { return AllEnded(); }}};
    wait.await_suspend(parent);
    return true;
}
