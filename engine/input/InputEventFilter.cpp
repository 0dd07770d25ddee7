/*
 * Translates Qt events into Input's Inject calls and consumes none of them. Key, pointer, wheel
 * and touch events count only when a window receives them; losing the focus or the application's
 * activation releases everything held.
 */
#include "engine/input/InputEventFilter.h"

#include "engine/input/Input.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

bool InputEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Tested before the window check because this event goes to the application object, which is
    // no window.
    if (event->type() == QEvent::ApplicationDeactivate) {
        Input::ReleaseAll();
        return false;
    }
    if (!watched->isWindowType()) return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(event);
        if (!e->isAutoRepeat()) Input::InjectKeyDown(static_cast<Qt::Key>(e->key()));
        break;
    }
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        if (!e->isAutoRepeat()) Input::InjectKeyUp(static_cast<Qt::Key>(e->key()));
        break;
    }
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so without this case that press would
    // be lost.
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        Input::InjectMouseMove(e->globalPosition().toPoint());
        Input::InjectMouseDown(e->button());
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        Input::InjectMouseMove(e->globalPosition().toPoint());
        Input::InjectMouseUp(e->button());
        break;
    }
    case QEvent::MouseMove: Input::InjectMouseMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()); break;
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        // Qt gives angles in eighths of a degree, 120 for a usual notch: 240 becomes 2 steps.
        Input::InjectScroll(QPointF(e->angleDelta()) / 120.0);
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: {
        int down = 0;
        // A finger just lifted is still listed in the event that reports it, so released points
        // are not counted.
        for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points())
            down += point.state() == QEventPoint::Released ? 0 : 1;
        Input::InjectTouchCount(down);
        break;
    }
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: Input::InjectTouchCount(0); break;
    case QEvent::FocusOut: Input::ReleaseAll(); break;
    default: break;
    }
    return false;
}
