#pragma once
// Layout rebuilds and point conversions.
#include <QPoint>
#include <QPointF>
#include <QSize>

class QWidget;

namespace LayoutUtility {
// Lays out the widget's subtree now, innermost first, so sizes can be read at once.
void ForceRebuildLayoutImmediate(QWidget* widget);
QSize MinimumSize(const QWidget* widget);
QSize PreferredSize(const QWidget* widget);
// A screen point in the rectangle's local coordinates (top-left origin); false when the
// widget is gone. Inside or not is RectangleContainsScreenPoint.
bool ScreenPointToLocalPointInRectangle(const QWidget* rect, QPoint screenPoint, QPointF* local);
bool RectangleContainsScreenPoint(const QWidget* rect, QPoint screenPoint);
}
