#pragma once
// Routes and injected faults by RouteKey. Not locked: FakeService guards both tables.
#include "tools/fakeservice/Fault.h"
#include "tools/fakeservice/Route.h"

#include <optional>
#include <vector>

class RouteTable {
public:
    void Set(RouteKey key, RouteHandler handler);  // replaces a route with the same key
    bool Remove(const RouteKey& key);
    void Clear() { _routes.clear(); }
    // The best-ranked route for the request; on a tie the one set last.
    RouteHandler Find(const std::string& verb, const std::string& path) const;

private:
    std::vector<std::pair<RouteKey, RouteHandler>> _routes;
};

class FaultTable {
public:
    void Set(RouteKey key, Fault fault);      // every matching request, until cleared
    void SetNext(RouteKey key, Fault fault);  // the next matching request only (queued in order)
    void Clear()
    {
        _lasting.clear();
        _oneShot.clear();
    }
    // A one-shot fault first (used up), else a lasting one.
    std::optional<Fault> Take(const std::string& verb, const std::string& path);

private:
    std::vector<std::pair<RouteKey, Fault>> _lasting;
    std::vector<std::pair<RouteKey, Fault>> _oneShot;
};
