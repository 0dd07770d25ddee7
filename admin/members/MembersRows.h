#pragma once
// The rows of the members page's tables: the users table's slots (one row of cells per slot,
// each cell registered with its column) and the pooled row templates of the groups and
// trainers tables.
#include "core/tables/TableAdmins.h"
#include "core/tables/TableGroups.h"
#include "core/tables/TableUsers.h"
#include "engine/widgets/ListContainer.h"
#include "ui/popups/PopupConfirm.h"

#include <functional>
#include <vector>

namespace MembersRows {
// Per page column (the number through the row buttons, the select mark aside), its cell in
// every row slot.
using ColumnCells = std::vector<std::vector<QPointer<QWidget>>>;
// Makes the users table's thirteen columns and ItemsPerPage rows of cells in `container`.
ColumnCells UserSlots(TableUsers& table, QWidget* container, QWidget* blocker, PopupConfirm* confirm);
ListContainer::RowFactory GroupRow(QPointer<TableGroups> table, std::function<void(const OrgGroup&)> edit);
// Rows that `make` creates after the page was built join the Tab order after `anchor` (the
// header's last control), one after the other, so Tab reaches the rows before the pager.
ListContainer::RowFactory InFocusOrder(ListContainer::RowFactory make, QPointer<QWidget> anchor);
ListContainer::RowFactory TrainerRow(QPointer<TableAdmins> table, QPointer<QWidget> blocker,
                                     std::function<void(const OrgAdmin&)> edit);
}
