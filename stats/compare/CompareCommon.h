#pragma once
// What the three comparison graphs share apart from the list of their base: the group's name
// over a drawing, the drawn users handed to the users panel, the reports' date, legends that
// highlight while hovered, tasks that outlive the page's hiding, and switching categories.
#include "engine/core/Task.h"
#include "records/StatsRecords.h"
#include "stats/StatsUsers.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Behaviour;
class LineChart;
class StatsFilters;
class QWidget;

namespace CompareCommon {
// "ALL GROUPS" unless a group with a name is chosen.
QString GroupDisplayName(const StatsFilters* filters);
// Today as the reports write it: "MMMM dd, yyyy" in the current culture.
QString Today();
// Pointer enter and exit of `legend` call `in` and `out` while `owner` lives.
void BindHover(Behaviour* owner, QWidget* legend, std::function<void()> in, std::function<void()> out);
// On the data store when one runs (so it outlives the page's hiding), else on `owner`.
void RunOnStore(Behaviour* owner, Task task);
// The categories switched in one batch.
void SetEnabled(LineChart* chart, const QStringList& names, bool on);

// The users a reply drew, for the users panel (their baselines as text).
template <class User>
void ReportDrawn(StatsUsers* panel, const std::vector<User>& users)
{
    if (!panel) return;
    std::vector<GetUsersInGroupUser> drawn;
    drawn.reserve(users.size());
    for (const User& u : users) drawn.push_back({u.sVXoUserId, u.FirstName, u.LastName, QString::number(u.fFinalBaseline)});
    panel->RenderUsers(std::move(drawn));
}
}
