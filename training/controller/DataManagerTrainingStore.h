#pragma once
// The controller's view of the persistent data store. Without a store given it takes the
// running one when first read; once the store is gone (the program quits) it answers as an
// empty store, so a late frame cannot reach a destroyed object.
#include "training/controller/TrainingDataStore.h"

#include <QPointer>

class DataManager;

class DataManagerTrainingStore final : public TrainingDataStore {
public:
    explicit DataManagerTrainingStore(DataManager* store = nullptr);
    ~DataManagerTrainingStore() override;

    ::TrainingSceneType TrainingSceneType() const override;
    CurrentExerciseData CurrentSelectedData() const override;
    void SetCurrentSelectedData(const CurrentExerciseData& data) override;
    void SetSelectedVXeInstance(const QString& instance) override;
    std::vector<CurrentSessionGroup> SessionGroups() const override;
    void SetUpcomingExercise(const VXe& exercise) override;
    bool IsAssessmentProgram() const override;
    std::optional<QString> SessionGroupPhase(int index) const override;
    QString CurrentSessionID() const override;
    QString CurrentVXP() const override;
    QString SelectedVXeInstance() const override;
    QString RenderingMode() const override;
    std::vector<std::vector<float>> DynamicSequences() const override;
    void HoldSessionRecord(std::shared_ptr<CapturedData> record) override;
    // The store has none until the login scene first loads; one is made on first use.
    CapturedData& Captured_Data() override;

private:
    DataManager* Store() const;
    mutable QPointer<DataManager> _store;
    mutable bool _resolved = false;
};
