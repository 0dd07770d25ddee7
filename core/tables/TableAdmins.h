#pragma once
// The trainers table, for owners only: the organisation's trainers and trainer invitations
// with four filter panels and the name search. Each fetch also reloads the organisation
// record and then refills the users and groups tables' panels. Drawn in column mode or with
// pooled rows (TablePopulateItemAdmins).
#include "core/tables/PagedMemberTable.h"
#include "core/tables/TableColumnActivity.h"
#include "core/tables/TableColumnText.h"
#include "core/tables/TableColumnUserButtons.h"
#include "core/tables/TablePopulateItem.h"

#include <QColor>
#include <QPointer>

#include <functional>

class Button;
class Label;
class TableFilter;
class TableGroups;
class TableUsers;

class TableAdmins : public PagedMemberTable {
    Q_OBJECT
public:
    QPointer<::TableUsers> TableUsers;
    QPointer<::TableGroups> TableGroups;
    QPointer<TableFilter> FilterGroups, FilterPrograms, FilterActivity, FilterStatus;
    QPointer<TableColumnText> TableColumnId, TableColumnName, TableColumnGroupCount, TableColumnUserCount,
        TableColumnGroup, TableColumnProgram;
    QPointer<::TableColumnActivity> TableColumnActivity;
    QPointer<TableColumnText> TableColumnStatus, TableColumnDateCreated;
    QPointer<::TableColumnUserButtons> TableColumnUserButtons;

    void BindColumns() override;

    // Owners only; a table never initialised fetches nothing and fills no panel.
    void Init() override;
    void FillFilters() override;
    using Table::FetchItems;
    void FetchItems(int page, int oldPage, bool isForceFetch) override;
    QString GetFiltersAPIParameters() const override;

protected:
    void RenderRow(int index, int rowId, const ItemPtr& item) override;
    std::vector<TableColumn*> Columns() const override;
};

// One pooled trainer row.
class TablePopulateItemAdmins : public TablePopulateItem {
    Q_OBJECT
public:
    QPointer<Label> Name, Groups, Users, Group, Program, Status;
    QPointer<Button> ShowEditUserPopup, LoadDashboardButton, ResendInviteEmailButton, DeleteInviteButton;
    std::function<void(const OrgAdmin&)> PopupEditTrainer;  // the edit-trainer popup, from the page
    QPointer<QWidget> SelectOverlay, Blocker, Loader;
    QColor disabledColor, selectedColor;

    TablePopulateItemAdmins();
    void PopulateUI(std::shared_ptr<TableItem> tableItem, int displayID) override;
    void LoadDashboard(const OrgAdmin& data);
    void ResendInviteEmail(const OrgAdmin& data);
    void DeleteInvite(const OrgAdmin& data);

private:
    void ShowLoader(bool shown);
};
