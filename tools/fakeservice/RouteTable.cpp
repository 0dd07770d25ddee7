/*
 * Picks the route or fault that fits a request best. Both tables rank their entries through
 * BestIndex; a route or lasting fault stays after it is found, while a one-shot fault is removed
 * by the Take that returns it. Setting an equal key again replaces the entry, except in the
 * one-shot queue, where each call adds one.
 */
#include "tools/fakeservice/RouteTable.h"

namespace {
// Index of the best entry for the request, -1 when none covers it. Ties go to the later entry
// for lasting tables (set last wins) and to the earlier one for queues (first in, first out).
template <class Entries>
int BestIndex(const Entries& entries, const std::string& verb, const std::string& path, bool laterWins)
{
    int best = -1;
    int bestRank = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int rank = entries[i].first.MatchRank(verb, path);
        if (rank < 0) continue;
        if (rank > bestRank || (rank == bestRank && laterWins)) {
            best = static_cast<int>(i);
            bestRank = rank;
        }
    }
    return best;
}
}

void RouteTable::Set(RouteKey key, RouteHandler handler)
{
    for (auto& entry : _routes) {
        if (entry.first.SameAs(key)) {
            entry.second = std::move(handler);
            return;
        }
    }
    _routes.emplace_back(std::move(key), std::move(handler));
}

bool RouteTable::Remove(const RouteKey& key)
{
    return std::erase_if(_routes, [&](const auto& entry) { return entry.first.SameAs(key); }) > 0;
}

RouteHandler RouteTable::Find(const std::string& verb, const std::string& path) const
{
    const int i = BestIndex(_routes, verb, path, true);
    // An empty handler, which tests false, means no route. A found one is returned as a copy, so
    // it can still run after the route is removed.
    return i < 0 ? RouteHandler() : _routes[i].second;
}

void FaultTable::Set(RouteKey key, Fault fault)
{
    for (auto& entry : _lasting) {
        if (entry.first.SameAs(key)) {
            entry.second = std::move(fault);
            return;
        }
    }
    _lasting.emplace_back(std::move(key), std::move(fault));
}

void FaultTable::SetNext(RouteKey key, Fault fault) { _oneShot.emplace_back(std::move(key), std::move(fault)); }

std::optional<Fault> FaultTable::Take(const std::string& verb, const std::string& path)
{
    // The queue is searched first whatever the ranks, so a one-shot prefix fault goes before a
    // lasting exact one. Two one-shots with the same key serve the next two matching requests in
    // turn.
    if (const int i = BestIndex(_oneShot, verb, path, false); i >= 0) {
        Fault fault = std::move(_oneShot[i].second);
        _oneShot.erase(_oneShot.begin() + i);
        return fault;
    }
    if (const int i = BestIndex(_lasting, verb, path, true); i >= 0) return _lasting[i].second;
    return std::nullopt;
}
