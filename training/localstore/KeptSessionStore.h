#pragma once
// What the kept session's upload needs of the session's data store: who is signed in and a
// long-lived owner for the upload task. DataManagerKeptSessionStore connects it to DataManager
// and app/ installs it (KeptSessionStorePort); the defaults describe no store.
#include "engine/core/Port.h"
#include "engine/core/Task.h"

#include <QString>

class KeptSessionStore {
public:
    virtual ~KeptSessionStore() = default;
    // user_id of the signed-in user; empty when nobody is.
    virtual QString SignedInUserId() const { return {}; }
    // Starts the task on the store; false (the task dropped) while no store runs.
    virtual bool RunTask(Task) { return false; }
};

using KeptSessionStorePort = Port<KeptSessionStore>;
