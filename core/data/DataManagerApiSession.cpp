#include "core/data/DataManagerApiSession.h"

#include "core/data/DataManager.h"
#include "core/session/LogoutHelper.h"

DataManagerApiSession::DataManagerApiSession(DataManager* store) : _store(store) {}

IApiDataStore* DataManagerApiSession::DataStore() { return _store.data(); }

void DataManagerApiSession::RunTask(Task task)
{
    // Gone only at tear-down: an ownerless task still runs the call.
    if (_store) _store->RunTask(std::move(task));
    else ApiSession::RunTask(std::move(task));
}

void DataManagerApiSession::SignOut() { LogoutHelper::ClearSignedInState(); }
