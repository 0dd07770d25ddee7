#pragma once
// What the post-session wizard reads and writes of the data store besides the program and
// phase questionnaires (those come through its WizardStore): the launch mode, the run's dual
// task and chosen questionnaire, the page the dashboard opens on, the weekly goal and the
// dashboard's refresh. The scene makes it over the data store (DataManagerPostTrainingStore);
// tests pass their own.
#include "records/EAD.h"
#include "records/TrainingSceneType.h"

#include <QString>

#include <functional>
#include <optional>

class PostTrainingStore {
public:
    virtual ~PostTrainingStore() = default;

    virtual TrainingSceneType LaunchMode() const = 0;
    virtual QString DualTaskDescription() const = 0;
    virtual std::optional<EAD> ChosenExerciseEAD() const = 0;
    // The trainee dashboard opens on the individual statistics page once the session is sent.
    virtual void OpenIndividualStatsNext() = 0;
    // A sent session counts towards the weekly goal: a local update, no call.
    virtual void CountTowardsWeeklyGoal() = 0;
    // Fetches the trainee dashboard's data again, then runs `done`.
    virtual void RefreshDashboardData(std::function<void()> done) = 0;
};

namespace WeeklyGoal {
// One more session this week; the streak grows when the week's goal is reached by it.
inline void CountSession(int& current, int& streak, int total)
{
    ++current;
    if (current == total) ++streak;
}
}
