/*
 * Ties a pooled row to its item and turns the checkbox's state into a selection change on the
 * table.
 */
#include "core/tables/TablePopulateItem.h"

#include "core/tables/Table.h"
#include "engine/widgets/Toggle.h"

void TablePopulateItem::PopulateUI(std::shared_ptr<TableItem> data, int)
{
    tableData = std::move(data);
}

void TablePopulateItem::SetSelected(bool selected)
{
    if (!table || !tableData || !Toggle || Toggle->isHidden()) return;
    // SelectItem toggles, so calling it when the table already agrees with the checkbox would undo
    // the selection.
    if (selected != table->IsIDSelected(tableData->ID)) table->SelectItem(tableData);
}
