#include "engine/widgets/PointerHandler.h"

#include "engine/widgets/Selectable.h"

#include <QEnterEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

QWidget* PointerHandler::Widget() const
{
    QObject* h = Host();
    return h && h->isWidgetType() ? static_cast<QWidget*>(h) : nullptr;
}

void PointerHandler::Awake()
{
    if (QWidget* w = Widget()) w->installEventFilter(this);
}

void PointerHandler::OnDisable()
{
    _inside = false;
    _pressed = false;
    _dragging = false;
}

PointerEventData PointerHandler::Data(const QPoint& global) const
{
    PointerEventData d;
    d.position = global;
    d.pressPosition = _pressGlobal;
    d.button = _button;
    d.dragging = _dragging;
    if (QWidget* w = Widget()) {
        d.localPosition = w->mapFromGlobal(global);
        QWidget* top = w->window();
        d.target = top->childAt(top->mapFromGlobal(global));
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
            PointerEventData d = Data(global);
            d.delta = global - _lastGlobal;
            _lastGlobal = global;
            OnDrag(d);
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
        PointerEventData d = Data(global);
        _pressed = false;
        _dragging = false;
        OnPointerUp(d);
        if (!self) return true;
        if (dragged) {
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
