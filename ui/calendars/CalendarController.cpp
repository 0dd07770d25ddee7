/*
 * Lays out one month on a set of day cells that is made once and refilled for each month. Start
 * makes the cells and settles the month and the lower limit, and the step methods move
 * CurrentDate. Both end in CreateCalendar, which decides for each cell whether it shows, which day
 * it stands for, and whether it can be clicked or is marked as selected.
 */
#include "ui/calendars/CalendarController.h"

#include "engine/core/EngineObject.h"
#include "engine/input/Input.h"
#include "ui/calendars/CalendarDateItem.h"
#include "ui/calendars/CalendarRange.h"
#include "ui/calendars/CalendarSources.h"

QPointer<CalendarController> CalendarController::_calendarInstance;

void CalendarController::Awake() { lowerDateLimit = CalendarDates::Today(); }

void CalendarController::Start()
{
    _calendarInstance = this;
    QWidget* parent = CellsParent ? CellsParent.data() : qobject_cast<QWidget*>(Host());
    if (Item && parent && DateItems.empty()) {
        for (int k = 0; k < TotalDateNum; ++k) {
            QWidget* cell = Item(parent);
            if (!cell) break;
            cell->setObjectName(k == 0 ? QStringLiteral("Item") : QStringLiteral("Item%1").arg(k + 1));
            // Seven cells to a row: k = 9 is column 2 of row 1, which at the default step lies 62
            // right of and 25 below the first cell.
            cell->move(FirstCellPosition + QPoint(CellStep.width() * (k % 7), CellStep.height() * (k / 7)));
            auto* item = Engine::GetComponent<CalendarDateItem>(cell);
            if (!item) item = Engine::AddComponent<CalendarDateItem>(cell);
            item->Controller = this;
            DateItems.emplace_back(cell);
        }
    }
    // A month asked for before the grid first showed is kept.
    if (!CurrentDate.isValid()) CurrentDate = CalendarDates::Today();
    // With no earliest date the limit keeps the value from Awake, today, which leaves only today
    // clickable.
    if (LimitAtSessionDates) {
        // The earliest readable run date, not merely the first listed session's.
        if (auto earliest = CalendarSourcesPort::Get().Sessions()->Earliest()) lowerDateLimit = *earliest;
    }
    CreateCalendar();
}

CalendarDateItem* CalendarController::Cell(int index) const
{
    if (index < 0 || index >= int(DateItems.size()) || !DateItems[index]) return nullptr;
    return Engine::GetComponent<CalendarDateItem>(DateItems[index]);
}

void CalendarController::ShowCalendar(Label* label)
{
    target = label;
    if (!CalendarPanel) return;
    Engine::SetActive(CalendarPanel, true);
    if (QWidget* parent = CalendarPanel->parentWidget())
        CalendarPanel->move(parent->mapFromGlobal(Input::MousePosition()) + QPoint(0, 120));
}

void CalendarController::Step(int months)
{
    // addMonths shortens the day where needed: 31 January plus 1 gives the last day of February.
    // The grid reads only the year and month, so this does not show. A result outside the bounds
    // leaves the month as it is.
    const QDate moved = CurrentDate.addMonths(months);
    if (moved.isValid() && moved >= CalendarDates::Minimum() && moved <= CalendarDates::Maximum()) CurrentDate = moved;
    CreateCalendar();
}

void CalendarController::YearPrev() { Step(-12); }
void CalendarController::YearNext() { Step(12); }
void CalendarController::MonthPrev() { Step(-1); }
void CalendarController::MonthNext() { Step(1); }

int CalendarController::GetDays(int dayOfWeek) { return dayOfWeek >= 1 && dayOfWeek <= 7 ? dayOfWeek % 7 : 0; }

void CalendarController::OnDateItemClick(const QString&)
{
    if (CalendarPanel) Engine::SetActive(CalendarPanel, false);
}

void CalendarController::CreateCalendar()
{
    const QDate first(CurrentDate.year(), CurrentDate.month(), 1);
    const int start = GetDays(first.dayOfWeek());
    const QDate today = CalendarDates::Today();
    int placed = 0;
    for (int i = 0; i < int(DateItems.size()); ++i) {
        QWidget* cell = DateItems[i];
        CalendarDateItem* item = Cell(i);
        if (!cell || !item) continue;
        // The day follows placed, not i. In a month of 30 days that starts on a Wednesday, start
        // is 3: cells 0 to 2 are hidden, cell 3 gets the 1st and cell 32 the 30th. From then on
        // placed stays at 30, so day falls in the next month and the remaining cells are hidden.
        const QDate day = first.addDays(placed);
        const bool shown = i >= start && day.month() == first.month() && day.year() == first.year();
        // Only cells that change are shown or hidden: hiding the one that has the keyboard
        // would hand the focus to some other control of the screen.
        if (Engine::ActiveSelf(cell) != shown) Engine::SetActive(cell, shown);
        if (!shown) continue;
        item->ToggleInteractable(day <= today && (!LimitAtSessionDates || day >= lowerDateLimit));
        // A cell can stand for another day after a step, so its mark is set anew and the range is
        // told which cell now carries the selected day. Without a Range the marks are left alone.
        if (Range && Range->IsDaySelected(CalendarID, day.year(), day.month(), day.day())) {
            item->Select(Range->SelectedColor);
            Range->SetSelectedItem(CalendarID, item);
        } else if (Range) {
            item->Unselect(Range->UnselectedColor);
        }
        ++placed;
        item->SetDayText(QString::number(placed));
    }
    if (YearNumText) YearNumText->SetText(CalendarDates::MonthTitle(CurrentDate));
}
