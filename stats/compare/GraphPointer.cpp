/*
 * Reads the state of the filter panels and the pointer at the moment of the call, so the answers
 * hold for the current frame only.
 */
#include "stats/compare/GraphPointer.h"

#include "engine/input/Input.h"
#include "stats/StatsFilters.h"
#include "stats/StatsGraph.h"
#include "stats/StatsUsers.h"
#include "ui/charts/LineChart.h"

#include <QWidget>

namespace {
bool Shown(const QObject* host)
{
    // A missing host, or one that is not a widget, counts as a closed panel.
    const auto* w = qobject_cast<const QWidget*>(host);
    return w && w->isVisible();
}
}

namespace GraphPointer {
bool PanelsOpen(const StatsGraph& graph)
{
    return (graph.Filters && Shown(graph.Filters->Host())) || (graph.UserFilters && Shown(graph.UserFilters->Host()));
}

std::optional<QPointF> ValueUnderPointer(const LineChart* chart)
{
    if (!chart || !chart->isVisible()) return std::nullopt;
    return chart->ScreenToValue(QPointF(Input::MousePosition()));
}

bool PrimaryWentDown() { return Input::GetMouseButtonDown(Qt::LeftButton); }
}
