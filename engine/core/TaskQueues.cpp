/*
 * Holds raw task pointers in containers that write each entry's position into filedAt, so that
 * removal needs no search. A task has one such field and can therefore be filed in one container
 * at a time. Nothing is owned here: a task must be taken out before it is destroyed.
 */
#include "engine/core/TaskQueues.h"

#include "engine/core/TaskScheduler.h"

#include <algorithm>

void TaskList::Add(TaskState* s)
{
    s->filedAt = _items.size();
    _items.push_back(s);
}

void TaskList::Remove(TaskState* s)
{
    const std::size_t i = s->filedAt;
    // The index may be stale, for instance after TakeInto, so the pointer is compared too and a
    // mismatch changes nothing.
    if (i >= _items.size() || _items[i] != s) return;
    _items[i] = _items.back();
    _items[i]->filedAt = i;
    _items.pop_back();
}

void TaskList::TakeInto(std::vector<TaskState*>& out)
{
    out.insert(out.end(), _items.begin(), _items.end());
    _items.clear();
}

void SortByStart(std::vector<TaskState*>& tasks)
{
    // Mostly in order already: a pass files the tasks it looks at again in its own order.
    const auto byOrder = [](const TaskState* a, const TaskState* b) { return a->order < b->order; };
    if (!std::is_sorted(tasks.begin(), tasks.end(), byOrder)) std::sort(tasks.begin(), tasks.end(), byOrder);
}

namespace {
bool Before(const TaskState* a, const TaskState* b)
{
    return a->due < b->due || (a->due == b->due && a->order < b->order);
}
}

void DueQueue::Place(std::size_t i, TaskState* s)
{
    _heap[i] = s;
    s->filedAt = i;
}

void DueQueue::SiftUp(std::size_t i)
{
    TaskState* s = _heap[i];
    while (i > 0) {
        const std::size_t parent = (i - 1) / 2;
        if (!Before(s, _heap[parent])) break;
        Place(i, _heap[parent]);
        i = parent;
    }
    Place(i, s);
}

void DueQueue::SiftDown(std::size_t i)
{
    TaskState* s = _heap[i];
    const std::size_t n = _heap.size();
    for (;;) {
        std::size_t child = 2 * i + 1;
        if (child >= n) break;
        // The earlier child must rise, or it would end up below its later sibling.
        if (child + 1 < n && Before(_heap[child + 1], _heap[child])) ++child;
        if (!Before(_heap[child], s)) break;
        Place(i, _heap[child]);
        i = child;
    }
    Place(i, s);
}

void DueQueue::Push(TaskState* s)
{
    _heap.push_back(s);
    SiftUp(_heap.size() - 1);
}

void DueQueue::Remove(TaskState* s)
{
    const std::size_t i = s->filedAt;
    if (i >= _heap.size() || _heap[i] != s) return;
    TaskState* last = _heap.back();
    _heap.pop_back();
    if (i == _heap.size()) return;
    Place(i, last);
    // The last entry comes from another branch and may be due before its new parent. With dues 1,
    // 10, 2, 11, 12, 3, 4, removing 11 puts 4 under 10, so it must go up.
    if (i > 0 && Before(last, _heap[(i - 1) / 2])) SiftUp(i);
    else SiftDown(i);
}

TaskState* DueQueue::Pop()
{
    TaskState* top = _heap.front();
    Remove(top);
    return top;
}
