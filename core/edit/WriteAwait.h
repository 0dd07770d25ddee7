#pragma once
// The awaited form of every write of the hub: the task gets what the operation's callback
// would have been given, where it asked. The operation is the callback form itself, so both
// send the same request, show the same toasts and reload the same records:
//
//   std::optional<bool> saved = co_await AwaitWrite<bool>([&](auto done) { return hub.AddGroup(n, d, done); });
//   std::optional<std::tuple<bool, QString>> otp = co_await AwaitWrite<bool, QString>(
//       [&](auto done) { return hub.GenerateOTP(id, done); });
//
// Nothing (an empty optional) when the callback never ran: a write without reply handling
// after a request error, or a reply dropped after a sign-out. The runner call still runs on
// the hub's object, so a caller gone meanwhile only misses the value.
#include "engine/core/Awaitable.h"

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

// One value as it is; several as a tuple; none as an empty tuple (the callback ran).
template <class... V>
struct WriteValueOf {
    using Type = std::tuple<V...>;
};
template <class V>
struct WriteValueOf<V> {
    using Type = V;
};
template <class... V>
using WriteValue = typename WriteValueOf<std::decay_t<V>...>::Type;

template <class... V, class Start>
Awaitable<std::optional<WriteValue<V...>>> AwaitWrite(Start&& start)
{
    using Result = std::optional<WriteValue<V...>>;
    auto slot = std::make_shared<std::optional<Result>>();
    std::function<void(V...)> done = [slot](V... values) {
        if (slot->has_value()) return;  // every write calls back once; a second call changes nothing
        slot->emplace(std::in_place, std::move(values)...);
    };
    Task operation = std::forward<Start>(start)(std::move(done));
    return Awaitable<Result>(std::move(operation), std::move(slot), [] { return Result(); });
}
