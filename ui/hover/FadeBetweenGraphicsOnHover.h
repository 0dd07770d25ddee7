#pragma once
// Swaps two graphics on hover by cross-fading their alpha (game time).
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerHandler.h"

#include <QPointer>

class FadeBetweenGraphicsOnHover : public PointerHandler {
public:
    QPointer<Graphic> Graphic1;
    QPointer<Graphic> Graphic2;
    double FadeDuration = 0.2;

    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    bool WantsPress() const override { return false; }

protected:
    void OnEnable() override;
};
