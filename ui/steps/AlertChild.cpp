/*
 * Keeps the badge state and pushes it to the widgets, then reports the change through the
 * callback.
 */
#include "ui/steps/AlertChild.h"

#include "engine/core/EngineObject.h"

#include <algorithm>

void AlertChild::Apply(bool showCount)
{
    // The host is shown before its parts and hidden after them.
    if (IsActive && Host()) Engine::SetActive(Host(), true);
    if (_icon) Engine::SetActive(_icon, IsActive);
    // A call from SetState leaves the count's visibility as it was.
    if (showCount && _count) Engine::SetActive(_count, IsActive);
    for (const auto& extra : _extraObjects)
        if (extra) Engine::SetActive(extra, IsActive);
    if (!IsActive && Host()) Engine::SetActive(Host(), false);
    // Last: the parent's callback may do anything, even destroy this.
    if (_onStateChange) _onStateChange();
}

void AlertChild::SetState(bool isActive)
{
    IsActive = isActive;
    Apply(false);
}

void AlertChild::SetCount(int count)
{
    IsActive = count > 0;
    // With the default cap, 1500 shows as 999.
    if (_count) _count->SetText(QString::number(std::min(count, _countCap)));
    Apply(true);
}
