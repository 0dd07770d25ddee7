/*
 * Re-derives the arena camera's field of view when the size of its view changes. Init stores the
 * starting angle, and each Update hands the widget's current size to Tick, which does nothing
 * until that size differs from the last one handled.
 */
#include "training/display/CameraScaler.h"

#include "engine/render/IArenaView.h"
#include "training/display/SwitchRenderCamera.h"
#include "training/view/ArenaPresenter.h"

#include <QWidget>
#include <cmath>

void CameraScaler::Init(ArenaPresenter* mainCamera)
{
    _mainCamera = mainCamera;
    _currentResolution = _referenceResolution;
    if (mainCamera) _initialFoV = mainCamera->FieldOfView;
}

float CameraScaler::GetFieldOfView(float x, float y) const
{
    const float r = x / y;
    const float a = float(_referenceResolution.width()) / float(_referenceResolution.height());
    if (r > a) return _initialFoV;
    // On a 4:3 screen r / a is 0.75, so 40 degrees are divided by 0.75 and multiplied by 1 - 1.5 *
    // 0.001, which gives about 53.25.
    return a * (_initialFoV / r) * (_expFuncC + _expFuncA * std::pow(_expFuncB, r / a));
}

bool CameraScaler::Tick(QSize screen)
{
    if (screen == _currentResolution || screen.height() <= 0) return false;
    const float fov = GetFieldOfView(float(screen.width()), float(screen.height()));
    if (_mainCamera) _mainCamera->FieldOfView = fov;  // the anaglyph eye shares the main camera's
    if (_switchRenderCamera && _switchRenderCamera->CurrentRenderingMode == RenderingMode::Anaglyph)
        _switchRenderCamera->RebuildAnaglyph();
    _currentResolution = screen;
    return true;
}

void CameraScaler::Update()
{
    IArenaView* view = _mainCamera ? _mainCamera->View() : nullptr;
    if (view && view->Widget()) Tick(view->Widget()->size());
}
