/*
 * Gives the results step access to the running data manager and substitutes defaults when it or
 * its data is absent. The instance is looked up on each call, not stored.
 */
#include "training/results/DataManagerResultsStore.h"

#include "core/data/DataManager.h"

IApiDataStore* DataManagerResultsStore::Api() { return DataManager::Instance(); }

void DataManagerResultsStore::RunTask(Task task)
{
    // Without a data manager the task is dropped and never runs.
    if (DataManager* d = DataManager::Instance()) d->RunTask(std::move(task));
}

std::vector<SessionData> DataManagerResultsStore::PastSessions() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->SessionsData ? d->SessionsData->Sessions : std::vector<SessionData>{};
}

bool DataManagerResultsStore::PastSessionsKnown() const
{
    const DataManager* d = DataManager::Instance();
    // Without a data manager the sessions count as known, and PastSessions gives an empty list;
    // false means the manager exists but has no session data.
    return !d || d->SessionsData.has_value();
}

CurrentExerciseData DataManagerResultsStore::CurrentSelectedData() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->CurrentSelectedData : CurrentExerciseData{};
}

float DataManagerResultsStore::InitialBaseline() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->AllUserInfo && d->AllUserInfo->Data ? d->AllUserInfo->Data->fInitialBaseline : 0.0f;
}

std::optional<CapturedData> DataManagerResultsStore::RecordedSession() const
{
    const DataManager* d = DataManager::Instance();
    // Returns a copy, so later changes to the record do not reach the caller.
    return d && d->Captured_Data ? std::optional<CapturedData>(*d->Captured_Data) : std::nullopt;
}
