#pragma once
// A click on its area (a form's background) drops the focus, so the field being typed in
// ends its edit.
#include "engine/widgets/PointerHandler.h"

class FocusAwayOnClick : public PointerHandler {
    Q_OBJECT
public:
    void OnPointerClick(const PointerEventData&) override;
};
