#pragma once
// What the join-requests popup asks of the session's data store: to count users it accepted
// into the organisation record's member count and redraw the home's figures from it.
// DataManagerJoinRequestsStore connects it to DataManager and app/ installs it; the default
// describes no store.
#include "engine/core/Port.h"

#include <optional>

class JoinRequestsStore {
public:
    virtual ~JoinRequestsStore() = default;
    // The new member count, or nothing without an organisation record.
    virtual std::optional<int> AddMembers(int /*count*/) { return std::nullopt; }
};

using JoinRequestsStorePort = Port<JoinRequestsStore>;
