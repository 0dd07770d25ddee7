#pragma once
// The request runner's view of the live DataManager: installed by DataManager::Awake,
// removed when it is destroyed. Tasks go to the data store's long-lived object; the forced
// sign-out clears the signed-in state.
#include "core/net/ApiSession.h"

#include <QPointer>

class DataManager;

class DataManagerApiSession final : public ApiSession {
public:
    explicit DataManagerApiSession(DataManager* store);
    IApiDataStore* DataStore() override;
    void RunTask(Task task) override;
    void SignOut() override;

private:
    QPointer<DataManager> _store;
};
