#pragma once
// A single-date picker with month and year navigation: a grid of day buttons (seven a row,
// weeks from Sunday) under a "MMMM yyyy" month title. Dates run from 0001-01-01 to
// 9999-12-31; a step past either end falls back to it.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/theme/PickerColors.h"

#include <QDate>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class CalendarPopup : public Behaviour {
public:
    enum class ChangeDateType { Day = 0, Month = 1, Year = 2 };

    QPointer<Label> _monthYearUI;
    std::vector<QPointer<Button>> _dayButtons;  // reading order; each shows its day in its first label
    QColor _dayTextColor = PickerColors::DayText();
    QColor _otherMonthDayTextColor = PickerColors::OtherMonthDayText();
    QColor _selectedDayButtonColor = PickerColors::SelectedDayButton();
    QColor _selectedDayTextColor = PickerColors::SelectedDayText();

    void Init(std::function<void(QDate)> callback, std::optional<QDate> start = std::nullopt);
    void Init(std::function<void(QDate)> callback, const QString& start);
    void PreviousMonth();
    void NextMonth();
    void PreviousYear();
    void NextYear();
    static bool TryChangeDate(ChangeDateType type, int amount, QDate fallback, QDate& date);
    void DestroyCalendar();
    void RefreshCalendar();

    QDate DisplayDate() const { return _displayDate; }
    QDate SelectedDate() const { return _selectedDate; }  // invalid while nothing is picked
    Button* SelectedDayButton() const { return _selectedDayButton; }
    // The date a cell shows, or an invalid date for an empty cell.
    QDate CellDate(int index) const;

private:
    void Change(ChangeDateType type, int amount);
    void SetSelectedColors(Button* button);
    void SetUnselectedColors(Button* button, const QColor& text);
    void ClickDay(int index);
    static Label* TextOf(Button* button);

    std::function<void(QDate)> _callback;
    QDate _displayDate;
    QDate _selectedDate;
    QPointer<Button> _selectedDayButton;
    QColor _defaultButtonColorNormal, _defaultButtonColorHighlighted, _defaultButtonColorPressed, _defaultTextColor;
    std::vector<QDate> _cellDates;
};
