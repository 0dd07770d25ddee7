#include "ui/theme/SurfaceShadow.h"

#include <QGraphicsDropShadowEffect>
#include <QWidget>

void SurfaceShadow::Apply(QWidget* widget, const ShadowStyle& style)
{
    if (!widget || style.blur <= 0) return;
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(style.blur);
    shadow->setOffset(style.dx, style.dy);
    shadow->setColor(style.color);
    widget->setGraphicsEffect(shadow);
}
