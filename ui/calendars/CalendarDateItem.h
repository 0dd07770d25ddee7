#pragma once
// One day cell of a range picker's month grid: its button and its background colour.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"

#include <QPointer>

class CalendarController;

class CalendarDateItem : public Behaviour {
public:
    QPointer<CalendarController> Controller;
    QPointer<Button> button;

    void OnDateItemClick();
    void Select(const QColor& color);
    void Unselect(const QColor& color) { Select(color); }
    void ToggleInteractable(bool on);
    QString DayText() const;
    void SetDayText(const QString& text);

protected:
    void Awake() override;
};
