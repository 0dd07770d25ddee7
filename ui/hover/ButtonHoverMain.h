#pragma once
// The welcome buttons' hover: the first child's text takes the enter or exit colour (on a
// widget tagged "WelcomeButton"), and the second child (an outline) hides while hovered.
#include "ui/theme/ThemePalette.h"
#include "engine/widgets/PointerHandler.h"

#include <QColor>

class ButtonHoverMain : public PointerHandler {
public:
    static constexpr const char* TagProperty = "tag";

    QColor hoverEnterColor = Palette::NoTint();
    QColor hoverExitColor = Palette::NoTint();
    bool hideOutlineOnHover = false;

    void OnPointerEnter(const PointerEventData&) override { Apply(true); }
    void OnPointerExit(const PointerEventData&) override { Apply(false); }
    bool WantsPress() const override { return false; }

private:
    void Apply(bool hovered);
};
