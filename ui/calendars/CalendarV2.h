#pragma once
// A month grid of whole weeks (Sunday to Saturday, so 28, 35 or 42 cells) whose cell type
// other screens extend (CalendarV2Item::SetDate). The month is an offset from the current one.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListContainer.h"
#include "ui/calendars/CalendarV2Item.h"

#include <QDate>
#include <QPointer>
#include <QSize>
#include <vector>

class CalendarV2 : public Behaviour {
public:
    QPointer<Label> _monthLabel;
    ListContainer::RowFactory _dayItem;  // one cell, carrying a CalendarV2Item (or given one)
    QPointer<Button> _arrowRightBtn;
    bool _disableFutureMonths = false;
    int monthOffset = 0;
    QDate monthOffsetDateTime;
    std::vector<QPointer<CalendarV2Item>> ItemList;
    QSize CellStep{40, 36};  // the cells sit in seven columns, one row per week

    void ChangeMonth(int offset);
    void RefreshMonthLabel();
    void DrawGrid();

    QWidget* Cell(int index) const { return _cells ? _cells->At(index) : nullptr; }

protected:
    void Start() override;

private:
    std::unique_ptr<ListContainer> _cells;
};
