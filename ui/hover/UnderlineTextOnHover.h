#pragma once
// Underlines a text while the pointer is over it; leaving makes it plain (other styles go).
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerHandler.h"

#include <QPointer>

class UnderlineTextOnHover : public PointerHandler {
public:
    QPointer<Label> TextToUnderline;

    void OnPointerEnter(const PointerEventData&) override { SetUnderline(true); }
    void OnPointerExit(const PointerEventData&) override { SetUnderline(false); }
    bool WantsPress() const override { return false; }

private:
    void SetUnderline(bool on);
};
