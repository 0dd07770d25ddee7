/*
 * Paints an image scaled into a rectangle worked out from the widget's area, the aspect ratio and
 * the cover pivot, then tints it. The setters store a value and ask for a repaint, and the
 * rectangle is computed afresh on each paint, so their order does not matter.
 */
#include "engine/widgets/RawImage.h"

#include "engine/widgets/CoverRect.h"

#include "engine/widgets/Palette.h"

#include <QPainter>

RawImage::RawImage(QWidget* parent) : Graphic(parent) { SetColor(Palette::NoTint()); }

void RawImage::SetTexture(const QImage& image)
{
    _image = image;
    update();
}

void RawImage::SetAspectRatio(float ratio)
{
    _aspect = ratio;
    update();
}

void RawImage::SetCover(double pivotY)
{
    _coverPivot = pivotY;
    update();
}

QRectF RawImage::FittedRect() const
{
    const QRectF area = rect();
    if (_aspect <= 0 || area.isEmpty()) return area;
    if (_coverPivot >= 0) return CoverRect(area, QSizeF(_aspect, 1), _coverPivot);
    // An area of 200 by 100 at ratio 1 is too wide (2 > 1): the picture becomes 100 by 100 with 50
    // pixels free on either side.
    const double areaAspect = area.width() / area.height();
    if (areaAspect > _aspect) {
        const double w = area.height() * _aspect;
        return QRectF(area.left() + (area.width() - w) / 2, area.top(), w, area.height());
    }
    const double h = area.width() / _aspect;
    return QRectF(area.left(), area.top() + (area.height() - h) / 2, area.width(), h);
}

void RawImage::paintEvent(QPaintEvent*)
{
    const QColor color = DrawnColor();
    if (color.alpha() == 0) return;
    QPainter painter(this);
    const QRectF target = FittedRect();
    if (_image.isNull()) {
        painter.fillRect(target, color);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(color.alphaF());
    painter.drawImage(target, _image);
    // A colour other than white darkens the picture as a multiply would.
    if (color.red() < 255 || color.green() < 255 || color.blue() < 255) {
        // The painter's opacity still applies here, so the tint is passed without its alpha, which
        // would otherwise count twice.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(target, QColor(color.red(), color.green(), color.blue()));
    }
}
