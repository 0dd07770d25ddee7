/*
 * Translates the chosen dropdown entry into calendarFrom and calendarTo. Fixed entries compute
 * their dates directly; the custom entry shows the range picker with a preset range, and the
 * picker's events then overwrite either end. The appended custom entry is recognised only by the
 * option count exceeding the one taken in Start, so options added elsewhere later would be
 * mistaken for it.
 */
#include "ui/calendars/CalendarTimeDropdown.h"

#include "engine/core/EngineObject.h"
#include "ui/calendars/CalendarRange.h"
#include "ui/calendars/CalendarSources.h"
#include "ui/calendars/PeriodText.h"

void CalendarTimeDropdown::Start()
{
    if (!TimeFilterDropdown) TimeFilterDropdown = qobject_cast<Dropdown*>(Host());
    const QDateTime now = CalendarSourcesPort::Get().Now();
    // These values last only without a dropdown; otherwise the OnDropdownChange call below
    // replaces both.
    calendarFrom = now;
    calendarTo = now.addDays(1);
    if (TimeFilterDropdown)
        TimeFilterDropdown->onValueChanged.AddListener(this, [this](int option) { OnDropdownChange(option); });
    if (Calendar) {
        Calendar->OnDateChanged.AddListener(this, [this](int id, QDate d) { OnDateChanged(id, d); });
        Calendar->OnDateClicked.AddListener(this, [this](int id, QDate d) { OnDateClicked(id, d); });
        Calendar->OnCancelSelectDate.AddListener(this, [this] { OnCancelSelectDate(); });
    }
    if (!TimeFilterDropdown) return;
    // Must be counted before OnDropdownChange, which may append the custom entry.
    initialAmountOfDropdownOptions = int(TimeFilterDropdown->Options().size());
    OnDropdownChange(TimeFilterDropdown->Value());
}

bool CalendarTimeDropdown::HasCustomEntry() const
{
    return TimeFilterDropdown && int(TimeFilterDropdown->Options().size()) > initialAmountOfDropdownOptions;
}

void CalendarTimeDropdown::OnDropdownChange(int option)
{
    if (!TimeFilterDropdown || _handling) return;
    // Setting the value from here must not run the handler a second time.
    _handling = true;
    const QDateTime now = CalendarSourcesPort::Get().Now();
    const QDate today = now.date();
    // With five options, 4 is the last original entry and 5 the appended one; both lead to the
    // picker.
    if (option == 4 || option == initialAmountOfDropdownOptions) {
        // Seven days back to today: on the 10th this gives the 3rd to the 10th.
        calendarFrom = PeriodText::Midnight(today.addDays(-7));
        calendarTo = PeriodText::Midnight(today);
        if (Calendar) {
            if (Calendar->Host()) Engine::SetActive(Calendar->Host(), true);
            Calendar->SetDates(calendarFrom.date(), calendarTo.date());
        }
        // Added before ApplyCalendarDates writes the caption into the last option, which would
        // otherwise be a fixed entry.
        if (!HasCustomEntry())
            TimeFilterDropdown->AddOptions(QStringList{QString::fromLatin1(PeriodText::CustomEntry())});
        TimeFilterDropdown->SetValue(int(TimeFilterDropdown->Options().size()) - 1);
        ApplyCalendarDates();
    } else {
        if (HasCustomEntry()) TimeFilterDropdown->RemoveOption(int(TimeFilterDropdown->Options().size()) - 1);
        switch (option) {
        case 0: calendarFrom = PeriodText::MinimumDate(), calendarTo = PeriodText::MaximumDate(); break;
        case 1:
            calendarFrom = PeriodText::StartOfWeek(today, Qt::Monday), calendarTo = PeriodText::Midnight(today);
            break;
        case 2:
            // Thirteen days back plus today makes 14: on the 20th, the 7th to the 20th.
            calendarFrom = PeriodText::Midnight(today.addDays(-13)), calendarTo = PeriodText::Midnight(today);
            break;
        case 3:
            calendarFrom = PeriodText::Midnight(QDate(today.year(), today.month(), 1)),
            calendarTo = PeriodText::Midnight(today);
            break;
        default: calendarFrom = now, calendarTo = now; break;
        }
        // Only fixed periods are remembered, so a cancel has one to return to.
        selectedItemBeforeCalendar = option;
    }
    _handling = false;
}

void CalendarTimeDropdown::OnDateChanged(int calendarId, QDate date)
{
    // An id other than 0 or 1 changes neither end, though the caption is still rewritten.
    if (calendarId == 0) calendarFrom = PeriodText::Midnight(date);
    else if (calendarId == 1) calendarTo = PeriodText::Midnight(date);
    ApplyCalendarDates();
}

void CalendarTimeDropdown::OnCancelSelectDate()
{
    // _handling is off here, so the change handler can run, drop the custom entry and restore that
    // period's dates.
    if (TimeFilterDropdown) TimeFilterDropdown->SetValue(selectedItemBeforeCalendar);
}

void CalendarTimeDropdown::ApplyCalendarDates()
{
    const QString caption = PeriodText::Caption(calendarFrom, calendarTo);
    if (DropdownLabel) DropdownLabel->SetText(caption);
    if (TimeFilterDropdown && !TimeFilterDropdown->Options().empty())
        TimeFilterDropdown->SetOptionText(int(TimeFilterDropdown->Options().size()) - 1, caption);
}
