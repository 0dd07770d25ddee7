/*
 * Entering schedules a check after the delay and leaving checks at once; both end in UpdateStatus,
 * which goes by _over as it stands at that moment.
 */
#include "dashboards/widgets/EUMenuTooltipHover.h"

#include "engine/core/Time.h"

void EUMenuTooltipHover::OnPointerEnter(const PointerEventData&)
{
    _over = true;
    StartTask(UpdateLater());
}

void EUMenuTooltipHover::OnPointerExit(const PointerEventData&)
{
    _over = false;
    UpdateStatus();
}

Task EUMenuTooltipHover::UpdateLater()
{
    co_await WaitSeconds(Delay);
    UpdateStatus();
}

void EUMenuTooltipHover::UpdateStatus()
{
    if (HoverLock && HoverLock->Widget() && !HoverLock->Widget()->isHidden()) return;  // the lock speaks for it
    if (Tooltip) Tooltip->setVisible(_over);
}
