/*
 * Builds a shadow effect from a style and hands it to the widget, leaving the widget untouched
 * when there is nothing to draw.
 */
#include "ui/theme/SurfaceShadow.h"

#include "ui/theme/CardShadow.h"

#include <QWidget>

void SurfaceShadow::Apply(QWidget* widget, const ShadowStyle& style, int cornerRadius)
{
    if (!widget || style.blur <= 0) return;
    auto* shadow = new CardShadow(widget, cornerRadius);
    shadow->setBlurRadius(style.blur);
    shadow->setOffset(style.dx, style.dy);
    shadow->setColor(style.color);
    // The widget takes ownership and deletes its previous effect, so repeated calls do not pile
    // up.
    widget->setGraphicsEffect(shadow);
}
