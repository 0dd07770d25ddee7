#pragma once
// What a pointer notice carries.
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <Qt>

struct PointerEventData {
    Qt::MouseButton button = Qt::NoButton;
    QPoint position;       // global (screen)
    QPoint localPosition;  // in the receiving handler's widget
    QPoint pressPosition;  // global, where the press began
    QPoint delta;          // since the last drag notice
    QPointF scrollDelta;   // wheel steps (one notch = 1)
    int clickCount = 0;
    bool dragging = false;
    QPointer<QWidget> target;  // the deepest widget under the pointer
};
