#pragma once
// A sprite (pixmap or SVG) or, without one, a rounded rectangle, drawn in the graphic's
// colour. Fill amount cuts the sprite horizontally, vertically or radially; a gradient
// blends two colours along an angle over the drawn shape.
#include "engine/widgets/Graphic.h"

#include <QPixmap>
#include <memory>

class SvgDocument;

class Image : public Graphic {
    Q_OBJECT
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    explicit Image(QWidget* parent = nullptr);
    ~Image() override;

    void SetSprite(const QPixmap& sprite);
    bool SetSvg(const QString& fileOrResource);  // false when it does not load
    void SetSvgData(const QByteArray& svg);
    void ClearSprite();
    bool HasSprite() const;
    // Takes over another image's background: its sprite (pixmap or SVG) and corner radius.
    void CopySpriteFrom(const Image& other);

    void SetFill(FillMethod method, float amount);  // amount in [0, 1]
    void SetFillAmount(float amount);
    float FillAmount() const { return _fillAmount; }
    // Where the fill starts: left, bottom and clockwise by default; from the end: right, top
    // and counter-clockwise.
    void SetFillFromEnd(bool fromEnd);
    void SetPreserveAspect(bool on);
    void SetCornerRadius(int radius);
    void SetBorder(const QColor& color, int width);
    // Two colours along an angle in degrees (0 = left to right); an invalid `from` removes it.
    void SetGradient(const QColor& from, const QColor& to, float angleDegrees);
    // Turn in the screen plane about the centre, in degrees; positive turns counter-clockwise
    // (y up, as the angles of the interface's layouts are given). Kept in (-360, 360).
    void SetRotation(float degrees);
    float Rotation() const { return _rotation; }
    void Rotate(float degrees) { SetRotation(_rotation + degrees); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRectF SpriteRect() const;
    // The sprite drawn in `color`, filled and cut, `target` inside the image's own size.
    QImage Layer(const QColor& color, const QRectF& target, qreal dpr) const;
    // Layer, shared by every icon-sized image that shows the same sprite in the same look.
    QImage CachedLayer(const QColor& color, const QRectF& target, qreal dpr) const;
    void TakeSvg(std::shared_ptr<SvgDocument> svg);
    QPixmap _sprite;
    std::shared_ptr<SvgDocument> _svg;  // shared by the images showing one file
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1;
    bool _fillFromEnd = false;
    bool _preserveAspect = false;
    int _radius = 0;
    QColor _border;
    int _borderWidth = 0;
    QColor _gradFrom, _gradTo;
    float _gradAngle = 0;
    float _rotation = 0;
};
