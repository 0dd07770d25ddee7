#pragma once
// What the bulk actions read of a member table's rows, and the error toast they share.
#include "core/tables/Table.h"
#include "records/OrgRecords.h"

#include <QString>

#include <vector>

namespace SelectionRecords {
// The member or trainer record of a row (a trainer row is read as its trainer record); null
// for a group row.
const OrgUser* MemberOf(const Table::ItemPtr& item);
const OrgAdmin* TrainerOf(const Table::ItemPtr& item);
const OrgGroup* GroupOf(const Table::ItemPtr& item);
bool IsActive(const OrgUser& member);
// A count sent as text ("3"); 0 when it is not a whole number.
int CountOf(const QString& text);
// An ERROR toast of 8 s with the service's message, "Something went wrong" when it is blank.
void ShowError(const QString& message);
}
