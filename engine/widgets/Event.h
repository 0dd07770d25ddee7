#pragma once
// An event with two sets of listeners: the persistent ones a layout declares and the ones
// code adds. RemoveAllListeners removes only code-added listeners. Listeners run in the
// order added (persistent first, as a layout's bindings are made before code runs).
// Invoke is safe when a listener adds or removes listeners or destroys the event's owner.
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

    Id AddListener(Listener fn) { return Add(std::move(fn), false); }
    Id AddPersistentListener(Listener fn) { return Add(std::move(fn), true); }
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

    void Invoke(Args... args)
    {
        // Snapshot: listeners added during the call wait for the next one; removed ones
        // are skipped; a destroyed owner ends the loop before `this` is touched again.
        const auto alive = _alive;
        const auto snapshot = _entries;
        for (const auto& e : snapshot) {
            if (e->removed) continue;
            e->fn(args...);
            if (!*alive) return;
        }
    }

private:
    struct Entry {
        Id id;
        Listener fn;
        bool persistent;
        bool removed = false;
    };
    Id Add(Listener fn, bool persistent)
    {
        if (!fn) return 0;
        auto e = std::make_shared<Entry>(Entry{++_nextId, std::move(fn), persistent});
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
        for (auto& e : _entries) n += (!e->removed && e->persistent == persistent) ? 1 : 0;
        return n;
    }
    void Compact()
    {
        std::erase_if(_entries, [](const std::shared_ptr<Entry>& e) { return e->removed; });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Id _nextId = 0;
};
