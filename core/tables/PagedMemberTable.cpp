/*
 * Joins the shared table logic to the column widgets and the organisation record. Row clearing and
 * checkbox updates go out to the columns by slot index, and checkbox clicks come back through the
 * handler set in BindColumns. Program titles and filter panels are drawn from the record held by
 * DataManager.
 */
#include "core/tables/PagedMemberTable.h"

#include "core/data/DataManager.h"
#include "engine/core/WhileAlive.h"

void PagedMemberTable::BindColumns()
{
    if (TableColumnSelect) TableColumnSelect->SelectItem = [this](int index, bool on) { SelectItem(index, on); };
}

void PagedMemberTable::ClearRow(int index)
{
    for (TableColumn* column : Columns())
        if (column) column->Clear(index);
}

void PagedMemberTable::SetRowToggleOn(int index, bool isOn)
{
    if (TableColumnSelect) TableColumnSelect->SetToggleOn(index, isOn);
}

void PagedMemberTable::StartOnEveryStatus()
{
    Filters[TableCodes::FilterKey::Status] = QStringList{TableCodes::Status::Activated, TableCodes::Status::Deactivated,
                                                         TableCodes::Status::AwaitingRegistration};
}

const ProgramTitles& PagedMemberTable::Programs()
{
    // Without a DataManager the titles from the last call are returned.
    if (const DataManager* d = DataManager::Instance())
        _programs.Follow(d->OrganizationInfoRevision(), d->OrganizationInfo ? d->OrganizationInfo->OrgPrograms : std::nullopt);
    return _programs;
}

void PagedMemberTable::ReloadRecordFor(QPointer<Table> first, QPointer<Table> second)
{
    DataManager* d = DataManager::Instance();
    if (!d) return;
    // The tables are held as QPointers because either may be destroyed before the load finishes;
    // it is then skipped.
    d->LoadOrganizationInfo(WhileAlive(this, [first, second] {
        for (const QPointer<Table>& table : {first, second})
            if (table) table->FillFilters();
    }));
}
