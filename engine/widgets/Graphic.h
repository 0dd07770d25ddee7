#pragma once
// The base of drawn widgets (Image, Label). A graphic has a base colour and a tint over it;
// CrossFadeColor and CrossFadeAlpha move the tint over a duration on game or unscaled time.
// The drawn colour is colour x tint, channel by channel.
#include "engine/widgets/Palette.h"
#include <QColor>
#include <QWidget>

class Graphic : public QWidget {
    Q_OBJECT
public:
    explicit Graphic(QWidget* parent = nullptr);
    ~Graphic() override;

    QColor Color() const { return _color; }
    void SetColor(const QColor& color);
    QColor Tint() const { return _tint; }
    void SetTint(const QColor& tint);  // stops a running cross-fade
    QColor DrawnColor() const;

    // useAlpha false keeps the tint's alpha; duration <= 0 jumps at once.
    void CrossFadeColor(const QColor& target, double duration, bool ignoreTimeScale, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, double duration, bool ignoreTimeScale);

    // Whether the pointer stops here (a fully transparent graphic still catches it).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on);

private:
    void ApplyTint(const QColor& tint);
    QColor _color = Palette::NoTint();
    QColor _tint = Palette::NoTint();
    bool _raycastTarget = true;
};
