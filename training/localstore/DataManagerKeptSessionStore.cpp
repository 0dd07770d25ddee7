/*
 * Forwards to the current DataManager and, where there is none, answers as if no one were signed
 * in.
 */
#include "training/localstore/DataManagerKeptSessionStore.h"

#include "core/data/DataManager.h"

QString DataManagerKeptSessionStore::SignedInUserId() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->UserAuthData ? d->UserAuthData->user_id : QString();
}

bool DataManagerKeptSessionStore::RunTask(Task task)
{
    DataManager* d = DataManager::Instance();
    if (!d) return false;
    d->RunTask(std::move(task));
    // True tells only that the task was handed over, not how it ended.
    return true;
}
