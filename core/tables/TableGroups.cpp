/*
 * Supplies the group-specific parts of the paged member table: the filter choices, the query
 * fragment and the cells of a row. A fetch reloads the organisation record and then hands over to
 * the shared FetchList, which asks this class for its fragment. The pooled row class shows the
 * same record through labels and an edit button instead of columns.
 */
#include "core/tables/TableGroups.h"

#include "core/data/DataManager.h"
#include "core/tables/MemberCells.h"
#include "core/tables/MemberFilterContent.h"
#include "core/tables/TableAdmins.h"
#include "core/tables/TableFilter.h"
#include "core/tables/TableUsers.h"
#include "engine/core/WhileAlive.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

void TableGroups::FillFilters()
{
    const DataManager* d = DataManager::Instance();
    // Without an organisation record the panel keeps its present choices.
    if (!d || !d->OrganizationInfo) return;
    FillFilterContent(FilterAdmins, MemberFilterContent::Admins(d->OrganizationInfo->OrgAdmins, false),
                      TableCodes::FilterKey::AdminId);
}

void TableGroups::FetchItems(int page, int oldPage, bool isForceFetch)
{
    // FetchList makes the same test, but only after the record reload; testing here spares that
    // reload when the fetch would be dropped anyway.
    if (isFetchingItems && !isForceFetch) return;
    ReloadRecordFor(TableUsers.data(), TableAdmins.data());
    FetchList(ListKind::Groups, TableCodes::Action::Groups, page, oldPage, isForceFetch, false);
}

QString TableGroups::GetFiltersAPIParameters() const
{
    // Both parts bring their own leading "&" and are empty when they have nothing to add, so they
    // can simply be joined.
    return TablePath::Fragment(Filters, TableCodes::GroupFilters) +
           TablePath::Search(TableCodes::Query::GroupName, searchString);
}

void TableGroups::RenderRow(int index, int rowId, const ItemPtr& item)
{
    const auto* row = dynamic_cast<const TableItemGroup*>(item.get());
    // The cast gives null for an empty item as well as for one of another type; either way the
    // slot is cleared, so no earlier group stays visible.
    if (!row) {
        ClearRow(index);
        return;
    }
    const OrgGroup& g = row->GroupData;
    if (TableColumnUserLines) TableColumnUserLines->SetProperty(index);
    if (TableColumnSelect) TableColumnSelect->SetProperty(index);
    if (TableColumnId) TableColumnId->SetProperty(index, MemberCells::RowNumber(rowId), true);
    if (TableColumnName) TableColumnName->SetProperty(index, g.GroupName, true);
    if (TableColumnUsersAndAdmins) TableColumnUsersAndAdmins->SetProperty(index, QString::number(g.NumUsers), true);
    if (TableColumnOwner) TableColumnOwner->SetProperty(index, g.Owner, true);
    if (TableColumnGroupButtons) TableColumnGroupButtons->SetProperty(index, g);
}

std::vector<TableColumn*> TableGroups::Columns() const
{
    // An entry is null where the screen has no such column.
    return {TableColumnUserLines,      TableColumnSelect, TableColumnId, TableColumnName,
            TableColumnUsersAndAdmins, TableColumnOwner,  TableColumnGroupButtons};
}

void TablePopulateItemGroups::PopulateUI(std::shared_ptr<TableItem> tableItem, int displayID)
{
    TablePopulateItem::PopulateUI(tableItem, displayID);
    const auto* row = dynamic_cast<const TableItemGroup*>(tableItem.get());
    if (!row) return;
    const OrgGroup g = row->GroupData;
    if (ID) ID->SetText(MemberCells::RowNumber(displayID));
    if (Name) Name->SetText(g.GroupName);
    if (Users) Users->SetText(QString::number(g.NumUsers));
    if (Trainer) Trainer->SetText(g.Owner);
    if (ShowEditUserPopup) {
        // Rows are reused, so the previous group's handler must go first. The new one keeps its
        // own copy of the group and looks up PopupEditGroup at the click, so the popup may be set
        // after the row is filled.
        ShowEditUserPopup->onClick.RemoveAllListeners();
        ShowEditUserPopup->onClick.AddListener(this, [this, g] {
            if (PopupEditGroup) PopupEditGroup(g);
        });
    }
}
