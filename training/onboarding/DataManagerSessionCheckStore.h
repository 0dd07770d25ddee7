/*
 * Lets OnboardingSessionChecker read a DataManager through the abstract SessionCheckStore.
 */
#pragma once
// The session checker's view of the persistent data store.
#include "training/onboarding/OnboardingSessionChecker.h"

#include <QPointer>

class DataManagerSessionCheckStore final : public SessionCheckStore {
public:
    explicit DataManagerSessionCheckStore(DataManager* store);
    ::TrainingSceneType TrainingSceneType() const override;
    CurrentExerciseData CurrentSelectedData() const override;
    const std::vector<SessionData>& Sessions() const override;

private:
    // Not owned: it becomes null when the DataManager is destroyed, and each getter checks for
    // that.
    QPointer<DataManager> _store;
};
