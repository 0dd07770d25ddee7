#pragma once
// What the own-account pages (profile, password, family) read from and write to the session's
// data store: the cached profile, changed in place only once the service has accepted a
// change, the environment and the store's long-lived task owner. DataManagerAccountStore
// connects it to DataManager and app/ installs it; the defaults describe no store.
#include "engine/core/Port.h"
#include "engine/core/Task.h"
#include "records/UserInfo.h"

#include <functional>
#include <optional>

class AccountStore {
public:
    virtual ~AccountStore() = default;
    // A copy of the signed-in user's cached profile; none while nobody is signed in.
    virtual std::optional<UserInfo> Profile() const { return std::nullopt; }
    // Changes the cached profile in place (nothing without one).
    virtual void ChangeProfile(const std::function<void(UserInfo&)>& /*change*/) {}
    virtual bool IsOffline() const { return false; }
    // Runs the task on the data store, so it ends even when the page has gone.
    virtual void RunTask(Task) {}
};

using AccountStorePort = Port<AccountStore>;
