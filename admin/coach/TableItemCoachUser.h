#pragma once
// A referred user's row: named by the user's Instance.
#include "core/tables/TableItems.h"
#include "records/CoachRecords.h"

struct TableItemCoachUser : TableItem {
    CoachUser UserData;
    TableItemCoachUser() = default;
    TableItemCoachUser(QString id, CoachUser user) : TableItem(std::move(id)), UserData(std::move(user)) {}
};
