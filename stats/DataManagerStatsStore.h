/*
 * Holds no data of its own, so an instance can be made before the data store exists.
 */
#pragma once
// The statistics page's view of the running data store.
#include "stats/StatsDataStore.h"

class DataManagerStatsStore final : public StatsDataStore {
public:
    QDateTime Now() const override;
    std::optional<std::vector<OrgInfoGroup>> OrgGroups() const override;
    QString Role() const override;
    bool IsSuperAdmin() const override;
    bool IsOffline() const override;
    bool UseFakeStatsData() const override;
    QString SignedInName() const override;
    Result<QString> ReportAddress() const override;
    Result<QString> ContentAddress() const override;
    // Takes the task over only when it returns true; on false it stays with the caller.
    bool RunTask(Task& task) override;
    void OpenUserDashboard(const QString& userId) override;
};
