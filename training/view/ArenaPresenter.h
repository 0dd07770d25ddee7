#pragma once
// Turns the arena's plain state (the balls, halos, walls, idle cube, optic-flow cylinder and
// the arena's tilt) into one ArenaFrame per engine frame and hands it to the view. It runs in
// LateUpdate, after the balls moved, so the view draws each frame's final state exactly once.
#include "engine/core/Behaviour.h"
#include "engine/render/IArenaView.h"
#include "training/controller/ArenaContainer.h"

#include <QPointer>
#include <QQuaternion>
#include <QPoint>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>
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
    bool HasViewWidget() const { return !_viewWidget.isNull(); }
    void SetBalls(std::shared_ptr<ArenaBallSet> balls) { _balls = std::move(balls); }

    // What the controller and the phases switch.
    bool ArenaShown = true;
    bool SpinningCubeShown = false;
    bool WallsOpaque = false;
    bool OpticFlow = false;
    // The arena's tilt, as the controller sets it (at rest without one).
    void SetContainer(std::shared_ptr<const ArenaContainer> container) { _container = std::move(container); }
    QVector4D OpticFlowLineColour{0.35f, 0.9f, 0.75f, 1};
    float FieldOfView = 40;
    QRectF Viewport{0, 0, 1, 1};
    ArenaStereo Stereo = ArenaStereo::None;
    int AnaglyphPreset = 0;
    float EyeSeparation = 0.1f;
    float EyeAspect = 0;  // side by side: each eye's aspect (0: its half's own shape)
    // Side by side: the HUD's picture for both halves (none: the HUD lies over the screen).
    std::function<QImage()> HudPicture;
    // Side by side: whether a point of the view shows a part of that HUD.
    std::function<bool(QPoint)> HudCovers;

    // The whole frame: the view's camera, box and tilt (ViewFrame) with the balls and halos.
    ArenaFrame BuildFrame() const;
    // The pointer's ray into the arena through a point of the view (pixels from the top left).
    static std::pair<QVector3D, QVector3D> PointerRay(const ArenaFrame& frame, QPointF at, QSize size);
    // Whether the pointer is over the drawn arena (not over a HUD control), and the ball under
    // it there (-1 for none).
    bool PointerOverView() const;
    int BallUnderPointer() const;

protected:
    // Presses and moves over the view reach the balls as rays (not through the HUD's controls).
    void Update() override;
    void LateUpdate() override;

private:
    // Everything but the balls: all the pointer's ray needs, without a frame's allocations.
    ArenaFrame ViewFrame() const;
    // The pointer's point in the view while it is over the drawn arena.
    std::optional<QPoint> PointerInView() const;

    std::shared_ptr<ArenaBallSet> _balls;
    std::shared_ptr<const ArenaContainer> _container;
    std::unique_ptr<NullArenaView> _nullView;
    IArenaView* _view = nullptr;
    QPointer<QWidget> _viewWidget;
    QPoint _lastPointer{-1, -1};
    QQuaternion _lastRotation;
};
