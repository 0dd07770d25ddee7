/*
 * Looks up the DataManager instance afresh on every call and keeps no state of its own. Without an
 * instance each call answers with an empty value, so callers need no check of their own.
 */
#include "stats/session/DataManagerSessionGraphStore.h"

#include "core/data/DataManager.h"

std::vector<SessionData> DataManagerSessionGraphStore::Sessions() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->SessionsData ? d->SessionsData->Sessions : std::vector<SessionData>{};
}

std::optional<SessionData> DataManagerSessionGraphStore::Session(int index) const
{
    const DataManager* d = DataManager::Instance();
    // The index is a position in the list, not a session number; one outside the list gives
    // nullopt.
    if (!d || !d->SessionsData || index < 0 || index >= int(d->SessionsData->Sessions.size())) return std::nullopt;
    return d->SessionsData->Sessions[std::size_t(index)];
}

const std::optional<AllEadResultData>& DataManagerSessionGraphStore::EadResults() const
{
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::optional<AllEadResultData> none;
    const DataManager* d = DataManager::Instance();
    return d ? d->AllEadResults : none;
}

bool DataManagerSessionGraphStore::RunsTasks() const { return DataManager::Instance() != nullptr; }

TaskHandle DataManagerSessionGraphStore::RunTask(Task task)
{
    DataManager* d = DataManager::Instance();
    // Without a manager the task is not run and the handle is empty; RunsTasks tells this
    // beforehand.
    return d ? d->RunTask(std::move(task)) : TaskHandle();
}
