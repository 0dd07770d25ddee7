#pragma once
// A permanent highlight (the selected tab): the buttons' normal colour, and optionally that
// of some entries of a HoverStyling, become the highlight colour while highlighted.
#include "ui/theme/ThemePalette.h"
#include "engine/core/Behaviour.h"
#include "engine/widgets/Selectable.h"
#include "ui/hover/HoverStyling.h"

#include <QColor>
#include <QPointer>
#include <vector>

class HighlightGraphics : public Behaviour {
public:
    std::vector<QPointer<Selectable>> Graphics;
    QColor HighlightColor = Palette::NoTint();
    QPointer<HoverStyling> HoverStylings;
    std::vector<int> HoverStylingIndex;  // entries of HoverStylings->GraphicsToTransition

    bool IsHighlighted() const { return isHighlighted; }
    void SetIsHighlighted(bool highlighted);
    void SetHighlight(bool highlighted);
    // Stores the current normal colours as the ones to return to.
    void SetNormalColors();

protected:
    void Awake() override;
    void Start() override;

private:
    bool isHighlighted = false;
    std::vector<QColor> normalColor;
    QColor hoverStylingNormalColor = Palette::NoTint();
};
