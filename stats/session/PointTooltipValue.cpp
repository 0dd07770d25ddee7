/*
 * Shows the hovered y value in a small label whose bottom centre sits on the chart point, unless
 * the graph's blocker reports blockers.
 */
#include "stats/session/PointTooltipValue.h"

#include "core/Extensions.h"
#include "engine/core/EngineObject.h"
#include "stats/session/ChartWorld.h"
#include "stats/session/GraphBlocker.h"
#include "ui/charts/LineChart.h"

#include <cmath>

QWidget* PointTooltipValue::Root() const { return qobject_cast<QWidget*>(Host()); }

void PointTooltipValue::Start() { Begin(); }

void PointTooltipValue::Begin()
{
    if (_begun) return;
    _begun = true;
    _graphBlocker = GraphBlocker::Of(Graph);
    if (QWidget* root = Root()) Engine::SetActive(root, false);
}

void PointTooltipValue::GraphPointHover(const ChartPointEvent& args)
{
    // A hover can come before Start. Beginning here finds the blocker in time and keeps a later
    // Start from hiding the label again.
    Begin();
    if (_graphBlocker && _graphBlocker->HasBlockers()) return;
    QWidget* root = Root();
    if (!root || !Graph) return;
    if (Value) Value->SetText(Extensions::ToDecimalFormat(args.value.y(), 2, 0, true));
    // The new text changes the size, and the position below depends on it.
    root->adjustSize();
    const QPoint at = ChartWorld::Of(Graph, args.value, root->parentWidget()).toPoint();
    root->move(at.x() - root->width() / 2, at.y() - root->height());
    Engine::SetActive(root, true);
    root->raise();
}

void PointTooltipValue::GraphPointUnhover()
{
    if (QWidget* root = Root()) Engine::SetActive(root, false);
}
