#pragma once
// The users table: the organisation's trainees and pending invitations, with seven filter
// panels (groups, trainers, programs, activity, member type, status, billing), the name
// search and thirteen columns. It opens on the three statuses and draws in column mode.
#include "core/tables/PagedMemberTable.h"
#include "core/tables/TableColumnActivity.h"
#include "core/tables/TableColumnText.h"
#include "core/tables/TableColumnUserButtons.h"
#include "core/tables/TablePopulateItem.h"

#include <QPointer>

class TableFilter;

class TableUsers : public PagedMemberTable {
    Q_OBJECT
public:
    QPointer<TableFilter> FilterGroups, FilterAdmins, FilterPrograms, FilterActivity, FilterUserType, FilterStatus,
        FilterBilling;
    QPointer<TableColumnText> TableColumnId, TableColumnName, TableColumnGroup, TableColumnAdmin, TableColumnProgram;
    QPointer<::TableColumnActivity> TableColumnActivity;
    QPointer<TableColumnText> TableColumnUserType, TableColumnStatus, TableColumnDateCreated, TableColumnBillingType;
    QPointer<::TableColumnUserButtons> TableColumnUserButtons;

    void BindColumns() override;

    void Init() override;
    void FillFilters() override;
    using Table::FetchItems;
    void FetchItems(int page, int oldPage, bool isForceFetch) override;
    QString GetFiltersAPIParameters() const override;

protected:
    void RenderRow(int index, int rowId, const ItemPtr& item) override;
    std::vector<TableColumn*> Columns() const override;
};

// The users table draws only in column mode: its pooled row draws nothing.
class TablePopulateItemUsers : public TablePopulateItem {
    Q_OBJECT
};
