#pragma once
// What the trainee's session graph and its tooltips read from the data store, and the store
// as the long-lived owner of their tasks. app/ installs DataManagerSessionGraphStore; the
// defaults describe an empty store that runs no task. The questionnaire results are handed
// out by reference for the one call that reads them (they are matched on every redraw);
// callers never keep the reference.
#include "engine/core/Port.h"
#include "engine/core/Task.h"
#include "records/SessionData.h"
#include "records/StatsRecords.h"

#include <optional>
#include <vector>

class SessionGraphStore {
public:
    virtual ~SessionGraphStore() = default;
    virtual std::vector<SessionData> Sessions() const { return {}; }
    // Entry `index` of the trainee's sessions, none when the index names no entry.
    virtual std::optional<SessionData> Session(int index) const
    {
        const std::vector<SessionData> all = Sessions();
        if (index < 0 || index >= int(all.size())) return std::nullopt;
        return all[std::size_t(index)];
    }
    virtual const std::optional<AllEadResultData>& EadResults() const
    {
        static const std::optional<AllEadResultData> none;
        return none;
    }
    // Whether RunTask starts tasks; without a store the callers run them on themselves.
    virtual bool RunsTasks() const { return false; }
    virtual TaskHandle RunTask(Task) { return {}; }
};

using SessionGraphStorePort = Port<SessionGraphStore>;
