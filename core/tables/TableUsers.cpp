/*
 * Feeds the organisation's users to the shared paged table. FillFilters builds the filter panels
 * from the organisation in the data store, GetFiltersAPIParameters turns the current filters and
 * search into request text, and FetchItems asks for the list. RenderRow then spreads one user
 * record over the columns at one row index. Columns are held by pointers that may be null, so each
 * is tested before use.
 */
#include "core/tables/TableUsers.h"

#include "core/data/DataManager.h"
#include "core/tables/MemberFilterContent.h"
#include "core/tables/TableFilter.h"

namespace {
// Missing organisation details count as not local.
bool IsLocalOrganisation(const OrgInfoData& org) { return org.OrgDetails && org.OrgDetails->IsLocal; }
}

void TableUsers::BindColumns()
{
    PagedMemberTable::BindColumns();
    // The buttons column is the one column that is handed a pointer back to this table here.
    if (TableColumnUserButtons) TableColumnUserButtons->table = this;
}

void TableUsers::Init()
{
    // Runs before the base initialises, so the starting statuses are in place when Table::Init
    // does its work.
    StartOnEveryStatus();
    Table::Init();
}

void TableUsers::FillFilters()
{
    const DataManager* d = DataManager::Instance();
    if (!d || !d->OrganizationInfo) return;  // a reload that brought nothing leaves the panels
    const OrgInfoData& org = *d->OrganizationInfo;
    using namespace TableCodes;
    // Groups, admins and programs come from the organisation's record. Activity, status and
    // billing take no data from it, and the member types depend on whether it is local.
    FillFilterContent(FilterGroups, MemberFilterContent::Groups(org.OrgGroups), FilterKey::Groups);
    FillFilterContent(FilterAdmins, MemberFilterContent::Admins(org.OrgAdmins, true), FilterKey::Admins);
    FillFilterContent(FilterPrograms, MemberFilterContent::Programs(org.OrgPrograms), FilterKey::Programs);
    FillFilterContent(FilterActivity, MemberFilterContent::Activity(), FilterKey::LastSessionDate);
    FillFilterContent(FilterUserType, MemberFilterContent::UserType(IsLocalOrganisation(org)), FilterKey::UserType);
    FillFilterContent(FilterStatus, MemberFilterContent::Status(), FilterKey::Status);
    FillFilterContent(FilterBilling, MemberFilterContent::Billing(), FilterKey::IsB2B2C);
}

void TableUsers::FetchItems(int page, int oldPage, bool isForceFetch)
{
    // The shared FetchList does the work; this override only names the list and the action to
    // request.
    FetchList(ListKind::Users, TableCodes::Action::Users, page, oldPage, isForceFetch);
}

QString TableUsers::GetFiltersAPIParameters() const
{
    // Joins the filters, the name search and the pending part in that order. The same text goes
    // out with a selection, so under select-all it defines which rows are meant.
    return TablePath::Fragment(Filters, TableCodes::UserFilters) + TablePath::Search(TableCodes::Query::Name, searchString) +
           TablePath::ShowPending(Filters);
}

void TableUsers::RenderRow(int index, int rowId, const ItemPtr& item)
{
    const auto* row = dynamic_cast<const TableItemUser*>(item.get());
    // A null item or one that is not a user clears the row, so it does not keep what was drawn
    // there before.
    if (!row) {
        ClearRow(index);
        return;
    }
    const OrgUser& u = row->UserData;
    const bool active = MemberCells::IsActive(u);
    const DataManager* d = DataManager::Instance();
    // The same test picks the options of the member type panel in FillFilters, so the cells and
    // the panel agree on what local means.
    const bool local = d && d->OrganizationInfo && IsLocalOrganisation(*d->OrganizationInfo);
    if (TableColumnUserLines) TableColumnUserLines->SetProperty(index);
    if (TableColumnSelect) TableColumnSelect->SetProperty(index, u);
    if (TableColumnId) TableColumnId->SetProperty(index, MemberCells::RowNumber(rowId), active);
    if (TableColumnName) TableColumnName->SetProperty(index, MemberCells::Name(u), active);
    if (TableColumnGroup) TableColumnGroup->SetProperty(index, u.GroupName, active);
    if (TableColumnAdmin) TableColumnAdmin->SetProperty(index, u.AdminName, active);
    // The user record does not carry the title, so it is looked up from the program value.
    if (TableColumnProgram) TableColumnProgram->SetProperty(index, Programs().Title(u.sCurrentVXp), active);
    if (TableColumnActivity) TableColumnActivity->SetProperty(index, u, active);
    if (TableColumnUserType) TableColumnUserType->SetProperty(index, MemberCells::UserType(u.UserType, local), active);
    if (TableColumnStatus) TableColumnStatus->SetProperty(index, MemberCells::Status(u), active);
    if (TableColumnDateCreated) TableColumnDateCreated->SetProperty(index, MemberCells::DateCreated(u.RegDate), active);
    // Gets a constant true where the other text cells get `active`, so this cell does not vary
    // with the user's state.
    if (TableColumnBillingType) TableColumnBillingType->SetProperty(index, MemberCells::Billing(u), true);
    if (TableColumnUserButtons) TableColumnUserButtons->SetProperty(index, u, false);
}

std::vector<TableColumn*> TableUsers::Columns() const
{
    // Lists the same thirteen columns that RenderRow fills, and entries may be null. A new column
    // belongs in both places.
    return {TableColumnUserLines, TableColumnSelect,      TableColumnId,        TableColumnName,
            TableColumnGroup,     TableColumnAdmin,       TableColumnProgram,   TableColumnActivity,
            TableColumnUserType,  TableColumnStatus,      TableColumnDateCreated, TableColumnBillingType,
            TableColumnUserButtons};
}
