#pragma once
// Runs tasks side by side and resumes the awaiting task once every one of them has ended:
//
//   std::vector<Task> reads;
//   if (!profile) reads.push_back(ReadProfile());
//   reads.push_back(ReadPrograms());
//   co_await WhenAll(std::move(reads));
//
// Each starts at once, up to its first wait, in the given order, as a task of the awaiting
// task's owner: they end with that owner like the awaiting task does, and when the awaiting
// task is stopped (or its frame goes) the ones still running are stopped with it.
#ifndef Q_MOC_RUN
#include "engine/core/Task.h"

#include <vector>

class WhenAll {
public:
    explicit WhenAll(std::vector<Task> tasks) : _tasks(std::move(tasks)) {}
    WhenAll(WhenAll&&) = default;
    WhenAll(const WhenAll&) = delete;
    WhenAll& operator=(const WhenAll&) = delete;
    WhenAll& operator=(WhenAll&&) = delete;
    ~WhenAll();

    bool await_ready() const noexcept { return _tasks.empty(); }
    bool await_suspend(Task::Handle parent);
    void await_resume() const noexcept {}

private:
    bool AllEnded() const;
    std::vector<Task> _tasks;
    std::vector<TaskHandle> _running;
};
#endif  // Q_MOC_RUN
