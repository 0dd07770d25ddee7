/*
 * Routes the training controller's display calls to the arena presenter and the exercise HUD.
 * Pause and cursor visibility are read from the HUD on each call rather than cached, so the object
 * has no state of its own beyond the two pointers.
 */
#pragma once
// The controller's HUD port in the training scene: the arena's parts go to the presenter,
// the texts, marks, cursor and pause to the exercise HUD. Both are kept weakly (the scene
// owns them).
#include "training/controller/TrainingHud.h"

#include <QPointer>

class ArenaPresenter;
class ExerciseManager;

class SceneHud : public TrainingHud {
public:
    SceneHud(ArenaPresenter* presenter, ExerciseManager* hud);

    void Init() override;
    bool IsPaused() const override;
    void ShowPauseIndicator(bool show) override;
    void SetCountdownText(const QString& text) override;
    void ShowTrialTracker(bool show) override;
    // `score` and `duration` matter only when `show` is true; hiding ignores them.
    void ShowSpeedTextAndButtons(bool show, bool score, bool duration) override;
    void SetSpeedText(const QString& text) override;
    void SetDurationText(const QString& text) override;
    void ShowDurationText(bool show) override;
    void SetTargetCountText(const QString& text) override;
    void SetCurrentScoreText(const QString& text) override;
    void ShowCurrentScore(bool show) override;
    void ShowOverloadScoreGroup(bool show) override;
    void SetProgressBar(float current, float total) override;
    void ShowProgressBar(bool show) override;
    void SetTrialMark(int index, const QString& status, const QString& vxtaStatus) override;
    void SetLostLifeMark(int index) override;
    void ShowKeyboardControls(bool corePlus) override;
    void ShowCursor(bool show) override;
    bool IsCursorVisible() const override;
    void LockCursor(bool locked) override;
    void SetCursor(PointerCursor::Type type) override;
    void SetCursorForScene(const QString& scene) override;

    void ShowArena(bool show) override;
    void ShowSpinningCube(bool show) override;
    void StartOpticFlow(float speed) override;
    void SetWallsOpaque(bool opaque) override;

private:
    // A QPointer turns null when its object is destroyed, so calls that arrive while the scene is
    // being torn down stay harmless as long as each method tests the pointer before using it.
    QPointer<ArenaPresenter> _presenter;
    QPointer<ExerciseManager> _hud;
};
