/*
 * Draws one month as whole weeks, reusing cell widgets from month to month. ChangeMonth is the way
 * in: it checks the new month, stores it, then refreshes the title and the grid. ItemList is
 * rebuilt at each draw, so pointers taken from it earlier may now show other dates.
 */
#include "ui/calendars/CalendarV2.h"

#include "engine/core/EngineObject.h"
#include "ui/calendars/CalendarSources.h"

void CalendarV2::Start()
{
    ItemList.clear();
    monthOffset = 0;
    ChangeMonth(0);
}

void CalendarV2::ChangeMonth(int offset)
{
    const QDate today = CalendarDates::Today();
    // Counted from today rather than the month shown, so a shortened day does not carry over: from
    // 31 January, offset 1 is the end of February and offset 2 is 31 March.
    const QDate moved = today.addMonths(monthOffset + offset);
    // A step out of range changes nothing, the offset included.
    if (!moved.isValid() || moved < CalendarDates::Minimum() || moved > CalendarDates::Maximum()) return;
    monthOffset += offset;
    monthOffsetDateTime = moved;
    RefreshMonthLabel();
    DrawGrid();
}

void CalendarV2::RefreshMonthLabel()
{
    if (_monthLabel) _monthLabel->SetText(CalendarDates::MonthTitle(monthOffsetDateTime));
    if (_disableFutureMonths && _arrowRightBtn) {
        const QDate today = CalendarDates::Today();
        const bool current = monthOffsetDateTime.year() == today.year() && monthOffsetDateTime.month() == today.month();
        // Only the arrow is blocked; ChangeMonth itself still accepts a future month.
        _arrowRightBtn->SetInteractable(!current);
    }
}

void CalendarV2::DrawGrid()
{
    ItemList.clear();
    auto* grid = qobject_cast<QWidget*>(Host());
    if (!grid || !_dayItem) return;
    if (!_cells) _cells = std::make_unique<ListContainer>(grid, _dayItem);
    const QDate first(monthOffsetDateTime.year(), monthOffsetDateTime.month(), 1);
    // March 2024 runs from Sunday 25 February to Saturday 6 April, 42 cells.
    QDate start = first;
    while (CalendarDates::SundayIndex(start) != 0 && start > CalendarDates::Minimum()) start = start.addDays(-1);
    QDate end(first.year(), first.month(), first.daysInMonth());
    while (CalendarDates::SundayIndex(end) != 6 && end < CalendarDates::Maximum()) end = end.addDays(1);
    int n = 0;
    for (QDate day = start; day <= end; day = day.addDays(1), ++n) {
        QWidget* cell = _cells->Row(n);
        if (!cell) break;
        // With the default step, cell 9 is column 2 of row 1, at (80, 36).
        cell->move(CellStep.width() * (n % 7), CellStep.height() * (n / 7));
        auto* item = Engine::GetComponent<CalendarV2Item>(cell);
        if (!item) item = Engine::AddComponent<CalendarV2Item>(cell);
        item->_calendar = this;
        item->SetDate(day);
        ItemList.emplace_back(item);
        if (day == CalendarDates::Maximum()) {
            // The break skips the loop's own increment, so this cell is counted here for Trim.
            ++n;
            break;
        }
    }
    _cells->Trim(n);
}
