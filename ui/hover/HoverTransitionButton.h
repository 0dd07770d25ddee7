/*
 * Holds the widgets and the colour pairs the fades run between. A widget left unset is skipped, so
 * a button may have just an icon or just a text.
 */
#pragma once
// Fades a button's icon and text between two colours and its background between two more.
#include "ui/theme/ThemePalette.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/hover/HoverTransition.h"

#include <QPointer>

class HoverTransitionButton : public HoverTransition {
public:
    QPointer<Image> _icon;
    QPointer<Label> _text;
    QPointer<Image> _background;
    QColor _iconDefaultColor = Palette::IconRest();
    QColor _iconHoverColor = Palette::IconHover();
    QColor _backgroundDefaultColor = Palette::Transparent();
    QColor _backgroundHoverColor = Palette::HoverVeil();

    // Assigning the colour fields directly repaints nothing by itself; these setters do when the
    // colour applies.
    void SetIconDefaultColor(const QColor& color);
    void SetIconHoverColor(const QColor& color);

protected:
    void OnEnable() override;
    void ApplyBlend(bool isEnter, float t) override;

private:
    void ShowIconColor(const QColor& color);
};
