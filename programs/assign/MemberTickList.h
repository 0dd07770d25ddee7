#pragma once
// A plain tick list of the organisation's members for the programs page's assignment page,
// until the administration pages bring the full member tables: the first page of trainees
// (GET "admin/GetUsers") or trainers ("admin/GetAdmins"), one tick box per member. It keeps
// the selection as a member table does, so the assignment button works on either.
#include "core/tables/Table.h"
#include "core/tables/TableAdmins.h"
#include "core/tables/TableUsers.h"
#include "ui/builder/List.h"

#include "engine/core/Task.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

struct MemberTickRow {
    QPointer<Toggle> tick;
    QPointer<Label> name, detail;
};

struct MemberTickListView {
    ListRows<MemberTickRow> rows;
    QPointer<Label> status;  // loading, empty or failed
};

template <class Base>
class MemberTickList : public Base {
public:
    explicit MemberTickList(MemberTickListView& built) : view(built) {}
    MemberTickListView& view;

    using Base::FetchItems;
    void FetchItems() override { this->StartTask(Fetch()); }
    const std::vector<std::shared_ptr<TableItem>>& PageItems() const { return _page; }
    void SelectItem(const std::shared_ptr<TableItem>& item, bool on);

protected:
    // The first page at once; the full table's start-up (filters, pager) is not needed here.
    void Start() override { FetchItems(); }
    void OnDisable() override;
    virtual Task Fetch() = 0;
    void ShowPage(std::vector<std::shared_ptr<TableItem>> items, const QString& problem);

private:
    std::vector<std::shared_ptr<TableItem>> _page;
};

class AssignUsersList : public MemberTickList<TableUsers> {
public:
    using MemberTickList::MemberTickList;

protected:
    Task Fetch() override;
};

class AssignAdminsList : public MemberTickList<TableAdmins> {
public:
    using MemberTickList::MemberTickList;

protected:
    Task Fetch() override;
};
