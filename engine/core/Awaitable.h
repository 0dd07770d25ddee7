#pragma once
// A child task that hands a value to the task awaiting it:
//
//   Awaitable<ApiResult<UserInfo>> call = ...;   // made by a service, not started yet
//   ApiResult<UserInfo> info = co_await call;      // runs the child in this task's chain
//
// The child fills a shared slot; awaiting runs it as a nested task, so it stops with the
// awaiting task (its owner disabled or destroyed): nothing the child would have delivered
// afterwards reaches the slot's former reader. An empty slot gives `whenEmpty`.
#ifndef Q_MOC_RUN
#include "engine/core/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

template <class R>
class Awaitable {
public:
    using Slot = std::shared_ptr<std::optional<R>>;
    Awaitable(Task child, Slot slot, std::function<R()> whenEmpty)
        : _child(std::move(child)),
          _slot(std::move(slot)),
          _whenEmpty(std::move(whenEmpty))
    {}

    bool await_ready() const noexcept { return _child.await_ready(); }
    std::coroutine_handle<> await_suspend(Task::Handle parent) noexcept { return _child.await_suspend(parent); }
    R await_resume()
    {
        if (_slot && _slot->has_value()) return std::move(**_slot);
        return _whenEmpty();
    }

private:
    Task _child;
    Slot _slot;
    std::function<R()> _whenEmpty;
};
#endif  // Q_MOC_RUN
