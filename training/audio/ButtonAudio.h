#pragma once
// Interface buttons: the interface profile's click and hover sounds.
#include "engine/widgets/PointerHandler.h"

class ButtonAudio : public PointerHandler {
    Q_OBJECT
public:
    void OnPointerClick(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override;
};
