/*
 * Turns a dropdown choice into a date filter on the session graph. A fixed period filters at once;
 * the custom entry only shows the picker, and filtering waits until the range calls OnDateChanged.
 * LastSelectedValue remembers the last fixed period, which RevertToLastPeriod applies again after
 * a cancel. As the custom entry is told apart only by the option count taken in Start, the fixed
 * options must be in place by then.
 */
#include "ui/calendars/DropdownCalendarManager.h"

#include "engine/core/EngineObject.h"
#include "engine/platform/DateFormat.h"
#include "ui/calendars/CalendarRange.h"
#include "ui/calendars/CalendarSources.h"
#include "ui/calendars/PeriodText.h"

#include <QDebug>
#include <QLocale>

void DropdownCalendarManager::Start()
{
    const QDateTime now = CalendarSourcesPort::Get().Now();
    // Stand-by dates for ApplyCalendarDates until the picker delivers its own. Start applies no
    // period itself; the first filter comes with a change of value.
    from = now;
    to = now.addDays(1);
    if (!Dropdown) Dropdown = qobject_cast<::Dropdown*>(Host());
    if (!Dropdown) return;
    initialAmountOfDropdownOptions = int(Dropdown->Options().size());
    Dropdown->onValueChanged.AddListener(this, [this](int) { OnDropdownValueChanged(); });
    Dropdown->onBeforeShow.AddListener(this, [this] { OnPointerClick(); });
}

bool DropdownCalendarManager::HasCustomEntry() const
{
    return Dropdown && int(Dropdown->Options().size()) > initialAmountOfDropdownOptions;
}

void DropdownCalendarManager::OnDropdownValueChanged()
{
    if (!Dropdown || _handling) return;
    // The handler sets the dropdown's value itself; that change must not run it again.
    _handling = true;
    const int v = Dropdown->Value();
    // With five options and the default CalendarOpenItem, 4 opens the picker and 5 is the appended
    // custom entry.
    if (v == CalendarOpenItem || v == initialAmountOfDropdownOptions) {
        if (Calendar) Engine::SetActive(Calendar, true);
        if (!HasCustomEntry()) Dropdown->AddOptions(QStringList{QString::fromLatin1(PeriodText::CustomEntry())});
        // LastSelectedValue is left alone in this branch, so a cancel can still find the previous
        // fixed period.
        Dropdown->SetValue(int(Dropdown->Options().size()) - 1);
    } else {
        if (HasCustomEntry()) Dropdown->RemoveOption(int(Dropdown->Options().size()) - 1);
        const QDateTime now = CalendarSourcesPort::Get().Now();
        const QDate today = now.date();
        switch (v) {
        case 0: Filter(PeriodText::MinimumDate(), PeriodText::MaximumDate()); break;
        case 1: Filter(PeriodText::StartOfWeek(today, FirstDayWeek), PeriodText::Midnight(today)); break;
        // Both ends count, so 13 days back gives 14 days: on the 30th, the 17th to the 30th. The
        // next case goes 29 back for 30 days in the same way.
        case 2: Filter(PeriodText::Midnight(today.addDays(-13)), PeriodText::Midnight(today)); break;
        case 3: Filter(PeriodText::Midnight(today.addDays(-29)), PeriodText::Midnight(today)); break;
        default: Filter(now, now); break;
        }
        LastSelectedValue = v;
    }
    _handling = false;
}

void DropdownCalendarManager::Filter(const QDateTime& a, const QDateTime& b)
{
    // The graph is held as a plain QObject, so the interface is looked up at each call. A
    // destroyed graph, or one that does not implement it, is skipped.
    if (auto* graph = dynamic_cast<SessionGraphFilter*>(_graph.data())) graph->FilterPointsByDate(a, b);
}

void DropdownCalendarManager::OnDateChanged(int calendarId, QDate date)
{
    if (calendarId == 0) from = PeriodText::Midnight(date);
    else if (calendarId == 1) to = PeriodText::Midnight(date);
    // CalendarRange::UpdateDates calls this once per end, so one apply filters the graph twice.
    // The first pass still uses the old end date unless the text fields supply the new one.
    ApplyCalendarDates();
}

void DropdownCalendarManager::ApplyCalendarDates()
{
    // Working copies: typed dates and the swap below affect the caption and filter but are not
    // written back to the stored ends.
    QDateTime a = from, b = to;
    if (CalendarRange && CalendarRange->InputFrom && CalendarRange->InputTo) {
        const QString fromText = CalendarRange->InputFrom->Text();
        const QString toText = CalendarRange->InputTo->Text();
        const QLocale culture;
        const auto readFrom = DateFormat::ParseExact(fromText, QStringLiteral("MM/dd/yyyy"), culture);
        const auto readTo = DateFormat::ParseExact(toText, QStringLiteral("MM/dd/yyyy"), culture);
        if (!readFrom || !readTo) qCritical().noquote() << fromText + " / " + toText + " is not in the correct format.";
        // Typed dates win over the clicked ones; an unreadable "from" keeps both stored dates.
        if (readFrom) {
            a = *readFrom;
            if (readTo) b = *readTo;
        }
    }
    // A reversed range is accepted: 03/20 to 03/05 filters from the 5th to the 20th.
    if (b < a) std::swap(a, b);
    const QString caption = PeriodText::Caption(a, b);
    if (DropdownLabel) DropdownLabel->SetText(caption);
    Filter(a, b);
    // The last option is the custom entry once that has been appended, so the closed list shows
    // the range.
    if (Dropdown && !Dropdown->Options().empty()) Dropdown->SetOptionText(int(Dropdown->Options().size()) - 1, caption);
}

bool DropdownCalendarManager::IsAnySessionInDateRange(const QDateTime& a, const QDateTime& b) const
{
    return CalendarSourcesPort::Get().Sessions()->AnyBetween(a, b);
}

void DropdownCalendarManager::OnPointerClick()
{
    if (!DeactivateEmptySessionsFilters || !Dropdown) return;
    // Held for the whole pass, so all periods are judged against the same set of sessions.
    const auto sessions = CalendarSourcesPort::Get().Sessions();
    const int count = int(Dropdown->Options().size());
    if (sessions->Empty()) {
        // With no sessions at all every period would be greyed, so all entries are enabled
        // instead.
        for (int k = 0; k < count; ++k) Dropdown->SetOptionEnabled(k, true);
        return;
    }
    // Each fixed period is greyed by the very window it filters, up to the end of today.
    const QDate today = CalendarSourcesPort::Get().Now().date();
    const QDateTime endOfToday(today, QTime(23, 59, 59, 999));
    // Only entries 1 to 3 are tested; all time and the custom entry keep their state.
    Dropdown->SetOptionEnabled(1, sessions->AnyBetween(PeriodText::StartOfWeek(today, FirstDayWeek), endOfToday));
    Dropdown->SetOptionEnabled(2, sessions->AnyBetween(PeriodText::Midnight(today.addDays(-13)), endOfToday));
    Dropdown->SetOptionEnabled(3, sessions->AnyBetween(PeriodText::Midnight(today.addDays(-29)), endOfToday));
}

void DropdownCalendarManager::RevertToLastPeriod()
{
    if (!Dropdown) return;
    // Setting the value it already has need not raise a change, so the handler is called directly
    // to filter again. Otherwise the change of value brings the handler in, which also removes the
    // custom entry.
    if (Dropdown->Value() == LastSelectedValue) OnDropdownValueChanged();
    else Dropdown->SetValue(LastSelectedValue);
}
