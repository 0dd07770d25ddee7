#pragma once
// The welcome buttons' hover: the first child's text takes the enter or exit colour (on a
// widget tagged "WelcomeButton"), and the second child (an outline) hides while hovered.
#include "engine/widgets/PointerHandler.h"

#include <QColor>

class ButtonHoverMain : public PointerHandler {
public:
    static constexpr const char* TagProperty = "tag";

    QColor hoverEnterColor = Qt::white;
    QColor hoverExitColor = Qt::white;
    bool hideOutlineOnHover = false;

    void OnPointerEnter(const PointerEventData&) override { Apply(true); }
    void OnPointerExit(const PointerEventData&) override { Apply(false); }
    bool WantsPress() const override { return false; }

private:
    void Apply(bool hovered);
};
