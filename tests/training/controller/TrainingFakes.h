#pragma once
// Fakes of the scene parts around the session controller, recording what they were asked.
#include "training/controller/BallSet.h"
#include "training/controller/SessionPopups.h"
#include "training/controller/TrainingDataStore.h"
#include "training/controller/TrainingHud.h"

#include <QStringList>

class FakeDataStore : public TrainingDataStore {
public:
    ::TrainingSceneType mode = ::TrainingSceneType::Training;
    CurrentExerciseData exercise;
    std::optional<QString> phase;
    ::TrainingSceneType TrainingSceneType() const override { return mode; }
    CurrentExerciseData CurrentSelectedData() const override { return exercise; }
    std::optional<QString> SessionGroupPhase(int) const override { return phase; }
    QString CurrentSessionID() const override { return "session-1"; }
    QString SelectedVXeInstance() const override { return "vxe-1"; }
};

class FakeHud : public TrainingHud {
public:
    QStringList countdownTexts;  // each distinct change
    bool pauseIndicator = false, arena = false, spinningCube = false;
    int inits = 0;
    void Init() override { ++inits; }
    void ShowPauseIndicator(bool on) override { pauseIndicator = on; }
    void SetCountdownText(const QString& t) override
    {
        if (countdownTexts.isEmpty() || countdownTexts.back() != t) countdownTexts << t;
    }
    void ShowArena(bool on) override { arena = on; }
    void ShowSpinningCube(bool on) override { spinningCube = on; }
    QString targetCountText, currentScoreText;
    bool targetCountCentred = false, currentScore = true, overloadScoreGroup = true, durationText = true;
    void SetTargetCountText(const QString& t) override { targetCountText = t; }
    void CentreTargetCountText(bool on) override { targetCountCentred = on; }
    void SetCurrentScoreText(const QString& t) override { currentScoreText = t; }
    void ShowCurrentScore(bool on) override { currentScore = on; }
    void ShowOverloadScoreGroup(bool on) override { overloadScoreGroup = on; }
    void ShowDurationText(bool on) override { durationText = on; }
};

class FakeBalls : public BallSet {
public:
    int created = -1;
    int frozenChanges = 0;
    QList<float> releasedAt;
    void CreateBalls(int n) override { created = n; }
    void FreezeTargets(bool) override { ++frozenChanges; }
    void AddInitialForce(float speed) override { releasedAt << speed; }
};

class FakeWarmUp : public WarmUpPopup {
public:
    bool showing = false;
    int shown = 0;
    void ShowPopup() override { showing = true; ++shown; }
    bool IsShowing() const override { return showing; }
    void Close() { showing = false; if (OnClose) OnClose(); }
    void Submit(int t, float d, float s) { if (OnSubmit) OnSubmit(t, d, s); Close(); }
};
