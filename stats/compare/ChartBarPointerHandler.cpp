/*
 * Passes the pointer's enter, exit and press to the graph and restyles the bar only when the graph
 * answers true; `style` holds a look only then, and a graph already gone is skipped.
 */
#include "stats/compare/ChartBarPointerHandler.h"

#include "stats/compare/ImprovementGraph.h"

void ChartBarPointerHandler::OnPointerEnter()
{
    ChartBarStyle style;
    if (improvementGraph && improvementGraph->OnBarHovered(CategoryName, style)) SetMaterial(style);
}

void ChartBarPointerHandler::OnPointerExit()
{
    ChartBarStyle style;
    if (improvementGraph && improvementGraph->OnBarUnhovered(style)) SetMaterial(style);
}

void ChartBarPointerHandler::OnPointerDown()
{
    ChartBarStyle style;
    if (improvementGraph && improvementGraph->OnBarSelected(CategoryName, this, style)) SetMaterial(style);
}
