#pragma once
// Fades a button's icon and text between two colours and its background between two more.
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/hover/HoverTransition.h"

#include <QPointer>

class HoverTransitionButton : public HoverTransition {
public:
    QPointer<Image> _icon;
    QPointer<Label> _text;
    QPointer<Image> _background;
    QColor _iconDefaultColor = QColor::fromRgbF(1, 1, 1, 0.6f);
    QColor _iconHoverColor = QColor::fromRgbF(0.96f, 0.64f, 0, 1);
    QColor _backgroundDefaultColor = QColor::fromRgbF(0, 0, 0, 0);
    QColor _backgroundHoverColor = QColor::fromRgbF(0, 0, 0, 0.24f);

    void SetIconDefaultColor(const QColor& color);
    void SetIconHoverColor(const QColor& color);

protected:
    void OnEnable() override;
    void ApplyBlend(bool isEnter, float t) override;

private:
    void ShowIconColor(const QColor& color);
};
