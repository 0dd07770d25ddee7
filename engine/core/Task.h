#pragma once
// Resumable tasks: C++20 coroutines started on a Behaviour and resumed once per frame.
//
//   Task Blink(Label* label) {
//       co_await WaitSeconds(0.5);          // game time: frozen while the time scale is 0
//       co_await WaitSecondsRealtime(1.0);  // unscaled time
//       co_await WaitUntil([&] { return ready; });
//       co_await Child();                   // nested task, runs to its end first
//       co_await NextFrame();
//   }
//   TaskHandle h = behaviour->StartTask(Blink(label));
//
// A started task runs at once up to its first wait. It ends silently when its owner is
// disabled or destroyed, or when its handle stops it. Exceptions end the task and are logged.
// `co_await EndWith(object)` ties it to one more object: a task that works on an object other
// than the one it runs on ends, at its next wait, once that object is destroyed.
//
// Inside a co_await expression, lambdas capture by reference (the task's locals live in its
// frame) or plain pointers: GCC 12 destroys a by-value capture there twice. The source check
// tools/checks/coawait_captures.py guards this.
// moc cannot parse the C++20 library headers below; it needs nothing from here.
#ifndef Q_MOC_RUN
#include <coroutine>
#include <functional>
#include <memory>

class QObject;
class TaskState;

enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> condition;
};

class Task {
public:
    struct promise_type {
        TaskState* state = nullptr;            // the root's scheduling entry
        std::coroutine_handle<> continuation;  // the awaiting parent, if nested
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : _h(h) {}
    Task(Task&& o) noexcept : _h(o._h) { o._h = nullptr; }
    Task& operator=(Task&& o) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool Valid() const { return static_cast<bool>(_h); }
    Handle Release()
    {
        Handle h = _h;
        _h = nullptr;
        return h;
    }

    // Awaiting a task runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !_h || _h.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle _h;
};

// The wait objects. Each one parks the running chain in its scheduling entry.
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) noexcept;
    void await_resume() const noexcept {}
};

WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
WaitAwaiter WaitSeconds(double gameSeconds);
WaitAwaiter WaitSecondsRealtime(double realSeconds);
WaitAwaiter WaitUntil(std::function<bool()> condition);
WaitAwaiter WaitWhile(std::function<bool()> condition);

// Never suspends: it only notes the object in the running chain's scheduling entry.
struct EndWithAwaiter {
    const QObject* object;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Task::Handle h) noexcept;
    void await_resume() const noexcept {}
};
// A null object counts as destroyed.
EndWithAwaiter EndWith(const QObject* object);

// A weak reference to a running task: tells whether it still runs and can stop it.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskState> s) : _state(std::move(s)) {}
    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<TaskState> _state;
};
#endif  // Q_MOC_RUN
