#pragma once
// A callback that goes with its owner, for the places that take a plain std::function (a
// popup's close callback, a reply handler, a row's click): once the owner is destroyed,
// calling it does nothing, so the callback may use the owner freely. The Event<> form of
// the same rule is AddListener(owner, fn).
#include <QObject>
#include <QPointer>
#include <utility>

template <class Fn>
auto WhileAlive(const QObject* owner, Fn fn)
{
    return [owner = QPointer<const QObject>(owner), fn = std::move(fn)](auto&&... args) {
        if (owner) fn(std::forward<decltype(args)>(args)...);
    };
}
