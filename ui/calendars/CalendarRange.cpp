/*
 * Holds the two ends of a date range, each with its highlighted cell, and mirrors them into the
 * text fields. A click changes one end and raises OnDateClicked at once; UpdateDates hands both
 * ends to the manager and then to the listeners. hasSelectedDates links applying to closing:
 * OnDisable treats the close as a cancel while it is false.
 */
#include "ui/calendars/CalendarRange.h"

#include "engine/platform/DateFormat.h"
#include "ui/calendars/CalendarDateItem.h"
#include "ui/calendars/CalendarSources.h"
#include "ui/calendars/DropdownCalendarManager.h"

#include <QLocale>

void CalendarRange::Awake()
{
    // Dates set before the range first showed are kept.
    if (selectedDayDates[0].isValid() && selectedDayDates[1].isValid()) return;
    // One missing end replaces both, giving a range from a month ago to today.
    const QDate today = CalendarDates::Today();
    selectedDayDates = {today.addMonths(-1), today};
}

QString CalendarRange::FieldText(QDate date)
{
    return DateFormat::Format(QDateTime(date, QTime(0, 0)), QStringLiteral("MM/dd/yyyy"), QLocale());
}

void CalendarRange::ClickDate(int id, int year, int month, int day, CalendarDateItem* cell)
{
    if (id < 0 || id > 1) return;
    const QDate date(year, month, day);
    if (!date.isValid()) return;
    // Cleared before the new cell is painted, so clicking the same cell twice leaves it selected.
    if (selectedDayItems[id]) selectedDayItems[id]->Unselect(UnselectedColor);
    if (cell) cell->Select(SelectedColor);
    selectedDayItems[id] = cell;
    selectedDayDates[id] = date;
    // The fields are written before the event, so listeners that read them find the new range.
    UpdateInputFields();
    OnDateClicked.Invoke(id, date);
}

bool CalendarRange::IsDaySelected(int id, int year, int month, int day) const
{
    if (id < 0 || id > 1) return false;
    const QDate& d = selectedDayDates[id];
    return d.year() == year && d.month() == month && d.day() == day;
}

void CalendarRange::SetSelectedItem(int id, CalendarDateItem* cell)
{
    if (id >= 0 && id <= 1) selectedDayItems[id] = cell;
}

void CalendarRange::SetDates(QDate from, QDate to)
{
    selectedDayDates = {from, to};
    UpdateInputFields();
}

void CalendarRange::UpdateDates()
{
    // Kept: the manager hears the dates first, and what it tells may close the calendar.
    QPointer<CalendarRange> self(this);
    // Copied so both ends come from one range even if a handler changes selectedDayDates between
    // the calls.
    const QDate from = selectedDayDates[0], to = selectedDayDates[1];
    if (CalendarManager) {
        CalendarManager->OnDateChanged(0, from);
        if (self && CalendarManager) CalendarManager->OnDateChanged(1, to);
    }
    // The flag is set only if both Invoke calls return true.
    if (self && OnDateChanged.Invoke(0, from) && OnDateChanged.Invoke(1, to)) hasSelectedDates = true;
}

void CalendarRange::UpdateInputFields()
{
    if (!InputFrom || !InputTo) return;
    InputFrom->SetText(FieldText(selectedDayDates[0]));
    InputTo->SetText(FieldText(selectedDayDates[1]));
}

void CalendarRange::OnEnable()
{
    // Reset at each opening, so an earlier apply cannot hide a cancel.
    hasSelectedDates = false;
    UpdateInputFields();
}

void CalendarRange::OnDisable()
{
    if (hasSelectedDates) return;
    if (OnCancelSelectDate.Invoke() && CalendarManager) CalendarManager->RevertToLastPeriod();
}
