/*
 * Adapts the data store to the interface PostTraining works against, so that the wizard needs no
 * knowledge of where the values are held.
 */
#pragma once
// The post-session wizard's store over the persistent data store.
#include "session/wizards/PostTrainingStore.h"

#include <QPointer>

class DataManager;

class DataManagerPostTrainingStore final : public PostTrainingStore {
public:
    explicit DataManagerPostTrainingStore(DataManager* data);

    TrainingSceneType LaunchMode() const override;
    QString DualTaskDescription() const override;
    std::optional<EAD> ChosenExerciseEAD() const override;
    void OpenIndividualStatsNext() override;
    void CountTowardsWeeklyGoal() override;
    void RefreshDashboardData(std::function<void()> done) override;

private:
    // Not owned; it clears itself when the store is destroyed, which is why the methods test it
    // first.
    QPointer<DataManager> _data;
};
