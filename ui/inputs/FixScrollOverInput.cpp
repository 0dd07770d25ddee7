/*
 * Filters the events of a field, its editor and, for a multi-line editor, the editor's viewport.
 * Wheel events are handed to the enclosing scroll view, and a left drag moves that view's scroll
 * bars once it passes a threshold. Press and release still go on to the field, so a plain click
 * reaches it. Without a scroll view nothing is intercepted.
 */
#include "ui/inputs/FixScrollOverInput.h"

#include "engine/widgets/InputField.h"
#include "engine/widgets/PointerHandler.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
QWidget* EditorOf(QObject* host)
{
    auto* field = qobject_cast<InputField*>(host);
    return field ? field->Editor() : nullptr;
}
}

void FixScrollOverInput::Awake()
{
    auto* host = qobject_cast<QWidget*>(Host());
    if (!host) return;
    host->installEventFilter(this);
    if (QWidget* editor = EditorOf(host)) {
        editor->installEventFilter(this);
        // A multi-line editor takes the wheel in its viewport.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(editor)) area->viewport()->installEventFilter(this);
    }
}

void FixScrollOverInput::Start()
{
    // A scroll view set beforehand wins; otherwise the walk begins at the host itself.
    if (mainScroll) return;
    for (QWidget* w = qobject_cast<QWidget*>(Host()); w && !mainScroll; w = w->parentWidget())
        mainScroll = qobject_cast<ScrollView*>(w);
}

bool FixScrollOverInput::Watches(QObject* watched) const
{
    QObject* host = Host();
    if (watched == host) return true;
    QWidget* editor = EditorOf(host);
    if (!editor) return false;
    if (watched == editor) return true;
    auto* area = qobject_cast<QAbstractScrollArea*>(editor);
    return area && watched == area->viewport();
}

bool FixScrollOverInput::eventFilter(QObject* watched, QEvent* event)
{
    // Only the pointer events are ours: the others also arrive while the page is being destroyed,
    // when the scroll view is no longer one and must not be touched.
    const QEvent::Type type = event->type();
    if (type != QEvent::Wheel && type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    if (mainScroll.isNull() || !IsActiveAndEnabled() || !Watches(watched)) return false;
    switch (type) {
    // Returning true keeps the field from scrolling its own text as well.
    case QEvent::Wheel: QCoreApplication::sendEvent(mainScroll->viewport(), event); return true;
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        _pressed = e->button() == Qt::LeftButton;
        _dragging = false;
        // Global positions, because the field moves with the page and its local coordinates would
        // shift under the pointer.
        _pressGlobal = _lastGlobal = e->globalPosition().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        if (!_pressed) return false;
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (!_dragging && (global - _pressGlobal).manhattanLength() < PointerHandler::DragThreshold) return false;
        _dragging = true;
        // _lastGlobal is still the press point on the first move past the threshold, so that move
        // scrolls the whole way: from y 300 to 280 the delta is -20 and the bar's value grows by
        // 20.
        const QPoint delta = global - _lastGlobal;
        _lastGlobal = global;
        // The page follows the pointer: dragging up shows what lies below.
        mainScroll->verticalScrollBar()->setValue(mainScroll->verticalScrollBar()->value() - delta.y());
        mainScroll->horizontalScrollBar()->setValue(mainScroll->horizontalScrollBar()->value() - delta.x());
        // Keeps the drag from selecting text in the field.
        return true;
    }
    case QEvent::MouseButtonRelease:
        _pressed = false;
        _dragging = false;
        return false;
    default: return false;
    }
}
