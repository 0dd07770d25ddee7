#pragma once
// What the statistics page reads from the data store. app/ installs the adapter over the
// running store (StatsDataStorePort::Install with DataManagerStatsStore); the defaults
// describe a store with nothing in it and the device clock.
#include "engine/core/Port.h"
#include "records/OrgRecords.h"

#include <QDateTime>
#include <optional>
#include <vector>

class StatsDataStore {
public:
    virtual ~StatsDataStore() = default;
    // The store's "now", so the presets and the tests agree on today.
    virtual QDateTime Now() const { return QDateTime::currentDateTime(); }
    // The organisation's groups in the record's order; none until the record is in.
    virtual std::optional<std::vector<OrgInfoGroup>> OrgGroups() const { return std::nullopt; }
};

using StatsDataStorePort = Port<StatsDataStore>;
