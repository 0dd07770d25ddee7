#include "engine/widgets/PointerHandler.h"

#include "engine/widgets/Selectable.h"

#include <QEnterEvent>
#include <QCursor>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include <utility>

QWidget* PointerHandler::Widget() const
{
    QObject* h = Host();
    return h && h->isWidgetType() ? static_cast<QWidget*>(h) : nullptr;
}

namespace {
// Drop targets by their widget: a drag looks up each ancestor of the widget under the
// pointer here, so its cost follows the depth of the tree, not the number of targets.
QHash<const QWidget*, PointerHandler*>& DropTargets()
{
    static QHash<const QWidget*, PointerHandler*> targets;
    return targets;
}
}  // namespace

PointerHandler::~PointerHandler()
{
    // The key is only compared: the host may be half destroyed by now.
    auto& targets = DropTargets();
    if (_targetKey && targets.value(_targetKey) == this) targets.remove(_targetKey);
}

void PointerHandler::Awake()
{
    QWidget* w = Widget();
    if (!w) return;
    w->installEventFilter(this);
    if (WantsDrop()) {
        DropTargets().insert(w, this);
        _targetKey = w;
    }
}

PointerHandler* PointerHandler::DropTargetOf(const QWidget* widget)
{
    PointerHandler* handler = widget ? DropTargets().value(widget, nullptr) : nullptr;
    return handler && handler->WantsDrop() && handler->IsActiveAndEnabled() ? handler : nullptr;
}

PointerHandler* PointerHandler::DropTargetAt(QWidget* window, const QPoint& global)
{
    if (!window) return nullptr;
    // childAt looks through hidden widgets and those transparent for mouse events.
    QWidget* under = window->childAt(window->mapFromGlobal(global));
    for (QWidget* w = under; w; w = w->parentWidget()) {
        if (PointerHandler* target = DropTargetOf(w)) return target;
        if (w == window) break;
    }
    return nullptr;
}

QWidget* PointerHandler::UnderNear(QWidget* window, const QPoint& global)
{
    // The last widget found under the pointer is usually close: from its nearest ancestor that
    // still holds the point, only that subtree is searched, so a move among the slots of one
    // panel does not scan every panel of a long list. (Widgets stacked over that subtree from
    // elsewhere, such as a popup, cannot open during a drag.)
    QWidget* from = nullptr;
    for (QWidget* a = _lastUnder; a; a = a->parentWidget()) {
        if (a->isVisible() && a->rect().contains(a->mapFromGlobal(global))) {
            from = a;
            break;
        }
        if (a == window) break;
    }
    QWidget* under = window;
    if (from) {
        QWidget* child = from->childAt(from->mapFromGlobal(global));
        under = child ? child : from;
    } else if (QWidget* child = window->childAt(window->mapFromGlobal(global))) {
        under = child;
    }
    _lastUnder = under;
    return under;
}

void PointerHandler::TrackDropTarget(const PointerEventData& d)
{
    QWidget* w = Widget();
    QWidget* window = w ? w->window() : nullptr;
    PointerHandler* now = nullptr;
    for (QWidget* x = d.target; x && window; x = x->parentWidget()) {
        if ((now = DropTargetOf(x))) break;
        if (x == window) break;
    }
    if (now == _dropTarget) return;
    QPointer<PointerHandler> before = _dropTarget;
    _dropTarget = now;
    if (before) before->OnDragExit(d);
    if (_dropTarget) _dropTarget->OnDragEnter(d);
}

void PointerHandler::OnDisable()
{
    // A drag whose source goes away still ends: its target hears the exit, the source the end.
    if (_dragging) {
        const PointerEventData d = Data(_lastGlobal);
        _dragging = false;
        _pressed = false;
        if (QPointer<PointerHandler> target = std::exchange(_dropTarget, nullptr)) target->OnDragExit(d);
        OnEndDrag(d);
    }
    _inside = false;
    _pressed = false;
    _dragging = false;
    _dropTarget = nullptr;
    _lastUnder = nullptr;
}

PointerEventData PointerHandler::Data(const QPoint& global, bool findTarget) const
{
    PointerEventData d;
    d.position = global;
    d.pressPosition = _pressGlobal;
    d.button = _button;
    d.dragging = _dragging;
    if (QWidget* w = Widget()) {
        d.localPosition = w->mapFromGlobal(global);
        QWidget* top = w->window();
        if (findTarget) d.target = top->childAt(top->mapFromGlobal(global));
    }
    return d;
}

bool PointerHandler::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* w = Widget();
    if (watched != w || !IsActiveAndEnabled()) return false;
    // A control handles its own presses; a handler on it only listens.
    const bool observeOnly = qobject_cast<Selectable*>(w) != nullptr;
    // Kept: every pointer hook runs from here and may destroy the handler (a click that closes its screen).
    QPointer<PointerHandler> self(this);

    switch (event->type()) {
    case QEvent::Enter: {
        _inside = true;
        OnPointerEnter(Data(static_cast<QEnterEvent*>(event)->globalPosition().toPoint()));
        return !self;  // a handler that destroyed its widget ends the delivery
    }
    case QEvent::Leave:
        _inside = false;
        OnPointerExit(Data(QCursor::pos()));
        return !self;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!WantsPress() || _pressed) return false;
        _pressed = true;
        _dragging = false;
        _button = e->button();
        _pressGlobal = _lastGlobal = e->globalPosition().toPoint();
        PointerEventData d = Data(_pressGlobal);
        d.clickCount = event->type() == QEvent::MouseButtonDblClick ? 2 : 1;
        OnPointerDown(d);
        if (!self || observeOnly) return !self;
        event->accept();
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!_pressed) return false;
        const QPoint global = e->globalPosition().toPoint();
        if (!_dragging && (global - _pressGlobal).manhattanLength() >= DragThreshold) {
            _dragging = true;
            OnBeginDrag(Data(_pressGlobal));
            if (!self) return true;
        }
        if (_dragging) {
            PointerEventData d = Data(global, false);
            d.target = UnderNear(w->window(), global);
            d.delta = global - _lastGlobal;
            _lastGlobal = global;
            OnDrag(d);
            if (!self) return true;
            TrackDropTarget(d);
            if (!self) return true;
        }
        if (observeOnly) return false;
        event->accept();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!_pressed || e->button() != _button) return false;
        const QPoint global = e->globalPosition().toPoint();
        const bool dragged = _dragging;
        PointerEventData d = Data(global, !dragged);
        if (dragged) d.target = UnderNear(w->window(), global);
        _pressed = false;
        _dragging = false;
        OnPointerUp(d);
        if (!self) return true;
        if (dragged) {
            // The target under the release takes the drop (after an exit of the one the
            // last move reached, when the release came elsewhere), then the drag ends.
            TrackDropTarget(d);
            if (!self) return true;
            if (QPointer<PointerHandler> target = std::exchange(_dropTarget, nullptr)) target->OnDrop(d);
            if (!self) return true;
            OnEndDrag(d);
        } else if (w->rect().contains(w->mapFromGlobal(global))) {
            d.clickCount = 1;
            OnPointerClick(d);
        }
        if (!self || observeOnly) return !self;
        event->accept();
        return true;
    }
    case QEvent::Wheel: {
        if (!WantsScroll()) return false;
        auto* e = static_cast<QWheelEvent*>(event);
        PointerEventData d = Data(e->globalPosition().toPoint());
        d.scrollDelta = QPointF(e->angleDelta()) / 120.0;
        OnScroll(d);
        if (!self || observeOnly) return !self;
        event->accept();
        return true;
    }
    default: return false;
    }
}
