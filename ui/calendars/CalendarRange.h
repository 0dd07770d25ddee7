#pragma once
// A from/to date-range picker: two month grids (CalendarController, id 0 the "from" grid,
// id 1 the "to" grid) and two text fields holding the dates as "MM/dd/yyyy" in the current
// culture. Applying raises OnDateChanged for both ends; closing without applying raises
// OnCancelSelectDate and puts the period dropdown it serves back on its last period.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Event.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Palette.h"

#include <QDate>
#include <QPointer>
#include <array>

class CalendarDateItem;
class DropdownCalendarManager;

class CalendarRange : public Behaviour {
public:
    using DateChangedEvent = Event<int, QDate>;

    QColor SelectedColor = Palette::Accent();
    QColor UnselectedColor = Palette::Transparent();
    QPointer<DropdownCalendarManager> CalendarManager;
    DateChangedEvent OnDateChanged;
    DateChangedEvent OnDateClicked;
    Event<> OnCancelSelectDate;
    QPointer<InputField> InputFrom;
    QPointer<InputField> InputTo;
    std::array<QPointer<CalendarDateItem>, 2> selectedDayItems;
    std::array<QDate, 2> selectedDayDates;
    bool hasSelectedDates = false;

    void ClickDate(int id, int year, int month, int day, CalendarDateItem* cell);
    bool IsDaySelected(int id, int year, int month, int day) const;
    void SetSelectedItem(int id, CalendarDateItem* cell);
    void SetDates(QDate from, QDate to);
    void UpdateDates();
    void UpdateInputFields();

    static QString FieldText(QDate date);  // "MM/dd/yyyy" in the current culture

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
