#pragma once
// The period chooser above the trainee's session graph, on a plain list dropdown: all time,
// this week (from Monday), the last 14 days, the last 30 days, and a custom period. A fixed
// period filters the graph at once; the custom entry opens the range picker and filters when
// the range is applied, showing the range's text in an appended entry. Optionally the periods
// without sessions are greyed when the list opens.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "ui/calendars/SessionGraphFilter.h"

#include <QDateTime>
#include <QPointer>

class CalendarRange;

class DropdownCalendarManager : public Behaviour {
public:
    QPointer<QWidget> Calendar;  // the range picker's panel
    QPointer<Label> DropdownLabel;
    int CalendarOpenItem = 4;
    bool DeactivateEmptySessionsFilters = false;
    QPointer<::CalendarRange> CalendarRange;
    QDateTime from, to;
    QPointer<::Dropdown> Dropdown;  // defaults to the dropdown it sits on
    int LastSelectedValue = 0;
    int initialAmountOfDropdownOptions = 0;
    Qt::DayOfWeek FirstDayWeek = Qt::Monday;

    // The graph: a QObject that implements SessionGraphFilter (held weakly).
    void SetGraph(QObject* graph) { _graph = graph; }

    void OnDropdownValueChanged();
    void OnDateChanged(int calendarId, QDate date);
    void ApplyCalendarDates();
    bool IsAnySessionInDateRange(const QDateTime& from, const QDateTime& to) const;
    void OnPointerClick();  // greys the periods without sessions (the list is opening)
    void RevertToLastPeriod();

    bool HasCustomEntry() const;

protected:
    void Start() override;

private:
    void Filter(const QDateTime& a, const QDateTime& b);
    QPointer<QObject> _graph;
    bool _handling = false;
};
