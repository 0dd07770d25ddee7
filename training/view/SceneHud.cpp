#include "training/view/SceneHud.h"

#include "training/view/ArenaPresenter.h"

SceneHud::SceneHud(ArenaPresenter* presenter) : _presenter(presenter) {}

void SceneHud::ShowArena(bool show)
{
    if (_presenter) _presenter->ArenaShown = show;
}

void SceneHud::ShowSpinningCube(bool show)
{
    if (_presenter) _presenter->SpinningCubeShown = show;
}

void SceneHud::StartOpticFlow(float)
{
    if (_presenter) _presenter->OpticFlow = true;
}

void SceneHud::SetWallsOpaque(bool opaque)
{
    if (_presenter) _presenter->WallsOpaque = opaque;
}
