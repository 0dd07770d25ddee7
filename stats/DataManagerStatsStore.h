#pragma once
// The statistics page's view of the running data store.
#include "stats/StatsDataStore.h"

class DataManagerStatsStore final : public StatsDataStore {
public:
    QDateTime Now() const override;
    std::optional<std::vector<OrgInfoGroup>> OrgGroups() const override;
};
