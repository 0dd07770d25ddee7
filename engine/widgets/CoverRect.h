#pragma once
// Content scaled to cover a whole area at its own aspect ratio, the part that overflows cut
// off: centred across, and placed down the area by a pivot (1 keeps the top in view, 0 the
// bottom, 0.5 the middle).
#include <QRectF>
#include <QSizeF>

inline QRectF CoverRect(const QRectF& area, QSizeF content, double pivotY)
{
    if (area.isEmpty() || content.isEmpty()) return area;
    content.scale(area.size(), Qt::KeepAspectRatioByExpanding);
    const double x = area.left() + (area.width() - content.width()) / 2;
    const double y = area.top() + (area.height() - content.height()) * (1 - pivotY);
    return QRectF(QPointF(x, y), content);
}
