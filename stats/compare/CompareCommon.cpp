/*
 * Small helpers for the comparison graphs, each taking what it works on as arguments and keeping
 * no state between calls.
 */
#include "stats/compare/CompareCommon.h"

#include "engine/core/EngineObject.h"
#include "stats/StatsDataStore.h"
#include "stats/StatsFilters.h"
#include "ui/charts/LineChart.h"
#include "ui/cursor/HoverEvents.h"

#include <QLocale>

namespace CompareCommon {
QString GroupDisplayName(const StatsFilters* filters)
{
    // A name of blanks alone counts as none, but a usable name is returned untrimmed.
    const bool group = filters && filters->SelectedGroup && !filters->SelectedGroup->GroupName.trimmed().isEmpty();
    return group ? filters->SelectedGroup->GroupName : QStringLiteral("ALL GROUPS");
}

QString Today() { return QLocale().toString(StatsDataStorePort::Get().Now().date(), QStringLiteral("MMMM dd, yyyy")); }

void BindHover(Behaviour* owner, QWidget* legend, std::function<void()> in, std::function<void()> out)
{
    if (!legend) return;
    auto* events = Engine::AddComponent<HoverEvents>(legend);
    events->PointerEnter.AddListener(owner, std::move(in));
    events->PointerExit.AddListener(owner, std::move(out));
}

void RunOnStore(Behaviour* owner, Task task)
{
    // The task is moved to the owner only when the store has not taken it; with neither store nor
    // owner it is dropped.
    if (!StatsDataStorePort::Get().RunTask(task) && owner) owner->StartTask(std::move(task));
}

void SetEnabled(LineChart* chart, const QStringList& names, bool on)
{
    if (!chart) return;
    chart->StartBatch();
    for (const QString& name : names) chart->SetCategoryEnabled(name, on);
    chart->EndBatch();
}
}
