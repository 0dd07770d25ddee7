#pragma once
// A period chooser without a graph: all time, this week (from Monday), the last 14 days, this
// month, and a custom period from the range picker. Its owner reads calendarFrom and
// calendarTo (the export popup does when it submits).
#include "engine/core/Behaviour.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"

#include <QDateTime>
#include <QPointer>

class CalendarRange;

class CalendarTimeDropdown : public Behaviour {
public:
    QPointer<CalendarRange> Calendar;
    QPointer<Label> DropdownLabel;
    QDateTime calendarFrom, calendarTo;
    int initialAmountOfDropdownOptions = 0;
    QPointer<Dropdown> TimeFilterDropdown;  // defaults to the dropdown it sits on
    int selectedItemBeforeCalendar = 0;

    void OnDropdownChange(int option);
    void OnDateChanged(int calendarId, QDate date);
    void OnDateClicked(int calendarId, QDate date) { OnDateChanged(calendarId, date); }
    void OnCancelSelectDate();
    void ApplyCalendarDates();

protected:
    void Start() override;

private:
    bool HasCustomEntry() const;
    bool _handling = false;
};
