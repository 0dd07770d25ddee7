#pragma once
// The checkbox column. Each slot's toggle reports to the table (SelectItem(index, isSelect));
// the row under the pointer is highlighted and a press on the row itself (not on a control in
// it) flips its toggle. Qt delivers pointer events to the topmost widget, so a popup, a panel
// catcher or a TableColumnSelectBlocker over the table takes the pointer and the rows beneath
// neither highlight nor tick.
#include "core/tables/TableColumn.h"
#include "engine/widgets/Toggle.h"
#include "records/OrgRecords.h"
#include "ui/hover/HoverTransitionImageAlpha.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

struct RowSelect {
    QPointer<::Toggle> Toggle;
    QPointer<QWidget> SelectImage;  // the ticked row's tint
};

class TableColumnSelect : public TableColumn {
    Q_OBJECT
public:
    std::vector<RowSelect> _rowSelects;
    // The table's SelectItem(index, isSelect).
    std::function<void(int index, bool isSelect)> SelectItem;

    // Adds the next slot. `row` is the whole row (hover and press), `hover` fades its
    // highlight in and out.
    void AddSlot(RowSelect select, QWidget* row, HoverTransitionImageAlpha* hover);

    void SetProperty(int index, const OrgUser& data);  // no checkbox for an invitation
    void SetProperty(int index);                       // a group: always one
    // Only while the slot's toggle is shown: sets it without asking the table again and shows
    // the ticked tint exactly when on.
    void SetToggleOn(int index, bool isOn);
    void Clear(int index) override;
    int SlotCount() const override { return int(_rowSelects.size()); }

    HoverTransitionImageAlpha* CurrentHover() const { return _currentHover; }

private:
    friend class TableRowPointer;
    void Enter(int index);
    void Exit(int index);
    void Press(int index);
    void Show(int index, bool shown);
    std::vector<QPointer<HoverTransitionImageAlpha>> _hovers;
    QPointer<HoverTransitionImageAlpha> _currentHover;
};
