#pragma once
// The results step on a signed-in data store against the fake service: a trainee with an
// initial baseline of 1, no past sessions, an exercise without features and a captured session.
#include "tests/core/data/DataFixture.h"
#include "training/results/DataManagerResultsStore.h"
#include "training/results/TrainingResults.h"
#include "training/results/TrainingResultsView.h"

#include <QWidget>

#include <optional>

class TrainingResultsFixture : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        ResultsStorePort::Install(std::make_shared<DataManagerResultsStore>());
        StartDataManager();
        data->ConfigData.WebserviceURL = QString::fromStdString(service.BaseUrl());
        data->ConfigData.BaseRequest = "/api/";
        data->SetAuthUserData(Auth("trainee-1", "END_USER", "token-1"));
        UserInfo profile;
        profile.fInitialBaseline = 1.0f;
        data->AllUserInfo = AllUserInfo{};
        data->AllUserInfo->Data = profile;
        data->SessionsData = AllSessionsData{};
        data->CurrentSelectedData = CurrentExerciseData{};  // no feature: every past session compares
        data->Captured_Data = CapturedData{};
        data->Captured_Data->VXeTemplate = "Sustain";
        host = new QWidget(CurrentScene().View());
        host->resize(1000, 720);
        results = TrainingResultsView::Create(host);
        host->show();
        Step();
    }
    void TearDown() override
    {
        ResultsStorePort::Reset();
        DataFixture::TearDown();
    }

    // Shows the step and waits for the reply (or its failure) and the animations.
    std::optional<PostSessionData> Show(TrainingResultsData d, std::optional<PostSessionData> cached = {})
    {
        std::optional<PostSessionData> kept;
        results->Init(d, cached, [&](PostSessionData r) { kept = r; });
        Pump([&] { return kept.has_value() || APIUtils::RunningAPICalls() == 0; });
        for (int i = 0; i < 100; ++i) Step(0.02);  // two seconds: every animation has ended
        return kept;
    }
    static TrainingResultsData Decimal(float score)
    {
        TrainingResultsData d;
        d.Score = score;
        return d;
    }
    bool Shown(QWidget* w) const { return w && Engine::ActiveSelf(w); }

    QWidget* host = nullptr;
    TrainingResults* results = nullptr;
};
