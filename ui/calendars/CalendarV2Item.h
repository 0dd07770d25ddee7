#pragma once
// A day cell of CalendarV2; screens extend it to show more than the day number.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Label.h"

#include <QDate>
#include <QPointer>

class CalendarV2;

class CalendarV2Item : public Behaviour {
public:
    QPointer<Label> _dateText;
    QPointer<CalendarV2> _calendar;
    QDate Date;

    virtual void SetDate(QDate date);
};
