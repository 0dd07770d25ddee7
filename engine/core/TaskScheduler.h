#pragma once
// Keeps the running tasks and resumes each one when its wait is over. The frame driver calls
// ResumeFrameTasks after the updates and ResumeEndOfFrameTasks at the end of the frame.
#include "engine/core/Task.h"

#include <QPointer>
#include <memory>
#include <vector>

class Behaviour;

class TaskState {
public:
    QPointer<Behaviour> owner;
    bool hasOwner = false;
    Task::Handle root;
    std::coroutine_handle<> current;  // innermost suspended coroutine of the chain
    WaitRequest wait;
    double remaining = 0;
    long long parkedFrame = 0;
    bool finished = false;
    bool stopped = false;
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
    std::size_t RunningCount() const;

private:
    void Resume(TaskState& state);
    bool OwnerAllows(const TaskState& state) const;
    void Compact();
    std::vector<std::shared_ptr<TaskState>> _tasks;
    int _depth = 0;
};
