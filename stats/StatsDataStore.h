#pragma once
// What the statistics page reads from the data store. app/ installs the adapter over the
// running store (StatsDataStorePort::Install with DataManagerStatsStore); the defaults
// describe a store with nothing in it and the device clock.
#include "engine/core/Port.h"
#include "engine/core/Result.h"
#include "engine/core/Task.h"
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
    // The signed-in role ("ORG_ADMIN" for trainers) and whether it is a super administrator's.
    virtual QString Role() const { return {}; }
    virtual bool IsSuperAdmin() const { return false; }
    // The configuration in use is the offline one (no report service).
    virtual bool IsOffline() const { return false; }
    // The organisation home has not yet reported a user with a baseline: the page shows demo data.
    virtual bool UseFakeStatsData() const { return true; }
    // The signed-in user's first and last name, joined by a blank (the reports' "name").
    virtual QString SignedInName() const { return {}; }
    // The report service's address (ReportAddress), or why there is none.
    virtual Result<QString> ReportAddress() const { return Result<QString>::Fail("no data store"); }
    // The content host's address (ContentAddress, ending with "/"), or why there is none.
    virtual Result<QString> ContentAddress() const { return Result<QString>::Fail("no data store"); }
    // Takes the task and runs it on the store, so that it outlives the page (report
    // downloads); false, the task left as it was, when no store runs.
    virtual bool RunTask(Task& /*task*/) { return false; }
    // Opens that trainee's own dashboard; its way back reopens the statistics page.
    virtual void OpenUserDashboard(const QString& /*userId*/) {}
};

using StatsDataStorePort = Port<StatsDataStore>;
