#pragma once
// The border of a rounded block in pieces, as one stroke of a pen of that width along the
// block's rounded outline (inset by half the width) paints it: the four corners as short
// strokes ending on whole pixels and the straight runs between them as plain rectangles. One
// stroke around a large block costs the rasterizer several times what its pieces cost.
#include <QColor>
#include <QRect>

class QPainter;

namespace RoundedBorder {
// Whether Paint draws this border as the whole stroke would: a whole number of pixels wide,
// with straight runs left between the corners.
bool Fits(const QRect& area, double radius, double width);
void Paint(QPainter& painter, const QRect& area, double radius, const QColor& color, double width);
}
