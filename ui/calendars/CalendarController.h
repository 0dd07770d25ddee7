#pragma once
// One month grid of a range picker: 42 day cells (seven columns from Sunday, six rows) made
// from a cell template, of which only the shown month's days appear. Days after today are not
// clickable; with LimitAtSessionDates neither are the days before the trainee's earliest
// session.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListContainer.h"

#include <QDate>
#include <QPointer>
#include <QSize>
#include <vector>

class CalendarDateItem;
class CalendarRange;

class CalendarController : public Behaviour {
public:
    static constexpr int TotalDateNum = 42;

    QPointer<QWidget> CalendarPanel;
    QPointer<Label> YearNumText;
    ListContainer::RowFactory Item;  // one cell: a button and its day label
    QPointer<QWidget> CellsParent;   // where the cells go
    QPoint FirstCellPosition{0, 0};
    QSize CellStep{31, 25};  // from one column and one row to the next
    std::vector<QPointer<QWidget>> DateItems;
    QDate CurrentDate;
    int CalendarID = 0;
    QPointer<CalendarRange> Range;
    QPointer<Label> target;
    bool LimitAtSessionDates = false;
    QDate lowerDateLimit;

    void ShowCalendar(Label* target);
    void YearPrev();
    void YearNext();
    void MonthPrev();
    void MonthNext();
    static int GetDays(int dayOfWeek);  // Qt's Monday 1 .. Sunday 7 -> Sunday 0 .. Saturday 6
    void OnDateItemClick(const QString& day);
    void CreateCalendar();

    CalendarDateItem* Cell(int index) const;
    static CalendarController* Instance() { return _calendarInstance; }

protected:
    void Awake() override;
    void Start() override;

private:
    void Step(int months);
    static QPointer<CalendarController> _calendarInstance;
};
