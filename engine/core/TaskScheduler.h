#pragma once
// Keeps the running tasks and resumes each one when its wait is over. The frame driver calls
// ResumeFrameTasks after the updates and ResumeEndOfFrameTasks at the end of the frame.
//
// A parked task is filed by its wait: time waits in a due-time queue per clock, so a frame
// looks only at the tasks that are due; frame waits, conditions and tasks that must be checked
// each frame (tied to another object with EndWith) in a list walked every frame. The clocks
// are the scheduler's own sums of the frames' deltas (and of the time slept), in game and in
// unscaled seconds: a game-time wait is due at a game-time reading, so a change of the time
// scale or a pause needs no re-keying. Tasks due in the same pass resume in start order.
#include "engine/core/Task.h"
#include "engine/core/TaskQueues.h"

#include <QPointer>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

class Behaviour;

class TaskState {
public:
    QPointer<Behaviour> owner;
    bool hasOwner = false;
    std::vector<QPointer<const QObject>> endWith;  // more objects the task ends with
    Task::Handle root;
    std::coroutine_handle<> current;  // innermost suspended coroutine of the chain
    WaitRequest wait;
    long long parkedFrame = 0;
    bool finished = false;
    bool stopped = false;
    std::size_t slot = 0;            // index in the scheduler's list
    unsigned long long order = 0;    // start order
    enum class Filed : unsigned char { No, EveryFrame, EndOfFrame, GameQueue, RealQueue, Ended, InPass };
    Filed filed = Filed::No;         // No while it runs (or before its first wait)
    std::size_t filedAt = 0;         // its place in that list or queue
    double due = 0;                  // a time wait: the clock's reading when it is up
    bool Ended() const { return finished || stopped; }
    ~TaskState();
};

class TaskScheduler {
public:
    static TaskScheduler& Get();

    // Takes ownership of the task and runs it up to its first wait. owner may be null
    // (a task with no owner runs until it ends or is stopped).
    TaskHandle Start(Task task, Behaviour* owner);
    void ResumeFrameTasks();
    void ResumeEndOfFrameTasks();
    // Ends every task of this owner (disabled or destroyed).
    void StopTasksOf(const Behaviour* owner);
    void StopAll();
    // A task stopped through its handle: its frame goes at once when no task is running.
    void NoteStopped(TaskState& state);
    std::size_t RunningCount() const;

    // For the frame driver's sleep. Activity counts task starts and resumes. IdleSpan: 0 when
    // a task waits for a frame, else the real seconds until the first time wait is up, or -1
    // when every task waits for something only an event can bring. Elapse counts real
    // seconds slept into the time waits.
    unsigned long long Activity() const { return _activity; }
    double IdleSpan() const;
    void Elapse(double realSeconds);
    // Time was reset (tests): the frame count starts again.
    void TimeReset();

private:
    // Tasks of one owner, so that ending them does not look at every task.
    struct OwnerTasks {
        std::vector<std::weak_ptr<TaskState>> tasks;
        std::size_t pruneAt = 8;
    };

    void Resume(TaskState& state);
    bool OwnerAllows(const TaskState& state) const;
    void SyncClocks();
    // Files a task that just parked by its wait; Unfile takes it out of where it is filed.
    // parkedNow: it has just parked (a time wait counts from now), else it goes back with its
    // due time kept.
    void File(TaskState& state, bool parkedNow = true);
    void Unfile(TaskState& state);
    // A task stopped while it could not be released: its frame goes at a pass.
    void Linger(TaskState& state);
    // Visits the given tasks (sorted in start order) and the ones stopped meanwhile further on.
    template <class Visit>
    void RunPass(std::vector<TaskState*>& agenda, Visit visit);
    void ReleaseOrLinger(TaskState& state);
    bool CanRelease() const { return _resuming == 0 && _passes == 0; }
    void Release(std::size_t slot);
    void Compact();
    void CompactIfSparse();

    // In start order. An ended task's slot is emptied at once (its frame destroyed) where that
    // is safe; the empty slots are squeezed out once per frame, or earlier when they are most
    // of the list, so starting and ending a task cost constant time on average.
    std::vector<std::shared_ptr<TaskState>> _tasks;
    std::size_t _released = 0;  // empty slots in _tasks
    std::unordered_map<const Behaviour*, OwnerTasks> _byOwner;
    int _resuming = 0;  // coroutines being resumed (a running frame is never destroyed)
    bool _endOfFrameWaits = false;
    unsigned long long _activity = 0;
    int _passes = 0;  // frame passes over the list (slots keep their indices meanwhile)

    unsigned long long _nextOrder = 0;
    TaskList _everyFrame;
    TaskList _endOfFrame;
    TaskList _ended;  // stopped while they could not be released
    DueQueue _gameQueue;
    DueQueue _realQueue;
    double _gameClock = 0;
    double _realClock = 0;
    long long _clockFrame = 0;  // the frame whose deltas the clocks hold
    // The running pass: tasks started before it (order below _passLimit) that are stopped
    // meanwhile, past the one being visited, are visited (and released) in their turn.
    unsigned long long _passCursor = 0;
    unsigned long long _passLimit = 0;
    std::vector<TaskState*> _late;  // a min-heap on order
    std::vector<TaskState*> _agenda;
};
