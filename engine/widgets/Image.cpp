/*
 * Paints a pixmap, an SVG or a plain rounded box, coloured and cut to a fill amount. Setting one
 * kind of sprite drops the other. Setters store state and ask for a repaint; paintEvent then works
 * out colour and target rectangle, gets a finished layer and puts it on screen with opacity and
 * rotation. Layer builds that picture off screen, and CachedLayer keeps small sprite pictures in
 * one cache for all images, so whatever Layer reads for a sprite must also be in the cache key.
 */
#include "engine/widgets/Image.h"

#include "engine/widgets/SvgDocument.h"

#include <QCache>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {
// Icons drawn in their look, by everything the drawing reads; larger images draw each time.
constexpr int kCachedArea = 96 * 96;
QCache<QString, QImage>& Layers()
{
    // The limit counts pixel bytes: a 96 x 96 layer at pixel ratio 1 costs 36,864, so about 113 of
    // them fit before the least recently used go.
    static QCache<QString, QImage> layers(4 << 20);  // bytes
    return layers;
}
}

Image::Image(QWidget* parent) : Graphic(parent) {}

Image::~Image() = default;

void Image::SetSprite(const QPixmap& sprite)
{
    _svg.reset();
    _sprite = sprite;
    updateGeometry();
    update();
}

// Each file is read and parsed once (SvgDocument): a list shows the same few icons in many rows
// and changes them as its rows change.
bool Image::SetSvg(const QString& fileOrResource)
{
    std::shared_ptr<SvgDocument> svg = SvgDocument::FromFile(fileOrResource);
    // A failed load returns before anything is touched, so the previous sprite stays.
    if (!svg) return false;
    TakeSvg(std::move(svg));
    return true;
}

void Image::SetSvgData(const QByteArray& data) { TakeSvg(SvgDocument::FromData(data)); }

void Image::TakeSvg(std::shared_ptr<SvgDocument> svg)
{
    // Read before the members change, as sizeHint is computed from the current sprite.
    const QSize before = sizeHint();
    _sprite = {};
    _svg = std::move(svg);
    // Another icon of the same size leaves the layout as it was.
    if (sizeHint() != before) updateGeometry();
    update();
}

void Image::ClearSprite()
{
    _sprite = {};
    _svg.reset();
    update();
}

bool Image::HasSprite() const { return !_sprite.isNull() || _svg; }

void Image::CopySpriteFrom(const Image& other)
{
    if (other._svg) TakeSvg(other._svg);
    else if (!other._sprite.isNull()) SetSprite(other._sprite);
    else ClearSprite();
    SetCornerRadius(other._radius);
}

void Image::SetFill(FillMethod method, float amount)
{
    _fillMethod = method;
    SetFillAmount(amount);
    update();
}

void Image::SetFillAmount(float amount)
{
    amount = std::clamp(amount, 0.0f, 1.0f);
    // The stored value starts at 1 and is clamped, so repeated progress updates with the same
    // amount cost no repaint.
    if (qFuzzyCompare(amount, _fillAmount)) return;
    _fillAmount = amount;
    update();
}

void Image::SetFillFromEnd(bool fromEnd)
{
    _fillFromEnd = fromEnd;
    update();
}
void Image::SetPreserveAspect(bool on)
{
    _preserveAspect = on;
    update();
}
void Image::SetCornerRadius(int radius)
{
    _radius = std::max(0, radius);
    update();
}

void Image::SetBorder(const QColor& color, int width)
{
    _border = color;
    _borderWidth = std::max(0, width);
    update();
}

void Image::SetGradient(const QColor& from, const QColor& to, float angleDegrees)
{
    _gradFrom = from;
    _gradTo = to;
    _gradAngle = angleDegrees;
    update();
}

void Image::SetRotation(float degrees)
{
    // fmod keeps the sign: -450 becomes -90, and 360 becomes 0, which paintEvent treats as
    // unrotated.
    const float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped == _rotation) return;
    _rotation = wrapped;
    update();
}

QSize Image::sizeHint() const
{
    if (!_sprite.isNull()) return _sprite.deviceIndependentSize().toSize();
    if (_svg && _svg->DefaultSize().isValid()) return _svg->DefaultSize();
    return QSize(24, 24);
}

QRectF Image::SpriteRect() const
{
    QRectF r = rect();
    if (!_preserveAspect || !HasSprite()) return r;
    QSizeF s = !_sprite.isNull() ? _sprite.deviceIndependentSize() : QSizeF(_svg->DefaultSize());
    // An SVG without a valid default size has no aspect to keep, so it fills the whole rectangle.
    if (s.isEmpty()) return r;
    // A 48 x 24 sprite in a 100 x 100 image scales to 100 x 50 and, once centred, starts at y =
    // 25.
    s.scale(r.size(), Qt::KeepAspectRatio);
    return QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s);
}

QImage Image::CachedLayer(const QColor& color, const QRectF& target, qreal dpr) const
{
    // The area is in logical pixels: 96 x 96 is still cached, 97 x 96 is not. Plain boxes bypass
    // the cache, which is why border and corner radius are not in the key.
    if (!HasSprite() || width() * height() > kCachedArea) return Layer(color, target, dpr);
    // The colour goes in without its alpha, because paintEvent applies that as opacity; a fade in
    // alpha alone therefore keeps hitting the same entry. The target is included since aspect
    // fitting can place one sprite differently in images of equal size.
    const QString key =
        QStringLiteral("%1 %2x%3@%4 %5,%6,%7,%8 %9 %10-%11/%12 %13/%14/%15")
            .arg(_svg ? QStringLiteral("s") + QLatin1String(_svg->Hash()) : QStringLiteral("p%1").arg(_sprite.cacheKey()))
            .arg(width())
            .arg(height())
            .arg(dpr)
            .arg(target.x())
            .arg(target.y())
            .arg(target.width())
            .arg(target.height())
            .arg(color.rgb(), 0, 16)
            .arg(_gradFrom.isValid() ? _gradFrom.rgba() : 0, 0, 16)
            .arg(_gradTo.isValid() ? _gradTo.rgba() : 0, 0, 16)
            .arg(_gradAngle)
            .arg(int(_fillMethod))
            .arg(_fillAmount)
            .arg(_fillFromEnd);
    if (const QImage* drawn = Layers().object(key)) return *drawn;
    QImage layer = Layer(color, target, dpr);
    // The cache owns the new QImage and may delete it at once if it costs too much. Returning the
    // local copy, which shares the pixels, stays valid either way.
    Layers().insert(key, new QImage(layer), layer.sizeInBytes());
    return layer;
}

void Image::paintEvent(QPaintEvent*)
{
    const QColor color = DrawnColor();
    if (color.alpha() == 0 && _borderWidth == 0) return;  // invisible, yet it still catches the pointer
    const QRectF target = SpriteRect();
    if (target.isEmpty() || _fillAmount <= 0) return;
    const QImage layer = CachedLayer(color, target, devicePixelRatioF());
    QPainter painter(this);
    // Alpha is applied here to the finished picture, not inside the layer.
    painter.setOpacity(color.alphaF());
    if (_rotation != 0) {
        // Qt's y points down, so a counter-clockwise turn is a negative Qt angle.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Moving the origin to the centre, turning, then moving back makes the picture turn about
        // its middle instead of its top left corner.
        const QPointF c = QRectF(rect()).center();
        painter.translate(c);
        painter.rotate(-_rotation);
        painter.translate(-c);
    }
    painter.drawImage(QPointF(0, 0), layer);
}

QImage Image::Layer(const QColor& color, const QRectF& target, qreal dpr) const
{
    // Draw the shape at full strength into a layer, tint it, then cut it by the fill.
    QImage layer((size() * dpr), QImage::Format_ARGB32_Premultiplied);
    // From here on the layer is painted in logical coordinates, although it holds size x dpr real
    // pixels.
    layer.setDevicePixelRatio(dpr);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QBrush brush(QColor(color.red(), color.green(), color.blue()));
        if (_gradFrom.isValid()) {
            const qreal rad = qDegreesToRadians(_gradAngle);
            const QPointF c = target.center();
            // The gradient line runs through the centre, reaching half the width or height each
            // way: 0 degrees goes from left edge to right edge, 90 from top to bottom, as y points
            // down.
            const QPointF d(std::cos(rad) * target.width() / 2, std::sin(rad) * target.height() / 2);
            QLinearGradient g(c - d, c + d);
            g.setColorAt(0, _gradFrom);
            g.setColorAt(1, _gradTo);
            // The gradient takes the place of the plain colour as the brush.
            brush = QBrush(g);
        }
        if (HasSprite()) {
            // The sprite alone, as the mask; SVG rendering sets its own composition modes, so
            // it cannot be drawn as a mask directly.
            QImage sprite;
            if (!_sprite.isNull()) {
                sprite = QImage(layer.size(), QImage::Format_ARGB32_Premultiplied);
                sprite.setDevicePixelRatio(dpr);
                sprite.fill(Qt::transparent);
                QPainter sp(&sprite);
                sp.setRenderHint(QPainter::Antialiasing);
                sp.setRenderHint(QPainter::SmoothPixmapTransform);
                sp.drawPixmap(target, _sprite, _sprite.rect());
            } else {
                sprite = _svg->Draw({layer.size(), dpr, target, QPainter::Antialiasing | QPainter::SmoothPixmapTransform});
            }
            // Multiply the sprite by the colour, then restore the sprite's own alpha.
            p.drawImage(QPointF(0, 0), sprite);
            // The opaque brush also fills pixels the sprite left transparent, so the second pass
            // must cut them out again. A half-transparent white pixel under red first becomes
            // solid red, then half-transparent red.
            p.setCompositionMode(QPainter::CompositionMode_Multiply);
            p.fillRect(rect(), brush);
            p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            p.drawImage(QPointF(0, 0), sprite);
        } else {
            // A pen is centred on its path, so moving the path in by half the width keeps the
            // border inside the target: 1.5 for a width of 3.
            const qreal inset = _borderWidth / 2.0;
            const QRectF r = target.adjusted(inset, inset, -inset, -inset);
            p.setPen(_borderWidth > 0 ? QPen(_border, _borderWidth) : Qt::NoPen);
            p.setBrush(color.alpha() == 0 ? QBrush(Qt::NoBrush) : brush);
            p.drawRoundedRect(r, _radius, _radius);
        }
        if (_fillMethod != FillMethod::None && _fillAmount < 1) {
            QPainterPath keep;
            if (_fillMethod == FillMethod::Radial360) {
                const qreal span = 360.0 * _fillAmount * (_fillFromEnd ? -1 : 1);
                const QPointF c = target.center();
                // The full diagonal is more than enough for the pie to pass the corners: a 30 x 40
                // target gives 50, while its corners lie 25 from the centre.
                const qreal radius = std::hypot(target.width(), target.height());
                keep.moveTo(c);
                keep.arcTo(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), 90, span);
                keep.closeSubpath();
            } else if (_fillMethod == FillMethod::Horizontal) {
                // A target 80 wide at amount 0.25 keeps 20, measured from the left edge or, from
                // the end, from the right.
                const qreal w = target.width() * _fillAmount;
                keep.addRect(_fillFromEnd ? QRectF(target.right() - w, target.top(), w, target.height())
                                          : QRectF(target.left(), target.top(), w, target.height()));
            } else {
                const qreal h = target.height() * _fillAmount;
                keep.addRect(_fillFromEnd ? QRectF(target.left(), target.top(), target.width(), h)
                                          : QRectF(target.left(), target.bottom() - h, target.width(), h));
            }
            QPainterPath cut;
            cut.addRect(rect());
            // Everything outside the kept shape is erased, so the fill cuts sprite, gradient and
            // border alike.
            cut = cut.subtracted(keep);
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.fillPath(cut, Qt::transparent);
        }
    }
    return layer;
}
