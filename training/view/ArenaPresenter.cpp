/*
 * Works in two passes over the same arena state. Update turns the mouse position into a ray and
 * passes it to the balls as a press or a move; LateUpdate builds the frame with balls and halos
 * and presents it. Both start from ViewFrame, so the ray goes through the very camera and tilt
 * that are drawn. Without balls, or with the arena hidden, pointer input stops, but a frame is
 * still presented as long as there is a view.
 */
#include "training/view/ArenaPresenter.h"

#include "training/balls/ArenaBallSet.h"
#include "training/view/SceneMaterial.h"

#include "engine/input/Input.h"
#include "engine/render/ArenaProjection.h"

#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {
// The HUD lies over the view in bare layout containers: the pointer reaches the arena through
// those, but not through a panel, text or control.
bool ReachesArena(const QWidget* under, const QWidget* view)
{
    for (const QWidget* w = under; w; w = w->parentWidget()) {
        if (w == view) return true;
        // Just the plain QWidget class passes: a label or button has a meta-object of its own and
        // ends the search.
        if (w->metaObject() != &QWidget::staticMetaObject) return false;
    }
    return false;
}

QVector4D Rgba(const QColor& c) { return {float(c.redF()), float(c.greenF()), float(c.blueF()), float(c.alphaF())}; }
float Brightest(const QColor& c) { return float(std::max({c.redF(), c.greenF(), c.blueF()})); }

// A ball of the default material shows the shared material's colour (tuned in the display
// settings), dimmed as far as the ball's own colour is dimmed from the template's.
QVector4D BallColour(const Target& t)
{
    if (t.RendererMaterial != Target::Material::Default) return Rgba(t.MaterialColor);
    const float base = Brightest(t.GetColor(Target::TargetColor::Normal, false));
    // Say the template's brightest channel is 0.8 and the ball's 0.4: k is 0.5, and a shared
    // colour of (1, 0.6, 0.2) becomes (0.5, 0.3, 0.1). A black template gives no ratio, so k is
    // then 1. Alpha comes from the ball alone.
    const float k = base > 0 ? Brightest(t.MaterialColor) / base : 1;
    const QColor c = SceneMaterials::Target().color;
    return {float(c.redF()) * k, float(c.greenF()) * k, float(c.blueF()) * k, float(t.MaterialColor.alphaF())};
}
}

ArenaPresenter::ArenaPresenter() = default;
ArenaPresenter::~ArenaPresenter() = default;

void ArenaPresenter::SetView(IArenaView* view, QWidget* widget)
{
    _nullView.reset();
    _view = view;
    _viewWidget = widget;
}

void ArenaPresenter::SetNullView()
{
    _nullView = std::make_unique<NullArenaView>();
    _view = _nullView.get();
    _viewWidget = nullptr;
}

// _view is a bare pointer, so the QPointer to the widget decides whether it may still be used; a
// null view has no widget and is therefore tested first.
IArenaView* ArenaPresenter::View() const
{
    if (_nullView) return _nullView.get();
    return _viewWidget ? _view : nullptr;  // the widget may have gone with its scene
}

ArenaFrame ArenaPresenter::ViewFrame() const
{
    ArenaFrame f;
    f.camera.fieldOfView = FieldOfView;
    f.camera.viewport = Viewport;
    f.stereo = Stereo;
    f.anaglyphPreset = AnaglyphPreset;
    f.eyeSeparation = EyeSeparation;
    if (Stereo == ArenaStereo::SideBySide) f.camera.aspectOverride = EyeAspect;
    f.wallsOpaque = WallsOpaque;
    f.wallsVisible = !OpticFlow;
    if (_container) f.containerRotation = _container->localRotation;
    // The walls' rim colour draws the edges; the see-through walls follow its brightness.
    const QColor rim = SceneMaterials::Wall().GetColor(SceneMaterials::RimColour);
    const QColor tint = SceneMaterials::Wall().color;
    f.lineColour = Rgba(rim);
    f.wallTransparentColour = {float(tint.redF() * rim.valueF()), float(tint.greenF() * rim.valueF()),
                               float(tint.blueF() * rim.valueF()), float(tint.alphaF())};
    if (!_balls) return f;
    ArenaBallSet& balls = *_balls;
    const ArenaGeometry& g = balls.Geometry();
    f.camera.position = g.cameraPosition;
    f.camera.target = g.cubeCenter;
    f.boxCentre = g.cubeCenter;
    f.boxSize = balls.Kinematics().BoxMax() - balls.Kinematics().BoxMin();
    // When both corners of the kinematics' box are equal the size is zero; it is then taken from
    // the geometry's front and left faces.
    if (f.boxSize.isNull()) f.boxSize = {g.cubeFrontScale.x(), g.cubeFrontScale.y(), g.cubeLeftScale.z()};
    // Replaces the container's tilt and returns early, so the optic-flow setting, which hides the
    // walls, has no say over the idle cube.
    if (SpinningCubeShown && !ArenaShown) {
        // The idle cube: the empty box turning slowly.
        f.containerRotation = balls.cubeSpinner.rotation;
        f.wallsVisible = true;
        f.wallsOpaque = false;
        return f;
    }
    if (!ArenaShown) {
        f.wallsVisible = f.linesVisible = false;
        return f;
    }
    if (OpticFlow) {
        f.cylinderRadius = 0.9f * std::max(f.boxSize.x(), f.boxSize.y());
        f.cylinderOffset = balls.opticFlowCylinder.position.z() - balls.opticFlowCylinder.originalPosition.z();
        f.lineColour = OpticFlowLineColour;
    }
    return f;
}

ArenaFrame ArenaPresenter::BuildFrame() const
{
    ArenaFrame f = ViewFrame();
    if (!_balls || !ArenaShown) return f;
    const auto& targets = _balls->Targets();
    f.spheres.reserve(targets.size());
    for (const auto& t : targets) {
        ArenaSphere s;
        s.centre = t->Position();
        s.radius = t->Body().radius;
        s.colour = BallColour(*t);
        // A negative PulseTime means no pulse. beat climbs from 0 to 1 at half the clip and falls
        // back to 0, so a radius of 0.5 peaks at 0.65 and the colour goes 30 % of the way to white
        // with its alpha unchanged.
        if (t->PulseTime >= 0) {
            // "TargetPulse": the ball swells and brightens once.
            const float beat = std::sin(float(M_PI) * std::clamp(t->PulseTime / Target::PulseClipSeconds, 0.f, 1.f));
            s.radius *= 1 + 0.3f * beat;
            s.colour += (QVector4D(1, 1, 1, s.colour.w()) - s.colour) * (0.3f * beat);
        }
        if (t->NumberShown) s.label = t->NumberText;
        f.spheres.push_back(s);
        if (t->HaloShown || t->HaloSolidShown) {
            ArenaHalo h;
            h.centre = t->Position();
            // Sized from the body's radius, not the pulsing one, so the halo keeps its size while
            // the ball swells.
            h.radius = t->Body().radius * 2.2f;
            h.colour = Rgba(t->HaloColor);
            h.intensity = t->HaloSolidShown ? 2 : t->HaloIntensity;
            f.halos.push_back(h);
        }
    }
    return f;
}

void ArenaPresenter::LateUpdate()
{
    IArenaView* view = View();
    if (!view) return;
    ArenaFrame frame = BuildFrame();
    if (frame.stereo == ArenaStereo::SideBySide && HudPicture) frame.hud = HudPicture();
    view->Present(frame);
}

// The result is in the arena's own untilted space: the container's rotation is part of the matrix
// that is inverted, so the balls can be tested at their stored positions.
std::pair<QVector3D, QVector3D> ArenaPresenter::PointerRay(const ArenaFrame& frame, QPointF at, QSize size)
{
    // Side by side, a point belongs to the eye whose half it lies in.
    ArenaCamera camera = frame.camera;
    if (frame.stereo == ArenaStereo::SideBySide) {
        const auto [left, right] = ArenaProjection::Eyes(frame);
        camera = at.x() < size.width() / 2.0 ? left : right;
    }
    const QRectF vp = camera.viewport;
    const double w = size.width() * vp.width(), h = size.height() * vp.height();
    // The viewport counts y from the bottom, widget pixels from the top, hence the flip. In an 800
    // by 600 view with viewport (0.5, 0, 0.5, 1), w and left are both 400, and the point (600,
    // 300) gives x = 0 and y = 0, the middle.
    const double left = size.width() * vp.x(), top = size.height() * (1 - vp.y() - vp.height());
    const float x = float((at.x() - left) / w * 2 - 1), y = float(1 - (at.y() - top) / h * 2);
    const QMatrix4x4 inverse =
        (camera.ViewProjection(h > 0 ? float(w / h) : 1) * ArenaProjection::ContainerModel(frame)).inverted();
    // Dividing by w undoes the perspective; z runs from -1 on the near plane to 1 on the far one.
    const auto unproject = [&](float z) {
        const QVector4D p = inverse * QVector4D(x, y, z, 1);
        return p.toVector3D() / p.w();
    };
    const QVector3D nearPoint = unproject(-1), farPoint = unproject(1);
    return {nearPoint, (farPoint - nearPoint).normalized()};
}

std::optional<QPoint> ArenaPresenter::PointerInView() const
{
    if (!_viewWidget || !_viewWidget->isVisible()) return std::nullopt;
    const QPoint global = Input::MousePosition();
    const QPoint local = _viewWidget->mapFromGlobal(global);
    if (!_viewWidget->rect().contains(local)) return std::nullopt;
    // Looked up in our own window: asking the display server would let a window of another
    // program that lies over ours (on a shared test display, say) swallow the press.
    if (Stereo == ArenaStereo::SideBySide && HudCovers && HudCovers(local)) return std::nullopt;
    QWidget* window = _viewWidget->window();
    // childAt gives null where no child lies; the window itself is then tested.
    QWidget* under = window->childAt(window->mapFromGlobal(global));
    if (!ReachesArena(under ? under : window, _viewWidget)) return std::nullopt;
    return local;
}

bool ArenaPresenter::PointerOverView() const { return PointerInView().has_value(); }

int ArenaPresenter::BallUnderPointer() const
{
    if (!_balls || !ArenaShown) return -1;
    const std::optional<QPoint> local = PointerInView();
    if (!local) return -1;
    const auto [origin, direction] = PointerRay(ViewFrame(), *local, _viewWidget->size());
    return _balls->Raycast(origin, direction);
}

void ArenaPresenter::Update()
{
    if (!_balls || !ArenaShown) return;
    const std::optional<QPoint> over = PointerInView();
    if (!over) return;
    const QPoint local = *over;
    const bool down = Input::GetMouseButtonDown(Qt::LeftButton);
    const ArenaFrame frame = ViewFrame();
    // A still pointer may still find another ball under it while the arena turns.
    if (local == _lastPointer && frame.containerRotation == _lastRotation && !down) return;
    _lastPointer = local;
    _lastRotation = frame.containerRotation;
    const auto [origin, direction] = PointerRay(frame, local, _viewWidget->size());
    // A press goes out as PointerDown alone, without a move before it, and even from a still
    // pointer.
    if (down) _balls->PointerDown(origin, direction);
    else _balls->PointerMove(origin, direction);
}
