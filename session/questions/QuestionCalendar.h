#pragma once
// The calendar of the date questions: a popup over the question's window with the month,
// its days and a way out; a picked day goes to the caller and closes it.
#include "ui/calendars/CalendarPopup.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace QuestionCalendar {
// Opens at `start` when it reads as a date (ValidationUtils::ValidateDate), else at today
// with nothing picked. Returns the calendar for tests.
CalendarPopup* Open(QWidget* anchor, const QString& start, std::function<void(QDate)> picked);
}
