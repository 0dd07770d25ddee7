#pragma once
// The entries of the member tables' filter panels, built from the organisation record: "ALL"
// first, then the record's groups, trainers or programs sorted by name in the culture's order
// (each name's sort key made once per fill), or the fixed code lists.
#include "core/tables/Table.h"
#include "records/OrgRecords.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace MemberFilterContent {
FilterContent Groups(const std::vector<OrgInfoGroup>& groups);
// The users table offers active trainers only, the groups table every trainer.
FilterContent Admins(const std::vector<OrgInfoAdmin>& admins, bool activeOnly);
FilterContent Programs(const std::optional<std::vector<OrgInfoProgram>>& programs);
FilterContent Activity();
FilterContent UserType(bool isLocal);
FilterContent Status();
FilterContent Billing();
}
