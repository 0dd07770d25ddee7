#pragma once
// The training scene's bus of argument-free events. Names match without letter case;
// listeners run synchronously in the order they were added. A listener is known by its
// owner and operation name, so a component can remove exactly what it added.
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

struct ListenerKey {
    const void* owner = nullptr;
    QString operation;
    bool operator==(const ListenerKey&) const = default;
};

class VXOEventManager {
public:
    using Listener = std::function<void()>;

    VXOEventManager();
    ~VXOEventManager();
    VXOEventManager(const VXOEventManager&) = delete;
    VXOEventManager& operator=(const VXOEventManager&) = delete;

    // Adding a key that the event already holds changes nothing, so a component enabled
    // twice without being disabled still reacts once.
    void StartListening(const QString& name, const ListenerKey& key, Listener listener);
    // Removes the listener with that key; unknown names and keys are ignored.
    void StopListening(const QString& name, const ListenerKey& key);
    // Removes everything the owner added, on every event.
    void StopListening(const void* owner);
    // A listener removed while the event runs is skipped if it has not run yet; one added
    // meanwhile runs from the next raise on. A listener may destroy the bus.
    void TriggerEvent(const QString& name);

    int ListenerCount(const QString& name) const;

private:
    struct Entry {
        ListenerKey key;
        Listener run;
        bool removed = false;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    std::map<QString, EntryList> eventDictionary;
    std::shared_ptr<bool> _alive;
};
