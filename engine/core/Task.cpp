/*
 * Links nested coroutines into one chain under a single scheduling entry. Awaiting a child hands
 * the parent's entry down and jumps into the child; when the child ends, its final awaiter jumps
 * back to the parent, or marks the entry finished at the root. The wait awaiters only write their
 * request into the entry and suspend, which returns control to the scheduler's resume call.
 */
#include "engine/core/Task.h"

#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"

#include <QDebug>
#include <exception>

Task& Task::operator=(Task&& o) noexcept
{
    if (this != &o) {
        if (_h) _h.destroy();
        _h = o._h;
        o._h = nullptr;
    }
    return *this;
}

Task::~Task()
{
    if (_h) _h.destroy();
}

std::coroutine_handle<> Task::await_suspend(Handle parent) noexcept
{
    _h.promise().state = parent.promise().state;
    _h.promise().continuation = parent;
    if (TaskState* s = _h.promise().state) s->current = _h;
    // Returning the handle transfers control straight into the child, which has been suspended
    // since its creation, without growing the stack.
    return _h;
}

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept
{
    promise_type& p = h.promise();
    TaskState* s = p.state;
    // An exception in a child sets stopped before this point, so the parent's code after its
    // co_await does not run.
    if (s && s->stopped) return std::noop_coroutine();
    if (p.continuation) {
        if (s) s->current = p.continuation;
        return p.continuation;
    }
    if (s) s->finished = true;
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception()
{
    try {
        throw;
    } catch (const std::exception& e) {
        qWarning() << "Task ended by an exception:" << e.what();
    } catch (...) {
        qWarning() << "Task ended by an unknown exception";
    }
    if (state) state->stopped = true;
}

void WaitAwaiter::await_suspend(Task::Handle h) noexcept
{
    TaskState* s = h.promise().state;
    if (!s) return;
    s->current = h;
    // Keeps the frame pass from resuming the task in the frame it parked in: parked in frame 10,
    // it resumes in 11 at the earliest.
    s->parkedFrame = Time::FrameCount();
    s->wait = std::move(request);  // the scheduler files the task by it once it has suspended
}

bool EndWithAwaiter::await_suspend(Task::Handle h) noexcept
{
    if (TaskState* s = h.promise().state) s->endWith.emplace_back(object);
    return false;
}

EndWithAwaiter EndWith(const QObject* object) { return {object}; }

WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
WaitAwaiter EndOfFrame() { return {{WaitKind::EndOfFrame, 0, {}}}; }
WaitAwaiter WaitSeconds(double s) { return {{WaitKind::GameSeconds, s, {}}}; }
WaitAwaiter WaitSecondsRealtime(double s) { return {{WaitKind::RealSeconds, s, {}}}; }
WaitAwaiter WaitUntil(std::function<bool()> c) { return {{WaitKind::Until, 0, std::move(c)}}; }
WaitAwaiter WaitWhile(std::function<bool()> c)
{
    return WaitUntil([c = std::move(c)] { return !c(); });
}

bool TaskHandle::IsRunning() const
{
    auto s = _state.lock();
    return s && !s->finished && !s->stopped;
}

void TaskHandle::Stop()
{
    auto s = _state.lock();
    if (!s || s->Ended()) return;
    // The flag comes first, as the scheduler may release the entry in the next call; the locked
    // pointer keeps it alive until this method returns.
    s->stopped = true;
    TaskScheduler::Get().NoteStopped(*s);
}
