#pragma once
// The system cursor of the whole application: an image with its hot spot, or a standard
// shape. Widgets that set their own cursor are overridden while one is set.
#include <QCursor>
#include <QPixmap>
#include <QPoint>

namespace CursorImage {
void Set(const QPixmap& image, QPoint hotspot);
void Set(Qt::CursorShape shape);
void Reset();  // back to each widget's own cursor
bool IsSet();
QCursor Current();  // the arrow when none is set (also while hidden: what will show)
// Hidden, no cursor shows anywhere in the application, whatever image is set meanwhile.
void SetHidden(bool hidden);
bool IsHidden();
}
