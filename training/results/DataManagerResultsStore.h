#pragma once
// The results step's port onto DataManager: each call asks for the running store, so the
// adapter can be installed before the store exists and answers as an empty store once it is
// gone.
#include "training/results/ResultsStore.h"

class DataManagerResultsStore final : public ResultsStore {
public:
    IApiDataStore* Api() override;
    void RunTask(Task task) override;
    std::vector<SessionData> PastSessions() const override;
    bool PastSessionsKnown() const override;
    CurrentExerciseData CurrentSelectedData() const override;
    float InitialBaseline() const override;
    std::optional<CapturedData> RecordedSession() const override;
};
