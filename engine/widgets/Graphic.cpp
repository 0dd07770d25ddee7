/*
 * Holds the two colours a widget is painted with and asks for a repaint when either changes. Both
 * fades end in CrossFadeColor, which runs one tween under the name "tint" on this object. SetTint
 * stops that tween first, so a fade cannot overwrite a tint set directly.
 */
#include "engine/widgets/Graphic.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Tween.h"

#include <algorithm>

Graphic::Graphic(QWidget* parent) : QWidget(parent) {}

Graphic::~Graphic() { Tween::StopAll(this); }

void Graphic::SetColor(const QColor& color)
{
    if (_color == color) return;
    _color = color;
    update();
}

void Graphic::SetTint(const QColor& tint)
{
    Tween::Stop(this, "tint");
    ApplyTint(tint);
}

void Graphic::ApplyTint(const QColor& tint)
{
    if (_tint == tint) return;
    _tint = tint;
    update();
}

QColor Graphic::DrawnColor() const
{
    const QColor c = _color.toRgb(), t = _tint.toRgb();
    return QColor::fromRgbF(c.redF() * t.redF(), c.greenF() * t.greenF(), c.blueF() * t.blueF(),
                            c.alphaF() * t.alphaF());
}

void Graphic::CrossFadeColor(const QColor& target, double duration, bool ignoreTimeScale, bool useAlpha)
{
    QColor to = target.toRgb();
    if (!useAlpha) to.setAlphaF(_tint.alphaF());
    // Matching the target is not enough to leave early: a running fade may only be passing through
    // that tint.
    if (to == _tint && !Tween::IsRunning(this, "tint")) return;
    const QColor from = _tint;
    // Steps call ApplyTint, since SetTint would stop the tween that is calling it.
    Tween::Color(this, "tint", from, to, duration, ignoreTimeScale, [this](QColor c) { ApplyTint(c); });
}

void Graphic::CrossFadeAlpha(float alpha, double duration, bool ignoreTimeScale)
{
    QColor to = _tint;
    to.setAlphaF(std::clamp(alpha, 0.0f, 1.0f));
    CrossFadeColor(to, duration, ignoreTimeScale, true);
}

void Graphic::SetRaycastTarget(bool on)
{
    _raycastTarget = on;
    setAttribute(Qt::WA_TransparentForMouseEvents, !on);
    Canvas::RefreshHitAreaOf(this);
}
