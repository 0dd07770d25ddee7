/*
 * Paints the widget from its style in one of three ways: a flat block with an optional rule along
 * the bottom, a fill with the border drawn in pieces, or one call that fills and strokes. The
 * shadow is not painted here but handed to SurfaceShadow in the constructor.
 */
#include "ui/builder/Surface.h"

#include "ui/builder/RoundedBorder.h"
#include "ui/theme/SurfaceShadow.h"

#include <QLinearGradient>
#include <QPainter>

Surface::Surface(const SurfaceStyle& style, QWidget* parent) : QWidget(parent), _style(style)
{
    SurfaceShadow::Apply(this, _style.shadow, _style.radius);
}

void Surface::SetStyle(const SurfaceStyle& style)
{
    _style = style;
    update();
}

void Surface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QBrush brush = _style.fill.isValid() ? QBrush(_style.fill) : QBrush(Qt::NoBrush);
    // Gradient stops win over the plain fill; with neither, the brush paints nothing.
    if (!_style.gradient.isEmpty()) {
        // Corner to corner in the surface's own unit square, as style sheets draw it.
        QLinearGradient g(0, 0, 1, 1);
        g.setCoordinateMode(QGradient::ObjectBoundingMode);
        g.setStops(_style.gradient);
        brush = QBrush(g);
    }
    const bool border = _style.border.isValid() && _style.borderWidth > 0;
    if (_style.borderBottomOnly) {
        p.fillRect(area, brush);
        if (border)
            p.fillRect(QRectF(0, area.height() - _style.borderWidth, area.width(), _style.borderWidth), _style.border);
        return;
    }
    // A stroke is centred on its path, so the path moves in by half the width: a border of 1 gives
    // 0.5 and stays inside the widget.
    const qreal inset = border ? _style.borderWidth / 2.0 : 0;
    if (border && RoundedBorder::Fits(rect(), _style.radius, _style.borderWidth)) {
        // The fill, then the border in pieces: what one stroke over the fill would paint.
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        p.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), _style.radius, _style.radius);
        RoundedBorder::Paint(p, rect(), _style.radius, _style.border, _style.borderWidth);
        return;
    }
    // Reached without a border, or with one that Fits turns down, such as a border with square
    // corners.
    p.setPen(border ? QPen(_style.border, _style.borderWidth) : Qt::NoPen);
    p.setBrush(brush);
    if (_style.radius > 0) p.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), _style.radius, _style.radius);
    else p.drawRect(area.adjusted(inset, inset, -inset, -inset));
}
