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
    state->slot = _tasks.size();
    ++_activity;
    _tasks.push_back(state);
    if (owner) {
        OwnerTasks& mine = _byOwner[owner];
        mine.tasks.emplace_back(state);
        if (mine.tasks.size() >= mine.pruneAt) {
            std::erase_if(mine.tasks, [](const std::weak_ptr<TaskState>& w) {
                const auto s = w.lock();
                return !s || s->Ended();
            });
            mine.pruneAt = std::max<std::size_t>(8, mine.tasks.size() * 2);
        }
    }
    Resume(*state);
    TaskHandle handle{std::weak_ptr<TaskState>(state)};
    const std::size_t slot = state->slot;  // no squeeze can run while the task runs
    const bool ended = state->Ended();
    state.reset();
    if (ended && CanRelease()) Release(slot);
    CompactIfSparse();
    return handle;
}

bool TaskScheduler::OwnerAllows(const TaskState& s) const
{
    for (const QPointer<const QObject>& o : s.endWith)
        if (!o) return false;
    if (!s.hasOwner) return true;
    return s.owner && s.owner->IsActiveAndEnabled();
}

void TaskScheduler::Resume(TaskState& s)
{
    s.wait = {};
    ++_activity;
    ++_resuming;
    s.current.resume();
    --_resuming;
}

void TaskScheduler::Release(std::size_t slot)
{
    if (slot >= _tasks.size() || !_tasks[slot]) return;
    // Out of the list first: destroying the frame may start or stop other tasks.
    std::shared_ptr<TaskState> gone = std::move(_tasks[slot]);
    _tasks[slot].reset();
    ++_released;
    gone.reset();
}

void TaskScheduler::ResumeFrameTasks()
{
    const long long frame = Time::FrameCount();
    const float dt = Time::DeltaTime();
    const float udt = Time::UnscaledDeltaTime();
    ++_passes;
    const std::size_t n = _tasks.size();  // tasks started during this pass wait for the next
    for (std::size_t i = 0; i < n; ++i) {
        TaskState* s = _tasks[i].get();
        if (!s) continue;
        if (!s->Ended() && !OwnerAllows(*s)) s->stopped = true;
        if (s->Ended()) {
            if (_resuming == 0) Release(i);
            continue;
        }
        if (s->parkedFrame >= frame) continue;
        bool ready = false;
        switch (s->wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::EndOfFrame: break;
        case WaitKind::GameSeconds:
            s->remaining -= dt;
            ready = s->remaining <= 1e-7;
            break;
        case WaitKind::RealSeconds:
            s->remaining -= udt;
            ready = s->remaining <= 1e-7;
            break;
        case WaitKind::Until: ready = !s->wait.condition || s->wait.condition(); break;
        }
        if (ready && !s->stopped) Resume(*s);
        if (s->Ended() && _resuming == 0) Release(i);
    }
    --_passes;
}

void TaskScheduler::ResumeEndOfFrameTasks()
{
    if (!_endOfFrameWaits) {
        // Nothing to resume; tasks that ended since the frame pass go now.
        if (_released > 0 && CanRelease()) Compact();
        return;
    }
    _endOfFrameWaits = false;
    ++_passes;
    const std::size_t n = _tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        TaskState* s = _tasks[i].get();
        if (!s) continue;
        if (!s->Ended() && s->wait.kind == WaitKind::EndOfFrame) {
            if (OwnerAllows(*s)) Resume(*s);
            else s->stopped = true;
        }
        if (s->Ended() && _resuming == 0) Release(i);
    }
    --_passes;
    // The one squeeze of the frame.
    if (_released > 0 && CanRelease()) Compact();
}

void TaskScheduler::StopTasksOf(const Behaviour* owner)
{
    const auto found = _byOwner.find(owner);
    if (found == _byOwner.end()) return;
    const std::vector<std::weak_ptr<TaskState>> mine = std::move(found->second.tasks);
    _byOwner.erase(found);
    std::vector<std::size_t> stopped;
    for (const auto& w : mine) {
        const auto s = w.lock();
        if (!s || s->Ended() || !s->hasOwner) continue;
        if (s->owner != owner && s->owner) continue;
        s->stopped = true;
        stopped.push_back(s->slot);
    }
    if (!CanRelease()) return;
    for (std::size_t slot : stopped) Release(slot);
    CompactIfSparse();
}

void TaskScheduler::StopAll()
{
    for (auto& s : _tasks)
        if (s) s->stopped = true;
    _byOwner.clear();
    if (!CanRelease()) return;
    // A frame's destructors may start new tasks meanwhile: those stay.
    for (std::size_t i = 0; i < _tasks.size(); ++i)
        if (_tasks[i] && _tasks[i]->Ended()) Release(i);
    Compact();
}

void TaskScheduler::NoteStopped(TaskState& state)
{
    if (!CanRelease()) return;
    Release(state.slot);
    CompactIfSparse();
}

std::size_t TaskScheduler::RunningCount() const
{
    return static_cast<std::size_t>(
        std::count_if(_tasks.begin(), _tasks.end(), [](const auto& s) { return s && !s->Ended(); }));
}

double TaskScheduler::IdleSpan() const
{
    const float scale = Time::TimeScale();
    double soonest = -1;
    for (const auto& s : _tasks) {
        if (!s || s->Ended()) continue;
        double due = -1;
        switch (s->wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
        case WaitKind::EndOfFrame: return 0;
        case WaitKind::GameSeconds: due = scale > 0 ? s->remaining / scale : -1; break;
        case WaitKind::RealSeconds: due = s->remaining; break;
        case WaitKind::Until: break;  // its condition changes only with what an event brings
        }
        if (due < 0) continue;
        if (due < 1e-3) return 0;
        if (soonest < 0 || due < soonest) soonest = due;
    }
    return soonest;
}

void TaskScheduler::Elapse(double realSeconds)
{
    const double game = realSeconds * Time::TimeScale();
    for (const auto& s : _tasks) {
        if (!s || s->Ended()) continue;
        if (s->wait.kind == WaitKind::GameSeconds) s->remaining -= game;
        else if (s->wait.kind == WaitKind::RealSeconds) s->remaining -= realSeconds;
    }
}

void TaskScheduler::CompactIfSparse()
{
    if (CanRelease() && _released >= 64 && _released * 2 >= _tasks.size()) Compact();
}

void TaskScheduler::Compact()
{
    std::erase(_tasks, nullptr);
    for (std::size_t i = 0; i < _tasks.size(); ++i) _tasks[i]->slot = i;
    _released = 0;
}
