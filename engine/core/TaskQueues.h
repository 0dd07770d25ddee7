#pragma once
// Where the scheduler files a parked task, so that a frame touches only the tasks it must:
// a list (tasks looked at every frame, tasks waiting for the end of the frame, ended tasks
// whose frames go at the next pass) and a due-time queue per clock. Each entry knows its
// place (TaskState::filedAt), so a stopped task leaves in constant or log time.
#include <cstddef>
#include <vector>

class TaskState;

class TaskList {
public:
    void Add(TaskState* s);
    void Remove(TaskState* s);  // swap-remove: the list is sorted again when it is taken
    // Empties the list onto the end of out.
    void TakeInto(std::vector<TaskState*>& out);
    bool Empty() const { return _items.empty(); }
    const std::vector<TaskState*>& Items() const { return _items; }

private:
    std::vector<TaskState*> _items;
};

// Sorts tasks into start order.
void SortByStart(std::vector<TaskState*>& tasks);

// A binary min-heap on TaskState::due, start order between equal times.
class DueQueue {
public:
    void Push(TaskState* s);
    void Remove(TaskState* s);
    TaskState* Top() const { return _heap.empty() ? nullptr : _heap.front(); }
    TaskState* Pop();
    std::size_t Size() const { return _heap.size(); }

private:
    void Place(std::size_t i, TaskState* s);
    void SiftUp(std::size_t i);
    void SiftDown(std::size_t i);
    std::vector<TaskState*> _heap;
};
