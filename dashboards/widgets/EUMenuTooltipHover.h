#pragma once
// A menu entry's tooltip, shown once the pointer has rested on the entry for one second of
// game time and hidden when it leaves; an entry whose lock is shown keeps its tooltip as is.
#include "engine/core/Task.h"
#include "engine/widgets/PointerHandler.h"
#include "ui/tooltips/TooltipHoverLock.h"

#include <QPointer>

class EUMenuTooltipHover : public PointerHandler {
    Q_OBJECT
public:
    static constexpr float Delay = 1.0f;  // seconds of game time
    QPointer<QWidget> Tooltip;
    QPointer<TooltipHoverLock> HoverLock;  // optional

    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    bool WantsPress() const override { return false; }
    bool IsOver() const { return _over; }

private:
    // Never cancelled: a later update finds the pointer gone.
    Task UpdateLater();
    void UpdateStatus();
    bool _over = false;
};
