/*
 * Keeps a list of shared entries per lower-cased event name and calls them in the order they were
 * added. A removal both erases the entry from its list and sets its removed flag, because a
 * running raise walks a copy of the list and learns of the removal only through that flag. The
 * shared _alive flag does the same for the destruction of the whole bus.
 */
#include "training/VXOEventManager.h"

#include <algorithm>

VXOEventManager::VXOEventManager() : _alive(std::make_shared<bool>(true)) {}

// A running TriggerEvent holds its own reference to this flag, so it can still read it after the
// bus is gone.
VXOEventManager::~VXOEventManager() { *_alive = false; }

void VXOEventManager::StartListening(const QString& name, const ListenerKey& key, Listener listener)
{
    // Running an empty std::function would throw in the middle of a raise, so none is stored.
    if (!listener) return;
    EntryList& list = eventDictionary[name.toLower()];
    const bool present = std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->key == key; });
    if (present) return;
    list.push_back(std::make_shared<Entry>(Entry{key, std::move(listener)}));
}

void VXOEventManager::StopListening(const QString& name, const ListenerKey& key)
{
    const auto it = eventDictionary.find(name.toLower());
    if (it == eventDictionary.end()) return;
    EntryList& list = it->second;
    const auto e = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry->key == key; });
    if (e == list.end()) return;
    (*e)->removed = true;
    list.erase(e);
}

void VXOEventManager::StopListening(const void* owner)
{
    for (auto& [name, list] : eventDictionary) {
        std::erase_if(list, [owner](const auto& entry) {
            if (entry->key.owner != owner) return false;
            entry->removed = true;
            return true;
        });
    }
}

void VXOEventManager::TriggerEvent(const QString& name)
{
    const auto it = eventDictionary.find(name.toLower());
    if (it == eventDictionary.end()) return;
    // Run over a snapshot so that listeners may change the registrations.
    const EntryList snapshot = it->second;
    const std::shared_ptr<bool> alive = _alive;
    for (const auto& entry : snapshot) {
        // Checked before each entry because the previous listener may have destroyed the bus. The
        // loop therefore touches only locals, never eventDictionary.
        if (!*alive) return;
        if (entry->removed) continue;
        // Holding the entry keeps the callable alive even if it removes itself.
        const std::shared_ptr<Entry> hold = entry;
        hold->run();
    }
}

int VXOEventManager::ListenerCount(const QString& name) const
{
    const auto it = eventDictionary.find(name.toLower());
    return it == eventDictionary.end() ? 0 : static_cast<int>(it->second.size());
}
