#pragma once
// An event with two sets of listeners: the persistent ones a layout declares and the ones
// code adds. RemoveAllListeners removes only code-added listeners. Listeners run in the
// order added (persistent first, as a layout's bindings are made before code runs).
// Invoke is safe when a listener adds or removes listeners or destroys the event's owner,
// and says which: false when a listener destroyed the event (and so the object holding it).
//
// A listener added with an owner (any QObject: a widget, a component, a manager) goes with
// it: once the owner is destroyed the listener is never called again and its slot is freed
// at the next raise or, amortised, at a later add, so screens rebuilt over a long-lived
// event leave nothing behind. Nothing of this runs per frame.
#include <QObject>
#include <QPointer>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { *_alive = false; }

    Id AddListener(Listener fn) { return Add(nullptr, std::move(fn), false); }
    // A null owner counts as already destroyed: nothing is added.
    Id AddListener(const QObject* owner, Listener fn) { return owner ? Add(owner, std::move(fn), false) : 0; }
    Id AddPersistentListener(Listener fn) { return Add(nullptr, std::move(fn), true); }
    void RemoveListener(Id id)
    {
        for (auto& e : _entries)
            if (e->id == id) e->removed = true;
        Compact();
    }
    void RemoveAllListeners()
    {
        for (auto& e : _entries)
            if (!e->persistent) e->removed = true;
        Compact();
    }
    int ListenerCount() const { return Count(false); }
    int PersistentListenerCount() const { return Count(true); }

    bool Invoke(Args... args)
    {
        // Snapshot: listeners added during the call wait for the next one; removed ones and
        // those whose owner has gone (also during this raise) are skipped; a destroyed event
        // ends the loop before `this` is touched again.
        const auto alive = _alive;
        const auto snapshot = _entries;
        bool ownerGone = false;
        for (const auto& e : snapshot) {
            if (e->removed) continue;
            if (e->OwnerGone()) {
                e->removed = ownerGone = true;
                continue;
            }
            e->fn(args...);
            if (!*alive) return false;
        }
        if (ownerGone) Compact();
        return true;
    }

private:
    struct Entry {
        Id id;
        Listener fn;
        bool persistent;
        bool owned;
        QPointer<const QObject> owner;
        bool removed = false;
        bool OwnerGone() const { return owned && !owner; }
    };
    // noipa: otherwise the optimiser makes a private copy of this in every file that adds a
    // listener (about 3 KB each), where one shared copy per signature does.
    [[gnu::noipa]] Id Add(const QObject* owner, Listener fn, bool persistent)
    {
        if (!fn) return 0;
        // Listeners of owners destroyed since the last sweep are dropped once the list has
        // doubled, which keeps it within twice its live size at constant cost per add.
        if (_entries.size() >= _sweepAt) {
            std::erase_if(_entries, [](const std::shared_ptr<Entry>& e) { return e->removed || e->OwnerGone(); });
            _sweepAt = std::max<std::size_t>(kFirstSweep, 2 * _entries.size());
        }
        auto e = std::make_shared<Entry>(Entry{++_nextId, std::move(fn), persistent, owner != nullptr, owner});
        // Persistent bindings stay ahead of code-added ones.
        if (persistent) {
            auto it = _entries.begin();
            while (it != _entries.end() && (*it)->persistent) ++it;
            _entries.insert(it, std::move(e));
        } else {
            _entries.push_back(std::move(e));
        }
        return _nextId;
    }
    int Count(bool persistent) const
    {
        int n = 0;
        for (auto& e : _entries) n += (!e->removed && !e->OwnerGone() && e->persistent == persistent) ? 1 : 0;
        return n;
    }
    void Compact()
    {
        std::erase_if(_entries, [](const std::shared_ptr<Entry>& e) { return e->removed; });
    }

    static constexpr std::size_t kFirstSweep = 16;
    std::vector<std::shared_ptr<Entry>> _entries;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::size_t _sweepAt = kFirstSweep;
    Id _nextId = 0;
};
