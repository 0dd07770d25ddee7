#pragma once
// The controller's HUD port in the training scene: the arena's parts go to the presenter
// (kept weakly: the scene owns it).
#include "training/controller/TrainingHud.h"

#include <QPointer>

class ArenaPresenter;

class SceneHud : public TrainingHud {
public:
    explicit SceneHud(ArenaPresenter* presenter);

    void ShowArena(bool show) override;
    void ShowSpinningCube(bool show) override;
    void StartOpticFlow(float speed) override;
    void SetWallsOpaque(bool opaque) override;

private:
    QPointer<ArenaPresenter> _presenter;
};
