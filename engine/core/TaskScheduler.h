#pragma once
// Keeps the running tasks and resumes each one when its wait is over. The frame driver calls
// ResumeFrameTasks after the updates and ResumeEndOfFrameTasks at the end of the frame.
#include "engine/core/Task.h"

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
    double remaining = 0;
    long long parkedFrame = 0;
    bool finished = false;
    bool stopped = false;
    std::size_t slot = 0;  // index in the scheduler's list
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
    // A task parked until the end of the frame: the end-of-frame pass has work.
    void NoteEndOfFrameWait() { _endOfFrameWaits = true; }
    std::size_t RunningCount() const;

    // For the frame driver's sleep. Activity counts task starts and resumes. IdleSpan: 0 when
    // a task waits for a frame, else the real seconds until the first time wait is up, or -1
    // when every task waits for something only an event can bring. Elapse counts real
    // seconds slept into the time waits.
    unsigned long long Activity() const { return _activity; }
    double IdleSpan() const;
    void Elapse(double realSeconds);

private:
    // Tasks of one owner, so that ending them does not look at every task.
    struct OwnerTasks {
        std::vector<std::weak_ptr<TaskState>> tasks;
        std::size_t pruneAt = 8;
    };

    void Resume(TaskState& state);
    bool OwnerAllows(const TaskState& state) const;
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
};
