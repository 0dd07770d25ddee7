#include "engine/core/Behaviour.h"

#include "engine/core/Task.h"

#include "engine/core/ComponentPool.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/TaskScheduler.h"

Behaviour::Behaviour() = default;

Behaviour::~Behaviour()
{
    // Deleted without Engine::Destroy (for instance with its host by Qt): no callbacks
    // can reach the derived part any more, so only the bookkeeping is undone.
    _destroyed = true;
    TaskScheduler::Get().StopTasksOf(this);
    Lifecycle::Unregister(this);
}

void Behaviour::SetEnabled(bool enabled)
{
    if (_enabled == enabled) return;
    _enabled = enabled;
    Lifecycle::Refresh(this);
}

bool Behaviour::IsActiveAndEnabled() const { return _onEnabledCalled && !_destroyed; }

TaskHandle Behaviour::StartTask(Task task)
{
    // A task of an inactive owner would end at once; starting one is a programmer error.
    if (_destroyed || !_enabled || !_host || !Engine::ActiveInHierarchy(_host)) {
        qWarning("Task not started: its owner '%s' is inactive", qPrintable(_host ? _host->objectName() : QString()));
        return {};
    }
    return TaskScheduler::Get().Start(std::move(task), this);
}

void Behaviour::StopAllTasks() { TaskScheduler::Get().StopTasksOf(this); }

void Behaviour::Update() { _wantsUpdate = false; }
void Behaviour::LateUpdate() { _wantsLateUpdate = false; }

void* Behaviour::operator new(std::size_t size) { return ComponentPool::Allocate(size); }
void Behaviour::operator delete(void* p, std::size_t size) noexcept { ComponentPool::Release(p, size); }
