#pragma once
// The component on each pooled row of a table drawn with row templates: it keeps the row's
// item and draws the row from it (subclasses; the base only keeps the item).
#include "core/tables/TableItems.h"
#include "engine/core/Behaviour.h"

#include <QPointer>

#include <memory>

class Label;
class Table;
class Toggle;

class TablePopulateItem : public Behaviour {
    Q_OBJECT
public:
    QPointer<Table> table;
    QPointer<Label> ID;       // the row number, drawn by the subclasses
    QPointer<::Toggle> Toggle;  // the row's checkbox
    std::shared_ptr<TableItem> tableData;

    virtual void PopulateUI(std::shared_ptr<TableItem> data, int displayID);
    // Bound to the row's checkbox: selects or unselects the row when that changes anything.
    void SetSelected(bool selected);
};
