/*
 * Fills a tooltip with one session's details and, on hover, places it over the chart point. A
 * hover passes several gates, maps the chart x back to a drawn session, fills the labels, moves
 * the root and starts a task that picks a sideways shift at the end of the frame. MoveTo stores
 * the anchor and places the body with the last shift; the task derives a new shift from that
 * anchor. Filling comes before moving because the body's size follows from its texts.
 */
#include "stats/session/PointTooltipSession.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "stats/session/ChartWorld.h"
#include "stats/session/DashLine.h"
#include "stats/session/GraphBlocker.h"
#include "stats/session/PopulateGraphSession.h"
#include "stats/session/SessionGraphStore.h"
#include "stats/session/SessionTooltipText.h"
#include "ui/charts/LineChart.h"
#include "ui/cursor/PointerCursor.h"
#include "ui/theme/ChartStyles.h"

#include <QApplication>
#include <QCursor>
#include <algorithm>
#include <cmath>

PointTooltipSession::PointTooltipSession(PointTooltipSessionView built) : view(std::move(built))
{
    PointerPosition = [] { return QCursor::pos(); };
}

// The task may be running on the data store instead of on this object, so it is stopped before the
// members it uses go away.
PointTooltipSession::~PointTooltipSession() { _reposition.Stop(); }

void PointTooltipSession::Start() { Begin(); }

void PointTooltipSession::Begin()
{
    if (_begun) return;
    _begun = true;
    if (Graph) graphBlocker = GraphBlocker::Of(Graph);
    if (!IsDisabledHovering && view.root) Engine::SetActive(view.root, false);
    if (DashLine) Engine::SetActive(DashLine, false);
    if (OrigScorePoint) Engine::SetActive(OrigScorePoint, false);
}

namespace {
void Set(Label* label, const QString& text)
{
    if (label) label->SetText(text);
}
void Show(QWidget* w, bool on)
{
    if (w) Engine::SetActive(w, on);
}
}

// The helpers skip null labels, so a layout may omit some. Optional lines get their visibility set
// on each call, which undoes what the previous session left.
void PointTooltipSession::FillTooltip(const SessionPointData& point)
{
    const SessionTooltipText t = SessionTooltipText::Compose(point, IsCompact);
    Set(view.Date, t.Date);
    Set(view.Time, t.Time);
    Show(view.Time, t.showTime);
    Set(view.Score, t.Score);
    Set(view.OrigScore, t.OrigScore);
    Set(view.Targets, t.Targets);
    Set(view.Seconds, t.Seconds);
    Set(view.Exercise, t.Exercise);
    Set(view.ProgramPhase, t.ProgramPhase);
    Set(view.RenderMode, t.RenderMode);
    Set(view.DualTask, t.DualTask);
    Show(view.DualTask, t.showDualTask);
    Set(view.StaminaRating, t.StaminaRating);
    Show(view.StaminaRating, t.showStamina);
    Set(view.Program, t.Program);
    Show(view.ProgramPhase, t.showPhase);
}

QPointF PointTooltipSession::World(QPointF value, const QWidget* in) const
{
    return ChartWorld::Of(Graph, value, in);
}

bool PointTooltipSession::HitTestBlocked() const
{
    // Frontmost first, up to the chart itself: something named "Blocker" lies over the point.
    const QPoint at = PointerPosition ? PointerPosition() : QCursor::pos();
    // widgetAt returns null when none of the application's widgets is on screen there; the
    // tooltip's own window is then searched in its local coordinates.
    QWidget* top = QApplication::widgetAt(at);
    if (!top && view.root && view.root->window()) {
        QWidget* window = view.root->window();
        top = window->childAt(window->mapFromGlobal(at));
    }
    for (QWidget* w = top; w; w = w->parentWidget()) {
        if (w->objectName() == QLatin1String("Blocker")) return true;
        if (qobject_cast<LineChart*>(w)) break;
    }
    return false;
}

void PointTooltipSession::GraphPointHover(const ChartPointEvent& args)
{
    if (IsDisabledHovering || (graphBlocker && graphBlocker->HasBlockers())) return;
    if (!PopulateGraph || !view.root) return;
    const std::vector<SessionPointData>& drawn = PopulateGraph->RenderedPoints;
    if (CheckForSessionIdToHover && int(drawn.size()) < HoverMinSessions) return;
    if (HitTestBlocked()) return;
    if (auto* cursor = PointerCursor::Instance()) cursor->SetCursor(PointerCursor::Type::Hand);

    const bool hidden = PopulateGraph->IsBaselineHidden(0);
    const double x = args.value.x();
    // Sessions are drawn at x = position + 1, so x = 3 gives k = 2, the third session. An x below
    // 1 gives a negative k and is refused.
    const long k = long(std::trunc(x)) - 1;
    if (k < 0 || k >= long(drawn.size())) return;
    const SessionPointData point = drawn[std::size_t(k)];
    FillTooltip(point);

    // With the speed line visible the tooltip stands over the speed point, even if the score point
    // was hovered; with it hidden, over the hovered value.
    const double anchorValue = hidden ? args.value.y() : double(point.OrigScore);
    QWidget* world = view.root->parentWidget();
    MoveTo(World({x, anchorValue}, world) + TooltipOffset);
    Engine::SetActive(view.root, true);
    view.root->raise();

    // Only a changed anchor x looks for a new shift; hovering the same point again keeps the last
    // one. The old task is stopped first so that two cannot both set shift and opacity.
    if (_anchor.x() != prevPosX) {
        prevPosX = _anchor.x();
        _reposition.Stop();
        SessionGraphStore& store = SessionGraphStorePort::Get();
        _reposition = store.RunsTasks() ? store.RunTask(RepositionPopup()) : StartTask(RepositionPopup());
    }

    if (!hidden && DashLine) {
        DashLine->SetGradient(GetDashedLineGradient(float(args.value.y()), point.OrigScore));
        QWidget* lineWorld = DashLine->parentWidget();
        DashLine->SetPoints(World({x, double(point.OrigScore)}, lineWorld), World({x, 0}, lineWorld));
        Engine::SetActive(DashLine, true);
        DashLine->raise();
        view.root->raise();
    }
}

// Puts the root's bottom centre on the anchor: a root of 300 by 120 with its anchor at (400, 300)
// moves to (250, 180). PlaceBody runs first because it sets that size.
void PointTooltipSession::MoveTo(QPointF anchor)
{
    _anchor = anchor;
    if (!view.root) return;
    PlaceBody(_shift);
    view.root->move(int(std::lround(anchor.x() - view.root->width() / 2.0)),
                    int(std::lround(anchor.y())) - view.root->height());
}

QGradientStops PointTooltipSession::GetDashedLineGradient(float score, float originScore)
{
    QColor opaque = ChartStyles::SpeedLine().color;
    opaque.setAlphaF(1);
    QColor clear = opaque;
    clear.setAlphaF(0);
    // A score of 0 (or an unreadable one) would divide by zero: the fade then starts at once.
    double key = 0;
    if (std::isfinite(score) && std::isfinite(originScore) && score > 0) key = 1.0 - double(originScore) / score;
    // A score of 4 with an originScore of 3 gives 1 - 3 / 4 = 0.25: opaque for a quarter of the
    // line, then fading. An originScore above the score gives a negative key, clamped to 0.
    key = std::clamp(key, 0.0, 1.0);
    QGradientStops stops{{0.0, opaque}};
    if (key > 0 && key < 1) stops.push_back({key, opaque});
    stops.push_back({1.0, key >= 1 ? opaque : clear});
    return stops;
}

Task PointTooltipSession::RepositionPopup()
{
    // Runs on the data store: it ends with this tooltip.
    co_await EndWith(this);
    if (!view.Pointer || !view.root) co_return;
    CanvasGroup* fade = CanvasGroup::On(view.root);
    // Transparent during the wait, so the body is not seen jumping from the old shift to the new
    // one.
    fade->SetAlpha(0);
    co_await EndOfFrame();
    // The widgets may have been destroyed during the wait, so the pointers are tested again.
    if (!view.root || !view.Pointer) co_return;
    QWidget* window = view.root->window();
    const QPointF world = _anchor;
    const double sx = ChartWorld::Map(view.root->parentWidget(), world, window).x();
    const double width = window ? window->width() : 0;
    // With the default settings in a window 800 wide, an anchor at 60 is below 100 and shifts the
    // body 50 right, one at 750 is above 700 and shifts it 50 left, and one at 400 leaves it
    // centred.
    double shift = 0;
    if (sx < OffsetThreshold) shift = Offset;
    else if (sx > width - OffsetThreshold) shift = -Offset;
    _shift = shift;
    MoveTo(_anchor);
    CanvasGroup::On(view.root)->SetAlpha(1);
    Engine::SetActive(view.root, true);
}

void PointTooltipSession::PlaceBody(double shift)
{
    _shift = shift;
    if (!view.root) return;
    // The root spans the body and room for its shift either way; the pointer hangs from the
    // body's bottom at the root's centre, over the anchor.
    QSize body = view.Popup ? view.Popup->sizeHint().expandedTo(view.Popup->minimumSizeHint()) : QSize();
    if (view.Popup) view.Popup->resize(body);
    const QSize pointer = view.Pointer ? view.Pointer->size() : QSize();
    // With an Offset of 50, a body 200 wide gets a root 300 wide. The body starts at 50, or at 100
    // or 0 when shifted, while the pointer stays centred at 150.
    const int room = int(std::ceil(Offset));
    view.root->resize(body.width() + 2 * room, body.height() + pointer.height());
    if (view.Popup) view.Popup->move(room + int(std::lround(shift)), 0);
    if (view.Pointer) view.Pointer->move((view.root->width() - pointer.width()) / 2, body.height());
}

void PointTooltipSession::GraphPointUnhover()
{
    if (auto* cursor = PointerCursor::Instance()) cursor->SetCursor(PointerCursor::Type::Default);
    if (view.root) Engine::SetActive(view.root, false);
    if (DashLine) Engine::SetActive(DashLine, false);
    if (OrigScorePoint) Engine::SetActive(OrigScorePoint, false);
}
