#pragma once
// The session graph's view of the running data store.
#include "stats/session/SessionGraphStore.h"

class DataManagerSessionGraphStore final : public SessionGraphStore {
public:
    std::vector<SessionData> Sessions() const override;
    std::optional<SessionData> Session(int index) const override;
    const std::optional<AllEadResultData>& EadResults() const override;
    bool RunsTasks() const override;
    TaskHandle RunTask(Task task) override;
};
