#pragma once
// The statistics page's filter panel for period, demographic band and group, on the panel
// widget. A toggle switched on changes the selected values at once; Apply makes the choices
// the applied ones and raises OnApplyFilters, on which the graphs reload and read the values.
// Whenever the panel is hidden the applied choices come back.
//
// Two choices of this implementation: an applied custom period keeps its dates when the
// panel closes (re-selecting the custom toggle would otherwise reset it to the last seven
// days), and a custom last day counts whole (SelectedTimeMax is the end of that day).
#include "engine/core/Behaviour.h"
#include "engine/widgets/Event.h"
#include "records/OrgRecords.h"
#include "stats/StatsFiltersView.h"

#include <QDateTime>
#include <optional>

class Task;

class StatsFilters : public Behaviour {
    Q_OBJECT
public:
    explicit StatsFilters(StatsFiltersView view);

    QDateTime SelectedTimeMin;
    QDateTime SelectedTimeMax;
    QString SelectedGender = QStringLiteral("a");  // "a" all, "f" female, "m" male, "o" other
    int SelectedMinAge = 0;                        // 0: no lower bound
    int SelectedMaxAge = 999;                      // 999: no upper bound
    std::optional<OrgInfoGroup> SelectedGroup;     // none: all groups
    Event<> OnApplyFilters;

    void Apply();
    // Apply on every filter panel under `screen` (a button that applies all panels at once).
    static void ApplyAllWidgets(QWidget* screen);
    void ClearAllFilters();
    QString GetTimeFilterString() const;
    QString GetNormalizedDataText() const;
    // Whether the period is the unbounded one (no date parameters in the queries).
    bool IsAllTime() const;

    void OnTimeFilterToggleChange(Toggle* newActive);
    void OnGenderToggleChange(Toggle* newActive);
    void OnAgeToggleChange(Toggle* newActive);
    void OnOrgDataGroupChanged(int index, Toggle* newActive);
    void OnDateClicked(int id, QDate date);

    const StatsFiltersView& View() const { return _view; }
    // The choice a toggle stands for: its caption, trimmed and lower case.
    static QString Choice(const Toggle* toggle);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Group {
        QPointer<Toggle> current;
        QPointer<Toggle> applied;
    };
    void BindGroup(const std::vector<QPointer<Toggle>>& toggles, Group& group, void (StatsFilters::*handler)(Toggle*));
    Task FillGroupsWhenReady();
    void FillOrgDataGroups(const std::vector<OrgInfoGroup>& groups);
    void Restore(Group& group, void (StatsFilters::*handler)(Toggle*));
    void RenderTimeDisplay();
    void RenderNormalizedDataDisplay();
    void RenderOrgDataDisplay();
    void ShowDateFields();
    void ShowCalendarMonths(bool first, bool last);
    void OnOrgToggle(Toggle* toggle);

    StatsFiltersView _view;
    Group _time, _gender, _age, _org;
    std::vector<OrgInfoGroup> _groups;
    bool _groupsFilled = false;
    // The custom period as last applied, given back when the panel closes.
    std::optional<std::pair<QDateTime, QDateTime>> _appliedCustom;
    bool _restoring = false;
};
