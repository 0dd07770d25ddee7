#pragma once
// The widgets of the statistics filter panel, as its screen function builds them. Each toggle
// stands for the choice its caption names (trimmed, lower case): "all time", "this week",
// "last two weeks", "this month", "custom time period"; "all", "female", "male", ...;
// "all", "<16", ">65", "16-18"; and "all groups" followed by the organisation's groups.
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class CalendarController;
class CalendarRange;
class StatsFilters;

struct StatsFiltersView {
    QPointer<Label> TimeFilterDisplay;
    QPointer<Label> NormalizedDataDisplay;
    QPointer<Label> OrgDataDisplay;
    std::vector<QPointer<Toggle>> TimeToggles;
    std::vector<QPointer<Toggle>> GenderToggles;
    std::vector<QPointer<Toggle>> AgeToggles;
    std::vector<QPointer<Toggle>> OrgToggles;  // "all groups" first; the groups are appended
    // Appends one group toggle like the "all groups" one, captioned with the group's name.
    std::function<Toggle*(const QString& caption)> AddOrgToggle;
    QPointer<QWidget> CustomPeriodArea;  // holds the two date fields and their month grids
    QPointer<InputField> CalendarFromInput;
    QPointer<InputField> CalendarToInput;
    // The first day's and the last day's month grid, each picking for its own range.
    QPointer<CalendarRange> CalendarRangeFrom;
    QPointer<CalendarRange> CalendarRangeTo;
    QPointer<CalendarController> CalendarFromGrid;
    QPointer<CalendarController> CalendarToGrid;
    QPointer<Button> ApplyButton;

    // The screen function: the panel built into host, its controller attached there. The
    // summaries live outside the panel (on the button that opens it): `summaries` brings them
    // bound. The custom period's days are picked on the two month grids or typed as
    // "MM/dd/yyyy" into the two fields above them.
    static StatsFilters* Create(QWidget* host, StatsFiltersView summaries = {});
};
