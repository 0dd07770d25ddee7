/*
 * Paints a rounded border as four short corner strokes and four filled rectangles, which meet at
 * the distance from the corners that Reach gives. Fits uses the same distance to tell whether
 * straight runs remain. Paint does not repeat that test, so callers ask Fits first.
 */
#include "ui/builder/RoundedBorder.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace RoundedBorder {
namespace {
// The corners' pieces reach this far along each edge: whole pixels past the arcs, so that
// their flat ends meet the straight runs on pixel edges.
int Reach(double radius, double width) { return int(std::ceil(radius + width)); }
}

bool Fits(const QRect& area, double radius, double width)
{
    // The negated comparisons also turn NaN away. With radius 8 and width 1 the reach is 9, so
    // each side must be at least 19 pixels.
    if (!(width >= 1) || width != std::floor(width) || !(radius > 0)) return false;
    const int reach = Reach(radius, width);
    return area.width() > 2 * reach && area.height() > 2 * reach;
}

void Paint(QPainter& painter, const QRect& area, double radius, const QColor& color, double width)
{
    const QRectF outer(area);
    const double inset = width / 2;
    const QRectF a = outer.adjusted(inset, inset, -inset, -inset);
    const double d = 2 * radius;
    const int reach = Reach(radius, width);
    QPen pen(color, width);
    // A pen's default square cap would run half a width past each end and overlap the rectangles,
    // which shows in a translucent colour.
    pen.setCapStyle(Qt::FlatCap);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Each corner from its top or bottom run round to its side.
    struct Corner {
        double edgeY, sideX, runX, sideY;  // where the piece starts and ends
        QRectF arc;
        double from, sweep;
    };
    const Corner corners[] = {
        {a.top(), a.left(), outer.left() + reach, outer.top() + reach, QRectF(a.left(), a.top(), d, d), 90, 90},
        {a.top(), a.right(), outer.right() - reach, outer.top() + reach, QRectF(a.right() - d, a.top(), d, d), 90, -90},
        {a.bottom(), a.left(), outer.left() + reach, outer.bottom() - reach, QRectF(a.left(), a.bottom() - d, d, d), 270, -90},
        {a.bottom(), a.right(), outer.right() - reach, outer.bottom() - reach, QRectF(a.right() - d, a.bottom() - d, d, d), 270, 90},
    };
    for (const Corner& c : corners) {
        QPainterPath piece;
        // arcTo first draws a line from here to the arc's start: with radius 8, width 1 and the
        // area at 0, the top left piece runs from x 9 to 8.5, then turns.
        piece.moveTo(c.runX, c.edgeY);
        piece.arcTo(c.arc, c.from, c.sweep);
        piece.lineTo(c.sideX, c.sideY);
        painter.drawPath(piece);
    }
    painter.restore();
    const int w = int(width);
    painter.fillRect(QRect(area.left() + reach, area.top(), area.width() - 2 * reach, w), color);
    // QRect::bottom() is the last pixel row, hence the + 1: for height 40 at top 0 and w 2, rows
    // 38 and 39 are filled.
    painter.fillRect(QRect(area.left() + reach, area.bottom() + 1 - w, area.width() - 2 * reach, w), color);
    painter.fillRect(QRect(area.left(), area.top() + reach, w, area.height() - 2 * reach), color);
    painter.fillRect(QRect(area.right() + 1 - w, area.top() + reach, w, area.height() - 2 * reach), color);
}
}
