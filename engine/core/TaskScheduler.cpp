#include "engine/core/TaskScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

#include <algorithm>

TaskState::~TaskState()
{
    if (root) root.destroy();
}

TaskScheduler& TaskScheduler::Get()
{
    static TaskScheduler scheduler;
    return scheduler;
}

TaskHandle TaskScheduler::Start(Task task, Behaviour* owner)
{
    if (!task.Valid()) return {};
    auto state = std::make_shared<TaskState>();
    state->owner = owner;
    state->hasOwner = owner != nullptr;
    state->root = task.Release();
    state->root.promise().state = state.get();
    state->current = state->root;
    state->parkedFrame = Time::FrameCount();
    _tasks.push_back(state);
    Resume(*state);
    TaskHandle handle{std::weak_ptr<TaskState>(state)};
    if (_depth == 0) Compact();
    return handle;
}

bool TaskScheduler::OwnerAllows(const TaskState& s) const
{
    if (!s.hasOwner) return true;
    return s.owner && s.owner->IsActiveAndEnabled();
}

void TaskScheduler::Resume(TaskState& s)
{
    s.wait = {};
    ++_depth;
    s.current.resume();
    --_depth;
}

void TaskScheduler::ResumeFrameTasks()
{
    const long long frame = Time::FrameCount();
    const float dt = Time::DeltaTime();
    const float udt = Time::UnscaledDeltaTime();
    ++_depth;
    const std::size_t n = _tasks.size();  // tasks started during this pass wait for the next
    for (std::size_t i = 0; i < n; ++i) {
        TaskState& s = *_tasks[i];
        if (s.finished || s.stopped) continue;
        if (!OwnerAllows(s)) {
            s.stopped = true;
            continue;
        }
        if (s.parkedFrame >= frame) continue;
        bool ready = false;
        switch (s.wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::EndOfFrame: break;
        case WaitKind::GameSeconds: s.remaining -= dt; ready = s.remaining <= 1e-7; break;
        case WaitKind::RealSeconds: s.remaining -= udt; ready = s.remaining <= 1e-7; break;
        case WaitKind::Until: ready = !s.wait.condition || s.wait.condition(); break;
        }
        if (ready && !s.stopped) Resume(s);
    }
    --_depth;
    Compact();
}

void TaskScheduler::ResumeEndOfFrameTasks()
{
    ++_depth;
    const std::size_t n = _tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        TaskState& s = *_tasks[i];
        if (s.finished || s.stopped || s.wait.kind != WaitKind::EndOfFrame) continue;
        if (!OwnerAllows(s)) {
            s.stopped = true;
            continue;
        }
        Resume(s);
    }
    --_depth;
    Compact();
}

void TaskScheduler::StopTasksOf(const Behaviour* owner)
{
    bool any = false;
    for (auto& s : _tasks)
        if (s->hasOwner && (s->owner == owner || !s->owner)) {
            s->stopped = true;
            any = true;
        }
    if (any && _depth == 0) Compact();
}

void TaskScheduler::StopAll()
{
    for (auto& s : _tasks) s->stopped = true;
    if (_depth == 0) Compact();
}

std::size_t TaskScheduler::RunningCount() const
{
    return static_cast<std::size_t>(
        std::count_if(_tasks.begin(), _tasks.end(), [](const auto& s) { return !s->finished && !s->stopped; }));
}

void TaskScheduler::Compact()
{
    if (_depth > 0) return;
    // Frames are destroyed outside any resume, so a task never frees its own running frame.
    std::vector<std::shared_ptr<TaskState>> ended;
    auto keep = std::stable_partition(_tasks.begin(), _tasks.end(),
                                      [](const auto& s) { return !s->finished && !s->stopped; });
    ended.assign(std::make_move_iterator(keep), std::make_move_iterator(_tasks.end()));
    _tasks.erase(keep, _tasks.end());
    ended.clear();
}
