#pragma once
// Turns the arena's plain state (the balls, halos, walls, idle cube, optic-flow cylinder and
// the arena's tilt) into one ArenaFrame per engine frame and hands it to the view. It runs in
// LateUpdate, after the balls moved, so the view draws each frame's final state exactly once.
#include "engine/core/Behaviour.h"
#include "engine/render/IArenaView.h"

#include <QPointer>
#include <QQuaternion>
#include <QPoint>
#include <QSize>
#include <memory>
#include <utility>

class ArenaBallSet;

class ArenaPresenter : public Behaviour {
    Q_OBJECT
public:
    ArenaPresenter();
    ~ArenaPresenter() override;

    // The view: a widget of the scene (kept weakly) or, headless, a null view owned here.
    void SetView(IArenaView* view, QWidget* widget);
    void SetNullView();
    IArenaView* View() const;
    void SetBalls(std::shared_ptr<ArenaBallSet> balls) { _balls = std::move(balls); }

    // What the controller and the phases switch.
    bool ArenaShown = true;
    bool SpinningCubeShown = false;
    bool WallsOpaque = false;
    bool OpticFlow = false;
    QQuaternion ContainerRotation;  // the arena's tilt in the answer phase
    float FieldOfView = 40;
    QRectF Viewport{0, 0, 1, 1};
    ArenaStereo Stereo = ArenaStereo::None;
    int AnaglyphPreset = 0;
    float EyeSeparation = 0.1f;

    ArenaFrame BuildFrame() const;
    // The pointer's ray into the arena through a point of the view (pixels from the top left).
    static std::pair<QVector3D, QVector3D> PointerRay(const ArenaFrame& frame, QPointF at, QSize size);

protected:
    // Presses and moves over the view reach the balls as rays (not through the HUD's controls).
    void Update() override;
    void LateUpdate() override;

private:
    std::shared_ptr<ArenaBallSet> _balls;
    std::unique_ptr<NullArenaView> _nullView;
    IArenaView* _view = nullptr;
    QPointer<QWidget> _viewWidget;
    QPoint _lastPointer{-1, -1};
};
