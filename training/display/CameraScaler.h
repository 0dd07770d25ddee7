#pragma once
// Widens the field of view on screens narrower than 16:9 so the arena stays in view; in the
// anaglyph mode a change also rebuilds the effect's off-screen image at the new size.
#include "engine/core/Behaviour.h"

#include <QPointer>
#include <QSize>

class ArenaPresenter;
class SwitchRenderCamera;

class CameraScaler : public Behaviour {
    Q_OBJECT
public:
    QPointer<ArenaPresenter> _mainCamera;
    QPointer<SwitchRenderCamera> _switchRenderCamera;
    QSize _referenceResolution{1920, 1080};
    float _expFuncA = -1.5f;
    float _expFuncB = 0.0001f;
    float _expFuncC = 1;
    QSize _currentResolution{1920, 1080};
    float _initialFoV = 40;

    // Takes the main camera's field of view as the initial one.
    void Init(ArenaPresenter* mainCamera);
    float GetFieldOfView(float x, float y) const;
    // One frame on a screen of this size; true when the field of view changed.
    bool Tick(QSize screen);

protected:
    void Update() override;
};
