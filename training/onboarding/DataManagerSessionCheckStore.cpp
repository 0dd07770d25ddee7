/*
 * Answers the session checker from the live data store, or with InitialSetup, a default exercise
 * and no sessions once it is gone.
 */
#include "training/onboarding/DataManagerSessionCheckStore.h"

#include "core/data/DataManager.h"

DataManagerSessionCheckStore::DataManagerSessionCheckStore(DataManager* store) : _store(store) {}

::TrainingSceneType DataManagerSessionCheckStore::TrainingSceneType() const
{
    return _store ? _store->TrainingSceneType : ::TrainingSceneType::InitialSetup;
}

CurrentExerciseData DataManagerSessionCheckStore::CurrentSelectedData() const
{
    return _store ? _store->CurrentSelectedData : CurrentExerciseData{};
}

const std::vector<SessionData>& DataManagerSessionCheckStore::Sessions() const
{
    // Static because the caller gets a reference, which must outlive this call.
    static const std::vector<SessionData> none;
    return _store && _store->SessionsData ? _store->SessionsData->Sessions : none;
}
