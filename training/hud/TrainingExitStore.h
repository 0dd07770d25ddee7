#pragma once
// What the exercise HUD's ways out need of the session's data store: the configured display
// mode for the cursor, which dashboard the scene returns to, and the reads that go before it.
// DataManagerTrainingExitStore connects it to DataManager and app/ installs it
// (TrainingExitPort); the defaults describe no store: the trainee dashboard, loaded at once.
#include "engine/core/Port.h"

#include <QString>
#include <functional>

class TrainingExitStore {
public:
    using Action = std::function<void()>;
    virtual ~TrainingExitStore() = default;

    virtual bool HasStore() const { return false; }
    virtual QString RenderingMode() const { return {}; }
    // The scene was entered from the trainee dashboard (or from no dashboard at all).
    virtual bool ReturnsToTraineeDashboard() const { return true; }
    // Loads the organisation dashboard hidden and fetches the signed-in user's data (the
    // impersonated trainee's while an administrator views one); `beforeShowing` runs once the
    // data are in, just before the dashboard replaces the scene.
    virtual void LoadOrganisationDashboard(Action /*beforeShowing*/) {}
    // Fetches the trainee dashboard's data again, then runs `done`; nothing without a store.
    virtual void RefreshTraineeData(Action /*done*/) {}
};

using TrainingExitPort = Port<TrainingExitStore>;
