#pragma once
// One month grid as the range pickers draw it: a caption, the month's title with its steps,
// the weekday initials and the cell area where a CalendarController lays its 42 day cells.
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/builder/BuilderItem.h"

#include <QPointer>
#include <QWidget>

class CalendarController;
class CalendarRange;

struct MonthGridView {
    static constexpr int CellWidth = 36, CellHeight = 30;
    static constexpr int Width = 7 * CellWidth;  // the grid's width, for fields above it

    QPointer<Label> title;
    QPointer<Button> previous, next;
    QPointer<QWidget> cells;

    // The grid's builder item, binding this view; an empty caption leaves the caption out.
    Builder::Item Item(const QString& caption);
    // Puts the month's controller on the cells: its days are picked for `range` as calendar `id`.
    CalendarController* Attach(CalendarRange* range, int id, bool limitAtSessionDates) const;
};
