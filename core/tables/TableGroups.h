#pragma once
// The groups table: the organisation's groups with the owning-trainer filter (inactive
// trainers offered too), the group-name search and an edit button per row. Each fetch also
// reloads the organisation record and then refills the users and trainers tables' panels.
// There is no initialisation guard: a refresh before Init is sent as well.
#include "core/tables/PagedMemberTable.h"
#include "core/tables/TableColumnGroupButtons.h"
#include "core/tables/TableColumnText.h"
#include "core/tables/TablePopulateItem.h"

#include <QPointer>

#include <functional>

class Button;
class Label;
class TableAdmins;
class TableFilter;
class TableUsers;

class TableGroups : public PagedMemberTable {
    Q_OBJECT
public:
    QPointer<::TableUsers> TableUsers;
    QPointer<::TableAdmins> TableAdmins;
    QPointer<TableFilter> FilterAdmins;
    QPointer<TableColumnText> TableColumnId, TableColumnName, TableColumnUsersAndAdmins, TableColumnOwner;
    QPointer<::TableColumnGroupButtons> TableColumnGroupButtons;

    void FillFilters() override;
    using Table::FetchItems;
    void FetchItems(int page, int oldPage, bool isForceFetch) override;
    QString GetFiltersAPIParameters() const override;

protected:
    void RenderRow(int index, int rowId, const ItemPtr& item) override;
    std::vector<TableColumn*> Columns() const override;
};

// One pooled group row.
class TablePopulateItemGroups : public TablePopulateItem {
    Q_OBJECT
public:
    QPointer<Label> Name, Users, Trainer;
    QPointer<Button> ShowEditUserPopup;
    std::function<void(const OrgGroup&)> PopupEditGroup;  // the group popup, from the page

    void PopulateUI(std::shared_ptr<TableItem> tableItem, int displayID) override;
};
