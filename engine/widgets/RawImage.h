#pragma once
// A picture that changes often (video frames), drawn inside the widget at its own aspect
// ratio (letterboxed), multiplied by the graphic's colour: opaque white shows it as it is,
// a transparent colour hides it, the alpha fades it.
#include "engine/widgets/Graphic.h"

#include <QImage>

class RawImage : public Graphic {
    Q_OBJECT
public:
    explicit RawImage(QWidget* parent = nullptr);

    void SetTexture(const QImage& image);
    void ClearTexture() { SetTexture(QImage()); }
    const QImage& Texture() const { return _image; }
    bool HasTexture() const { return !_image.isNull(); }
    // Width / height of the fitted rectangle; 0 or less fills the whole widget.
    void SetAspectRatio(float ratio);
    float AspectRatio() const { return _aspect; }
    // Covers the whole widget at the aspect ratio instead, cut to it, kept in view by `pivotY`
    // (1 the top, 0 the bottom); a negative pivot letterboxes again.
    void SetCover(double pivotY);
    // Where the picture is drawn in the widget.
    QRectF FittedRect() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage _image;
    float _aspect = 0;
    double _coverPivot = -1;
};
