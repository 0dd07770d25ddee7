/*
 * Passes hover events on to the tooltip and ties its button to the point last hovered. Leaving a
 * point hides the tooltip after HideDelay, while a click hides it once the page switch has been
 * called.
 */
#include "stats/session/GraphTooltipBgBlocker.h"

#include "engine/core/EngineObject.h"
#include "stats/session/PointTooltipSessionQuestionnaire.h"

void GraphTooltipBgBlocker::PointHovered(const ChartPointEvent& e)
{
    if (PointTooltipSessionQuestionnaire) PointTooltipSessionQuestionnaire->GraphPointHover(e);
    if (TooltipButton) {
        // Without this, a click would also open the points hovered earlier.
        TooltipButton->onClick.RemoveAllListeners();
        // The event is copied into the listener, since the click comes after this call has
        // returned.
        TooltipButton->onClick.AddListener(this, [this, e] { ShowStatsForSession(e); });
    }
}

void GraphTooltipBgBlocker::ShowStatsForSession(const ChartPointEvent& e)
{
    if (SwitchPageAndLoadStats) SwitchPageAndLoadStats(e);
    if (PointTooltipSessionQuestionnaire) PointTooltipSessionQuestionnaire->GraphPointUnhover();
    if (ClickSound) ClickSound();
}

void GraphTooltipBgBlocker::PointNonHovered() { StartTask(HideTooltip()); }

Task GraphTooltipBgBlocker::HideTooltip()
{
    // A hover meanwhile does not cancel it.
    co_await WaitSecondsRealtime(HideDelay);
    if (PointTooltipSessionQuestionnaire) PointTooltipSessionQuestionnaire->GraphPointUnhover();
    if (Tooltip) Engine::SetActive(Tooltip, false);
}
