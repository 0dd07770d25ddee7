#pragma once
// Marks a widget that shields the member table beneath it (a popup's backdrop, a panel's
// click-catcher): it takes every press and hover, so the rows under it neither highlight nor
// tick.
#include "engine/widgets/PointerHandler.h"

class TableColumnSelectBlocker : public PointerHandler {
    Q_OBJECT
protected:
    void Awake() override;
};
