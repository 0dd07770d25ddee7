#pragma once
// The post-session wizard's store and a recorder's submission as plain fakes: the dashboard's
// refresh ends when the test says so, and submissions answer as scripted.
#include "session/wizards/PostTrainingStore.h"
#include "tests/session/wizards/WizardFixture.h"

#include <algorithm>
#include <utility>

class FakePostStore : public PostTrainingStore {
public:
    TrainingSceneType mode = TrainingSceneType::Training;
    std::optional<EAD> chosen;
    int statsNext = 0, counted = 0, refreshed = 0;
    std::function<void()> refreshDone;  // the dashboard comes once the test lets the refresh end

    TrainingSceneType LaunchMode() const override { return mode; }
    QString DualTaskDescription() const override { return QStringLiteral("Count backwards"); }
    std::optional<EAD> ChosenExerciseEAD() const override { return chosen; }
    void OpenIndividualStatsNext() override { ++statsNext; }
    void CountTowardsWeeklyGoal() override { ++counted; }
    void RefreshDashboardData(std::function<void()> done) override
    {
        ++refreshed;
        refreshDone = std::move(done);
    }
    void EndRefresh()
    {
        if (const auto done = std::exchange(refreshDone, nullptr)) done();
    }
};

// Submissions answer as told, in turn; the last answer repeats.
class ScriptedServices : public FakeRecordingServices {
public:
    std::vector<bool> answers{true};
    int sent = 0;
    CapturedData last;
    std::optional<EADResults> lastProgram, lastExercise;
    void SaveCapturedData(const CapturedData& session, const std::optional<EADResults>& program,
                          const std::optional<EADResults>&, const std::optional<EADResults>& exercise,
                          std::function<void(bool)> done) override
    {
        last = session;
        lastProgram = program;
        lastExercise = exercise;
        const bool ok = answers[std::min<std::size_t>(std::size_t(sent), answers.size() - 1)];
        ++sent;
        if (done) done(ok);
    }
};

// New fakes for a wizard fixture: the recorder submits through `services` and holds the run's
// final record (the one a comment is written into).
inline void MakePostFakes(RecordedDataManager& recorder, std::shared_ptr<FakePostStore>& postStore,
                          std::shared_ptr<ScriptedServices>& services)
{
    postStore = std::make_shared<FakePostStore>();
    services = std::make_shared<ScriptedServices>();
    recorder.SetServices(services);
    TrialData last;
    last.iLastRun = 1;
    recorder.Recorded().recordedTrialsList->push_back(last);
}
