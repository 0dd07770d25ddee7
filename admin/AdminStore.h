#pragma once
// What the administration pages read from and ask of the session's data store, as plain
// copies of its records. DataManagerAdminStore connects it to DataManager and app/ installs it
// (AdminStorePort); the defaults describe no store: nobody signed in, nothing cached, no calls.
#include "engine/core/Port.h"
#include "engine/core/Task.h"
#include "records/AuthData.h"
#include "records/OrgRecords.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

class IApiDataStore;

class AdminStore {
public:
    virtual ~AdminStore() = default;

    // The store that service calls run against and the long-lived owner of their tasks; none
    // while no store runs.
    virtual IApiDataStore* Api() { return nullptr; }
    virtual void RunTask(Task) {}

    virtual std::optional<AuthData> UserAuthData() const { return std::nullopt; }
    virtual std::optional<OrgInfoData> OrganizationInfo() const { return std::nullopt; }
    // The store's "now", so the activity buckets and the tests agree on today.
    virtual QDateTime Now() const { return QDateTime::currentDateTime(); }

    // Opens a member's dashboard in the administrator's name, coming back to the organisation
    // home; `failed` runs when the scene cannot load or the impersonation fails.
    virtual void OpenMemberDashboard(const QString& /*userInstance*/, std::function<void()> failed)
    {
        if (failed) failed();
    }
};

using AdminStorePort = Port<AdminStore>;
