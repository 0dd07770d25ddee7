/*
 * Drives tasks from their first run to the destruction of their frames. Start runs a task to its
 * first wait and File places it by that wait; each frame the two resume methods gather tasks into
 * an agenda, and RunPass visits them in start order to resume, release or file them again. The
 * counters _resuming and _passes tell whether a coroutine or a pass is active. While one is, a
 * task stopped from elsewhere is only marked, and a pass or its resumer releases it later.
 */
#include "engine/core/TaskScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {
// The clocks are sums of rounded deltas and can fall just short of a due time. With due 2.0 and
// the clock at 1.99999995 the wait is over; without the slack it would last another frame.
constexpr double kDueSlack = 1e-7;  // a wait this close to its end is over
}

TaskState::~TaskState()
{
    // One destroy frees the whole chain: a nested Task object lives in its parent's frame, and its
    // destructor destroys the child's.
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
    // The body has not run yet, as a task is created suspended, so the entry is in place before
    // the first wait looks for it.
    state->root.promise().state = state.get();
    state->current = state->root;
    state->parkedFrame = Time::FrameCount();
    state->slot = _tasks.size();
    state->order = _nextOrder++;
    ++_activity;
    _tasks.push_back(state);
    if (owner) {
        OwnerTasks& mine = _byOwner[owner];
        mine.tasks.emplace_back(state);
        // Drops references to ended tasks once the list reaches its limit, then sets the limit to
        // twice the survivors, at least 8. With 20 left the next sweep comes at 40, so the cost
        // per start stays constant on average.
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
    TaskState& started = *state;
    // The local reference must go before the release below, or the frame would outlive it until
    // Start returns.
    state.reset();  // the list holds it
    if (started.Ended()) ReleaseOrLinger(started);
    else File(started);
    CompactIfSparse();
    return handle;
}

bool TaskScheduler::OwnerAllows(const TaskState& s) const
{
    for (const QPointer<const QObject>& o : s.endWith)
        if (!o) return false;
    // A destroyed owner and no owner both read as a null pointer; hasOwner tells them apart.
    if (!s.hasOwner) return true;
    return s.owner && s.owner->IsActiveAndEnabled();
}

void TaskScheduler::Resume(TaskState& s)
{
    // Clears the old request, so that the task is filed by what it asks for during this run.
    s.wait = {};
    ++_activity;
    // A counter and not a flag, because a resumed task may start another one, which nests a second
    // resume inside the first.
    ++_resuming;
    s.current.resume();
    --_resuming;
}

void TaskScheduler::SyncClocks()
{
    const long long frame = Time::FrameCount();
    // Several callers sync within one frame, but its deltas may be added only once.
    if (frame == _clockFrame) return;
    _clockFrame = frame;
    _gameClock += Time::DeltaTime();
    _realClock += Time::UnscaledDeltaTime();
}

// Takes the restarted frame count as already counted. Otherwise, with an old number of 1, the
// first frame after the reset could look counted and its delta would be lost.
void TaskScheduler::TimeReset() { _clockFrame = Time::FrameCount(); }

void TaskScheduler::File(TaskState& s, bool parkedNow)
{
    // Only a fresh wait gets a due time. A task filed again unresumed keeps its own, or a wait of
    // 5 seconds checked every frame would start over each time.
    if (parkedNow && (s.wait.kind == WaitKind::GameSeconds || s.wait.kind == WaitKind::RealSeconds)) {
        // Counted from the next frame on: this frame's delta is in the clock already.
        SyncClocks();
        s.due = (s.wait.kind == WaitKind::GameSeconds ? _gameClock : _realClock) + s.wait.seconds;
    }
    switch (s.wait.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame:
    case WaitKind::Until: break;
    case WaitKind::EndOfFrame:
        _endOfFrameWaits = true;
        s.filed = TaskState::Filed::EndOfFrame;
        _endOfFrame.Add(&s);
        return;
    case WaitKind::GameSeconds:
    case WaitKind::RealSeconds:
        // One tied to another object, or whose owner no longer lets it run, is looked at each
        // frame as before; any other one ends only through StopTasksOf and its handle.
        if (!s.endWith.empty() || !OwnerAllows(s)) break;
        if (s.wait.kind == WaitKind::GameSeconds) {
            s.filed = TaskState::Filed::GameQueue;
            _gameQueue.Push(&s);
        } else {
            s.filed = TaskState::Filed::RealQueue;
            _realQueue.Push(&s);
        }
        return;
    }
    s.filed = TaskState::Filed::EveryFrame;
    _everyFrame.Add(&s);
}

void TaskScheduler::Unfile(TaskState& s)
{
    switch (s.filed) {
    case TaskState::Filed::EveryFrame: _everyFrame.Remove(&s); break;
    case TaskState::Filed::EndOfFrame: _endOfFrame.Remove(&s); break;
    case TaskState::Filed::GameQueue: _gameQueue.Remove(&s); break;
    case TaskState::Filed::RealQueue: _realQueue.Remove(&s); break;
    case TaskState::Filed::Ended: _ended.Remove(&s); break;
    case TaskState::Filed::No:
    // No container holds the task in these states; a pass reaches it through its own lists.
    case TaskState::Filed::InPass: break;
    }
    s.filed = TaskState::Filed::No;
}

void TaskScheduler::Linger(TaskState& s)
{
    // Running (its resumer looks at it next), in the running pass's list, or lingering already.
    if (s.filed == TaskState::Filed::No || s.filed == TaskState::Filed::InPass || s.filed == TaskState::Filed::Ended)
        return;
    Unfile(s);
    // With the pass at order 5 and a limit of 20, a stopped task 9 joins this pass, while task 3,
    // already passed, waits in the ended list for a later one.
    if (_passes > 0 && s.order > _passCursor && s.order < _passLimit) {
        s.filed = TaskState::Filed::InPass;
        _late.push_back(&s);
        std::push_heap(_late.begin(), _late.end(), [](const TaskState* a, const TaskState* b) { return a->order > b->order; });
        return;
    }
    s.filed = TaskState::Filed::Ended;
    _ended.Add(&s);
}

void TaskScheduler::ReleaseOrLinger(TaskState& s)
{
    if (CanRelease()) {
        Release(s.slot);
        return;
    }
    s.filed = TaskState::Filed::Ended;
    _ended.Add(&s);
}

void TaskScheduler::Release(std::size_t slot)
{
    if (slot >= _tasks.size() || !_tasks[slot]) return;
    // Out of the list first: destroying the frame may start or stop other tasks.
    std::shared_ptr<TaskState> gone = std::move(_tasks[slot]);
    _tasks[slot].reset();
    // The queues hold raw pointers, so the entry must leave them before it can be destroyed.
    Unfile(*gone);
    ++_released;
    // The frame goes with the last reference; a caller that has locked the entry, as
    // TaskHandle::Stop does, keeps it a little longer.
    gone.reset();
}

template <class Visit>
void TaskScheduler::RunPass(std::vector<TaskState*>& agenda, Visit visit)
{
    SortByStart(agenda);
    // The mark makes Linger leave these tasks alone, since this pass will reach them anyway.
    for (TaskState* s : agenda) s->filed = TaskState::Filed::InPass;
    ++_passes;
    _passLimit = _nextOrder;  // tasks started during the pass wait for the next
    const auto later = [](const TaskState* a, const TaskState* b) { return a->order > b->order; };
    std::size_t next = 0;
    for (;;) {
        TaskState* s = nullptr;
        // Merges two ordered sources: an agenda of orders 2 and 8 with a late 5 is visited as 2,
        // 5, 8.
        if (next < agenda.size() && (_late.empty() || agenda[next]->order < _late.front()->order)) {
            s = agenda[next++];
        } else if (!_late.empty()) {
            std::pop_heap(_late.begin(), _late.end(), later);
            s = _late.back();
            _late.pop_back();
        } else {
            break;
        }
        // Set before the visit, so that Linger can tell which tasks this pass has still to reach
        // while the visited one runs.
        _passCursor = s->order;
        s->filed = TaskState::Filed::No;
        visit(*s);
    }
    _passCursor = _passLimit = 0;
    --_passes;
    agenda.clear();
}

void TaskScheduler::ResumeFrameTasks()
{
    SyncClocks();
    const long long frame = Time::FrameCount();
    _agenda.clear();
    _everyFrame.TakeInto(_agenda);
    _ended.TakeInto(_agenda);
    // The time waits that are up; one parked this very frame waits for the next.
    std::vector<TaskState*> early;
    for (DueQueue* queue : {&_gameQueue, &_realQueue}) {
        const double clock = queue == &_gameQueue ? _gameClock : _realClock;
        while (TaskState* top = queue->Top()) {
            // The top is the earliest of its queue, so the first one not yet due ends the search.
            if (top->due - clock > kDueSlack) break;
            queue->Pop();
            (top->parkedFrame >= frame ? early : _agenda).push_back(top);
        }
        // Put back only after the loop: pushed inside it, the same task would come up as the top
        // again without end.
        for (TaskState* s : early) queue->Push(s);
        early.clear();
    }
    RunPass(_agenda, [&](TaskState& s) {
        if (!s.Ended() && !OwnerAllows(s)) s.stopped = true;
        if (s.Ended()) {
            Release(s.slot);
            return;
        }
        bool ready = false;
        if (s.parkedFrame < frame) {
            switch (s.wait.kind) {
            case WaitKind::None:
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::EndOfFrame: break;
            case WaitKind::GameSeconds: ready = s.due - _gameClock <= kDueSlack; break;
            case WaitKind::RealSeconds: ready = s.due - _realClock <= kDueSlack; break;
            // An empty condition counts as met. A condition is the caller's code and may stop this
            // very task, which is why stopped is tested again below.
            case WaitKind::Until: ready = !s.wait.condition || s.wait.condition(); break;
            }
        }
        // From here on ready means that the task was resumed, and File uses it to decide whether a
        // time wait counts from now.
        if (ready && !s.stopped) Resume(s);
        else ready = false;
        if (s.Ended()) {
            Release(s.slot);
            return;
        }
        File(s, ready);  // still waiting: back where it was, its due time kept
    });
}

void TaskScheduler::ResumeEndOfFrameTasks()
{
    if (!_endOfFrameWaits) {
        // Nothing to resume; tasks that ended since the frame pass go now.
        if (_released > 0 && CanRelease()) Compact();
        return;
    }
    // Cleared before the pass, because a task that waits for the end of the frame again sets it
    // anew for the next frame.
    _endOfFrameWaits = false;
    _agenda.clear();
    // Taking the list first leaves out tasks that park here during the pass; they resume at the
    // next frame's end.
    _endOfFrame.TakeInto(_agenda);
    _ended.TakeInto(_agenda);
    RunPass(_agenda, [&](TaskState& s) {
        bool resumed = false;
        if (!s.Ended() && s.wait.kind == WaitKind::EndOfFrame) {
            if (OwnerAllows(s)) {
                Resume(s);
                resumed = true;
            } else {
                s.stopped = true;
            }
        }
        if (s.Ended()) Release(s.slot);
        else File(s, resumed);
    });
    // The one squeeze of the frame.
    if (_released > 0 && CanRelease()) Compact();
}

void TaskScheduler::StopTasksOf(const Behaviour* owner)
{
    const auto found = _byOwner.find(owner);
    if (found == _byOwner.end()) return;
    // The list is moved out and its map entry erased first, since destroying a frame may start or
    // stop tasks and so change the map.
    const std::vector<std::weak_ptr<TaskState>> mine = std::move(found->second.tasks);
    _byOwner.erase(found);
    std::vector<std::weak_ptr<TaskState>> stopped;
    for (const auto& w : mine) {
        const auto s = w.lock();
        if (!s || s->Ended() || !s->hasOwner) continue;
        // A cleared pointer is accepted too: an owner in destruction may already read as null in
        // its tasks.
        if (s->owner != owner && s->owner) continue;
        // All are marked before the second loop destroys a frame, so a destructor that runs there
        // sees its sibling tasks as ended.
        s->stopped = true;
        if (CanRelease()) stopped.push_back(w);
        else Linger(*s);
    }
    // By weak reference: a frame's destructors may release or squeeze others meanwhile.
    for (const auto& w : stopped) {
        auto s = w.lock();
        if (!s || !CanRelease()) {
            if (s) Linger(*s);
            continue;
        }
        const std::size_t slot = s->slot;
        // Drops the local reference, so that it does not keep the frame alive past Release; the
        // slot had to be read before.
        s.reset();
        Release(slot);
    }
    CompactIfSparse();
}

void TaskScheduler::StopAll()
{
    for (auto& s : _tasks)
        if (s) s->stopped = true;
    _byOwner.clear();
    if (!CanRelease()) {
        for (auto& s : _tasks)
            if (s) Linger(*s);
        return;
    }
    // A frame's destructors may start new tasks meanwhile: those stay.
    for (std::size_t i = 0; i < _tasks.size(); ++i)
        if (_tasks[i] && _tasks[i]->Ended()) Release(i);
    Compact();
}

void TaskScheduler::NoteStopped(TaskState& state)
{
    if (!CanRelease()) {
        Linger(state);
        return;
    }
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
    if (!_endOfFrame.Empty()) return 0;
    const float scale = Time::TimeScale();
    double soonest = -1;
    // Notes the real seconds until a time wait is up (a game-time one never while time stands
    // still); true when it is up now.
    const auto consider = [&](WaitKind kind, double due) {
        double left = due - _realClock;
        if (kind == WaitKind::GameSeconds) {
            if (!(scale > 0)) return false;
            // Game seconds become real ones: 4 game seconds left at scale 0.5 take 8 real seconds.
            left = (due - _gameClock) / scale;
        }
        // Less than a millisecond left counts as up now.
        if (left < 1e-3) return true;
        if (soonest < 0 || left < soonest) soonest = left;
        return false;
    };
    for (const TaskState* s : _everyFrame.Items()) {
        if (s->Ended()) continue;
        switch (s->wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
        case WaitKind::EndOfFrame: return 0;
        case WaitKind::GameSeconds:
        case WaitKind::RealSeconds:
            if (consider(s->wait.kind, s->due)) return 0;
            break;
        case WaitKind::Until: break;  // its condition changes only with what an event brings
        }
    }
    // Only the top of each queue matters, as it is due first.
    if (const TaskState* s = _gameQueue.Top(); s && consider(WaitKind::GameSeconds, s->due)) return 0;
    if (const TaskState* s = _realQueue.Top(); s && consider(WaitKind::RealSeconds, s->due)) return 0;
    return soonest;
}

void TaskScheduler::Elapse(double realSeconds)
{
    SyncClocks();
    // Two seconds slept at scale 0.5 move the game clock by 1 and the real clock by 2.
    _gameClock += realSeconds * Time::TimeScale();
    _realClock += realSeconds;
}

void TaskScheduler::CompactIfSparse()
{
    // Squeezing walks the whole list, so it waits until at least 64 slots and half the list are
    // empty: 64 of 100 qualify, 64 of 200 do not.
    if (CanRelease() && _released >= 64 && _released * 2 >= _tasks.size()) Compact();
}

void TaskScheduler::Compact()
{
    std::erase(_tasks, nullptr);
    // The erase keeps start order but shifts the entries, and Release finds a task by its slot, so
    // each index is written anew.
    for (std::size_t i = 0; i < _tasks.size(); ++i) _tasks[i]->slot = i;
    _released = 0;
}
