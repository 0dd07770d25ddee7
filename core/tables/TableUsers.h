#pragma once
// The users table: the organisation's trainees and pending invitations, with seven filter
// panels (groups, trainers, programs, activity, member type, status, billing), the name
// search and thirteen columns. It opens on the three statuses and draws in column mode.
#include "core/tables/MemberCells.h"
#include "core/tables/Table.h"
#include "core/tables/TableColumnActiveObject.h"
#include "core/tables/TableColumnActivity.h"
#include "core/tables/TableColumnSelect.h"
#include "core/tables/TableColumnText.h"
#include "core/tables/TableColumnUserButtons.h"
#include "core/tables/TablePopulateItem.h"

#include <QPointer>

class TableFilter;

class TableUsers : public Table {
    Q_OBJECT
public:
    QPointer<TableFilter> FilterGroups, FilterAdmins, FilterPrograms, FilterActivity, FilterUserType, FilterStatus,
        FilterBilling;
    QPointer<TableColumnActiveObject> TableColumnUserLines;
    QPointer<::TableColumnSelect> TableColumnSelect;
    QPointer<TableColumnText> TableColumnId, TableColumnName, TableColumnGroup, TableColumnAdmin, TableColumnProgram;
    QPointer<::TableColumnActivity> TableColumnActivity;
    QPointer<TableColumnText> TableColumnUserType, TableColumnStatus, TableColumnDateCreated, TableColumnBillingType;
    QPointer<::TableColumnUserButtons> TableColumnUserButtons;

    // Binds the checkbox column to the selection; the screen calls it once the columns are set.
    void BindColumns();

    void Init() override;
    void FillFilters() override;
    using Table::FetchItems;
    void FetchItems(int page, int oldPage, bool isForceFetch) override;
    QString GetFiltersAPIParameters() const override;

protected:
    void RenderRow(int index, int rowId, const ItemPtr& item) override;
    void SetRowToggleOn(int index, bool isOn) override;

private:
    void ClearRow(int index);
    ProgramTitles _programs;
};

// The users table draws only in column mode: its pooled row draws nothing.
class TablePopulateItemUsers : public TablePopulateItem {
    Q_OBJECT
};
