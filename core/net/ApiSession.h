#pragma once
// What the request runner needs of the session's data store: the store itself, the
// long-lived owner of its tasks and the store's part of a forced sign-out (dashboard pages,
// the administrator's record, Logout(false)); the runner loads the login scene itself
// afterwards. DataManager installs its adapter while it lives (DataManagerApiSession); the
// defaults describe no store: no address, ownerless tasks (they outlive every scene as well)
// and a sign-out that only warns.
#include "core/net/IApiDataStore.h"
#include "engine/core/Port.h"
#include "engine/core/Task.h"

class ApiSession {
public:
    virtual ~ApiSession() = default;
    virtual IApiDataStore* DataStore() { return nullptr; }
    virtual void RunTask(Task task);
    virtual void SignOut();
};

using ApiSessionPort = Port<ApiSession>;
