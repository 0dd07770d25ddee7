/*
 * Fills a fixed set of day buttons with the dates around one month and reports the picked date
 * through a callback. Init stores the callback and start date, samples the unselected colours and
 * draws the grid; each navigation step moves _displayDate and draws it again. _cellDates runs
 * parallel to _dayButtons, so a click passes only an index and looks its date up. The month shown
 * and the date picked are separate: paging leaves the pick alone, and a pick does not turn the
 * page.
 */
#include "ui/calendars/CalendarPopup.h"

#include "engine/core/EngineObject.h"
#include "ui/ValidationUtils.h"
#include "ui/calendars/CalendarSources.h"

Label* CalendarPopup::TextOf(Button* button) { return button ? button->findChild<Label*>() : nullptr; }

void CalendarPopup::Init(std::function<void(QDate)> callback, std::optional<QDate> start)
{
    _callback = std::move(callback);
    // A missing or invalid start shows today's month with nothing picked.
    if (start && start->isValid()) {
        _displayDate = *start;
        _selectedDate = *start;
    } else {
        _displayDate = CalendarDates::Today();
        _selectedDate = QDate();
    }
    // Sampled before RefreshCalendar, which may paint this very button as selected.
    if (!_dayButtons.empty() && _dayButtons[0]) {
        const ColorBlock& block = _dayButtons[0]->Colors();
        _defaultButtonColorNormal = block.normal;
        _defaultButtonColorHighlighted = block.highlighted;
        _defaultButtonColorPressed = block.pressed;
        if (Label* text = TextOf(_dayButtons[0])) _defaultTextColor = text->Color();
    }
    RefreshCalendar();
}

void CalendarPopup::Init(std::function<void(QDate)> callback, const QString& start)
{
    QDateTime parsed;
    // Text that fails validation counts as no start date.
    if (ValidationUtils::ValidateDate(start, parsed)) Init(std::move(callback), parsed.date());
    else Init(std::move(callback), std::nullopt);
}

bool CalendarPopup::TryChangeDate(ChangeDateType type, int amount, QDate fallback, QDate& date)
{
    QDate moved;
    switch (type) {
    case ChangeDateType::Day: moved = date.addDays(amount); break;
    // addMonths shortens the day where needed: 31 January plus one month is 28 or 29 February, and
    // later steps go on from that shortened day.
    case ChangeDateType::Month: moved = date.addMonths(amount); break;
    case ChangeDateType::Year: moved = date.addYears(amount); break;
    }
    // Validity alone is not enough, since QDate reaches well past year 9999. On failure the date
    // is overwritten with the fallback, not left as it was.
    if (!moved.isValid() || moved < CalendarDates::Minimum() || moved > CalendarDates::Maximum()) {
        date = fallback;
        return false;
    }
    date = moved;
    return true;
}

void CalendarPopup::Change(ChangeDateType type, int amount)
{
    // The fallback is the end in the direction of travel: a year forward from 9999-06-15 lands on
    // 9999-12-31. The result is ignored because the grid is redrawn either way.
    TryChangeDate(type, amount, amount < 0 ? CalendarDates::Minimum() : CalendarDates::Maximum(), _displayDate);
    RefreshCalendar();
}

void CalendarPopup::PreviousMonth() { Change(ChangeDateType::Month, -1); }
void CalendarPopup::NextMonth() { Change(ChangeDateType::Month, 1); }
void CalendarPopup::PreviousYear() { Change(ChangeDateType::Year, -1); }
void CalendarPopup::NextYear() { Change(ChangeDateType::Year, 1); }

void CalendarPopup::DestroyCalendar()
{
    if (Host()) Engine::Destroy(Host());
}

QDate CalendarPopup::CellDate(int index) const
{
    return index >= 0 && index < int(_cellDates.size()) ? _cellDates[index] : QDate();
}

void CalendarPopup::SetSelectedColors(Button* button)
{
    ColorBlock block = button->Colors();
    // One colour for all three states keeps the pick visible while hovered or pressed.
    block.normal = block.highlighted = block.pressed = _selectedDayButtonColor;
    button->SetColors(block);
    if (Label* text = TextOf(button)) text->SetColor(_selectedDayTextColor);
}

void CalendarPopup::SetUnselectedColors(Button* button, const QColor& text)
{
    ColorBlock block = button->Colors();
    block.normal = _defaultButtonColorNormal;
    block.highlighted = _defaultButtonColorHighlighted;
    block.pressed = _defaultButtonColorPressed;
    button->SetColors(block);
    if (Label* label = TextOf(button)) label->SetColor(text);
}

void CalendarPopup::RefreshCalendar()
{
    // Buttons are reused for other dates, so the old highlight goes first. If the picked date is
    // not in the new grid, no button is selected but _selectedDate stays.
    if (_selectedDayButton) SetUnselectedColors(_selectedDayButton, _defaultTextColor);
    _selectedDayButton = nullptr;
    if (_monthYearUI) _monthYearUI->SetText(CalendarDates::MonthTitle(_displayDate));

    const QDate first(_displayDate.year(), _displayDate.month(), 1);
    QDate d = first;
    // For March 2024 the 1st is a Friday, index 5, so the first cell shows 25 February and no
    // cells are empty.
    int emptyBefore = 0;
    // The grid starts on the Sunday on or before the 1st; before 0001-01-01 there is none.
    if (!TryChangeDate(ChangeDateType::Day, -CalendarDates::SundayIndex(first), CalendarDates::Minimum(), d)) {
        // The failed call has set d to the minimum. This happens only for January of year 1, whose
        // 1st is a Monday, so one blank cell precedes it.
        emptyBefore = CalendarDates::SundayIndex(first);
        d = first;
    }
    bool exhausted = false;
    // Sized to the buttons, null ones included, so both lists share the same indices.
    _cellDates.assign(_dayButtons.size(), QDate());
    for (int i = 0; i < int(_dayButtons.size()); ++i) {
        Button* button = _dayButtons[i];
        if (!button) continue;
        // Without this, each redraw would add another ClickDay to the same button. It also leaves
        // blank cells without a click handler.
        button->onClick.RemoveAllListeners();
        Label* text = TextOf(button);
        if (i < emptyBefore || exhausted) {
            if (text) text->SetText(QString());
            continue;
        }
        _cellDates[i] = d;
        if (text) {
            text->SetText(QString::number(d.day()));
            text->SetColor(d.month() == _displayDate.month() && d.year() == _displayDate.year()
                               ? _dayTextColor
                               : _otherMonthDayTextColor);
        }
        button->onClick.AddListener(this, [this, i] { ClickDay(i); });
        // Comes after the ordinary text colour is set, which would otherwise overwrite the
        // selected one.
        if (_selectedDate.isValid() && d == _selectedDate) {
            _selectedDayButton = button;
            SetSelectedColors(button);
        }
        // At the last date the failed step leaves d on 9999-12-31; the flag blanks the remaining
        // cells instead of repeating that day.
        if (!TryChangeDate(ChangeDateType::Day, 1, CalendarDates::Maximum(), d)) exhausted = true;
    }
}

void CalendarPopup::ClickDay(int index)
{
    // The index must come from the grid loop, as neither list is bounds-checked here.
    Button* button = _dayButtons[index];
    const QDate date = _cellDates[index];
    if (!button || !date.isValid()) return;
    if (_selectedDayButton) {
        // Judged by the old _selectedDate, so it must run before the new date is stored. With
        // March shown, a previously picked 28 February goes back to the other-month colour.
        const bool shownMonth =
            _selectedDate.month() == _displayDate.month() && _selectedDate.year() == _displayDate.year();
        SetUnselectedColors(_selectedDayButton, shownMonth ? _defaultTextColor : _otherMonthDayTextColor);
    }
    _selectedDayButton = button;
    SetSelectedColors(button);
    _selectedDate = date;
    // Called last, so the getters already return the new pick.
    if (_callback) _callback(_selectedDate);
}
