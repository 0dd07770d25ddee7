#pragma once
// One listed row each, built with its id (the record's Instance) and its record; the
// selection names rows by ID alone.
#include "records/OrgRecords.h"

#include <QString>

#include <utility>

struct TableItem {
    QString ID;
    TableItem() = default;
    explicit TableItem(QString id) : ID(std::move(id)) {}
    virtual ~TableItem() = default;
};
struct TableItemUser : TableItem {
    OrgUser UserData;
    TableItemUser() = default;
    TableItemUser(QString id, OrgUser user) : TableItem(std::move(id)), UserData(std::move(user)) {}
};
struct TableItemAdmin : TableItem {
    OrgAdmin AdminData;
    TableItemAdmin() = default;
    TableItemAdmin(QString id, OrgAdmin admin) : TableItem(std::move(id)), AdminData(std::move(admin)) {}
};
struct TableItemGroup : TableItem {
    OrgGroup GroupData;
    TableItemGroup() = default;
    TableItemGroup(QString id, OrgGroup group) : TableItem(std::move(id)), GroupData(std::move(group)) {}
};
