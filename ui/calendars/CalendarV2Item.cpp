/*
 * Stores a cell's date and shows its day number in the label found.
 */
#include "ui/calendars/CalendarV2Item.h"

void CalendarV2Item::SetDate(QDate date)
{
    Date = date;
    if (!_dateText)
        if (auto* cell = qobject_cast<QWidget*>(Host())) _dateText = cell->findChild<Label*>();
    if (_dateText) _dateText->SetText(QString::number(date.day()));
}
