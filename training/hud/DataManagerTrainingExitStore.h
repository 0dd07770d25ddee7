#pragma once
// The exercise HUD's ways out onto DataManager: each call asks for the running store.
#include "training/hud/TrainingExitStore.h"

class DataManagerTrainingExitStore final : public TrainingExitStore {
public:
    bool HasStore() const override;
    QString RenderingMode() const override;
    bool ReturnsToTraineeDashboard() const override;
    void LoadOrganisationDashboard(Action beforeShowing) override;
    void RefreshTraineeData(Action done) override;
};
