#pragma once
// The custom period's picker as a floating card: the two date fields, a "FROM" and a "TO"
// month grid with month steps, and CANCEL / APPLY. APPLY hands the range's dates to its
// manager and closes the card; CANCEL closes it, which puts the period back (CalendarRange).
#include "engine/widgets/Button.h"

#include <QPointer>
#include <QWidget>
#include <array>

class CalendarController;
class CalendarRange;

struct RangePickerView {
    QPointer<QWidget> root;
    QPointer<CalendarRange> range;
    std::array<QPointer<CalendarController>, 2> grids;
    QPointer<Button> apply, cancel;

    // Builds the card (hidden) as a child of parent.
    static RangePickerView Build(QWidget* parent);
};
