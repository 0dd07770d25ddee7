#pragma once
// A callback slot an object holds for whoever opened it (a popup's close, a switch's toggle, a
// page picker's choice). Calling it says whether the slot, and so the object holding it,
// outlived the call: code that goes on touching itself after a call that may close its screen
// asks the call instead of keeping a guard. It runs a copy, so the callback may replace or
// clear itself. Event<>::Invoke gives the same answer for events.
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

template <class... Args>
class Callback {
public:
    using Fn = std::function<void(Args...)>;

    Callback() = default;
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, Callback> && std::constructible_from<Fn, F>)
    Callback(F&& fn) : _fn(std::forward<F>(fn))
    {
    }
    // A copy takes the function, never the other slot's life.
    Callback(const Callback& other) : _fn(other._fn) {}
    Callback& operator=(const Callback& other)
    {
        _fn = other._fn;
        return *this;
    }
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, Callback> && std::constructible_from<Fn, F>)
    Callback& operator=(F&& fn)
    {
        _fn = Fn(std::forward<F>(fn));
        return *this;
    }
    ~Callback() { *_alive = false; }

    explicit operator bool() const { return bool(_fn); }
    const Fn& Function() const { return _fn; }

    // True when nothing is set or the holder is still there after the call.
    bool operator()(Args... args) const
    {
        if (!_fn) return true;
        const std::shared_ptr<bool> alive = _alive;
        const Fn fn = _fn;
        fn(args...);
        return *alive;
    }

private:
    Fn _fn;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
