/*
 * Feeds the trainers table from fetched records and fills its rows in either drawing mode. A fetch
 * is described by GetFiltersAPIParameters, and a record then reaches the screen through RenderRow,
 * one slot per column, or through PopulateUI, which fills a whole reused row widget. FetchItems
 * and FillFilters do nothing until isInit is set. The row buttons pass their trainer to
 * MemberRowActions, and the row lends it a loader and, for invitation calls, its table.
 */
#include "core/tables/TableAdmins.h"

#include "core/data/DataManager.h"
#include "core/tables/MemberFilterContent.h"
#include "core/tables/MemberRowActions.h"
#include "core/tables/TableFilter.h"
#include "core/tables/TableGroups.h"
#include "core/tables/TableUsers.h"
#include "engine/core/WhileAlive.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/theme/TablePalette.h"

#include <QDebug>

void TableAdmins::BindColumns()
{
    PagedMemberTable::BindColumns();
    if (TableColumnUserButtons) {
        TableColumnUserButtons->table = this;
        TableColumnUserButtons->InviteeNoun = QStringLiteral("trainer");
    }
}

void TableAdmins::Init()
{
    // Runs before the base start-up so that the status choice is already in place when Table::Init
    // does its work.
    StartOnEveryStatus();
    Table::Init();
}

void TableAdmins::FillFilters()
{
    if (!isInit) {
        qWarning("Not SuAdmin. Returning.");
        return;
    }
    const DataManager* d = DataManager::Instance();
    // Groups and programs come from the organisation record, so without it all four panels keep
    // what they had.
    if (!d || !d->OrganizationInfo) return;
    const OrgInfoData& org = *d->OrganizationInfo;
    using namespace TableCodes;
    // Each panel is filled under the key that AdminFilters looks up when the query is built, so a
    // key changed here has to change there too. Activity goes under LastSessionDate.
    FillFilterContent(FilterGroups, MemberFilterContent::Groups(org.OrgGroups), FilterKey::Groups);
    FillFilterContent(FilterPrograms, MemberFilterContent::Programs(org.OrgPrograms), FilterKey::Programs);
    FillFilterContent(FilterActivity, MemberFilterContent::Activity(), FilterKey::LastSessionDate);
    FillFilterContent(FilterStatus, MemberFilterContent::Status(), FilterKey::Status);
}

void TableAdmins::FetchItems(int page, int oldPage, bool isForceFetch)
{
    // A plain request made while another fetch runs is dropped, for example a second page change
    // during the first. isForceFetch gets past that test but not past isInit.
    if (!isInit || (isFetchingItems && !isForceFetch)) return;
    ReloadRecordFor(TableUsers.data(), TableGroups.data());
    FetchList(ListKind::Admins, TableCodes::Action::Admins, page, oldPage, isForceFetch);
}

// Joins the AdminFilters values in their listed order (groups, programs, last session, status),
// then the name search, then the pending flag, which is worked out from the same Filters.
QString TableAdmins::GetFiltersAPIParameters() const
{
    return TablePath::Fragment(Filters, TableCodes::AdminFilters) +
           TablePath::Search(TableCodes::Query::Name, searchString) + TablePath::ShowPending(Filters);
}

// index picks the slot in each column, while rowId only feeds the number cell. Any column may be
// unbound, hence the test before each call.
void TableAdmins::RenderRow(int index, int rowId, const ItemPtr& item)
{
    const auto* row = dynamic_cast<const TableItemAdmin*>(item.get());
    // The cast gives null for an empty item as well as for another item type. The slot is then
    // wiped, so it does not go on showing the member drawn there before.
    if (!row) {
        ClearRow(index);
        return;
    }
    const OrgAdmin& t = row->AdminData;
    const bool active = MemberCells::IsActive(t);
    if (TableColumnUserLines) TableColumnUserLines->SetProperty(index);
    if (TableColumnSelect) TableColumnSelect->SetProperty(index, t);
    if (TableColumnId) TableColumnId->SetProperty(index, MemberCells::RowNumber(rowId), active);
    if (TableColumnName) TableColumnName->SetProperty(index, MemberCells::Name(t), active);
    if (TableColumnGroupCount) TableColumnGroupCount->SetProperty(index, t.NumGroups, active);
    if (TableColumnUserCount) TableColumnUserCount->SetProperty(index, t.NumUsers, active);
    if (TableColumnGroup) TableColumnGroup->SetProperty(index, t.GroupName, active);
    if (TableColumnProgram) TableColumnProgram->SetProperty(index, Programs().Title(t.sCurrentVXp), active);
    if (TableColumnActivity) TableColumnActivity->SetProperty(index, t, active);
    if (TableColumnStatus) TableColumnStatus->SetProperty(index, MemberCells::Status(t), active);
    if (TableColumnDateCreated) TableColumnDateCreated->SetProperty(index, MemberCells::DateCreated(t.RegDate), active);
    // The buttons get a fixed true where the text cells get the member's active state.
    if (TableColumnUserButtons) TableColumnUserButtons->SetProperty(index, t, true);
}

// Lists the same twelve columns that RenderRow fills, so a column added to one belongs in the
// other. An unbound column comes through as null.
std::vector<TableColumn*> TableAdmins::Columns() const
{
    return {
             TableColumnUserLines, TableColumnSelect, TableColumnId, TableColumnName, TableColumnGroupCount,
             TableColumnUserCount, TableColumnGroup, TableColumnProgram, TableColumnActivity, TableColumnStatus,
             TableColumnDateCreated, TableColumnUserButtons};
}

TablePopulateItemAdmins::TablePopulateItemAdmins()
    : disabledColor(TablePalette::ButtonDisabled()), selectedColor(TablePalette::ActiveText())
{}

namespace {
void Show(QWidget* w, bool shown)
{
    if (w) w->setVisible(shown);
}
void SetText(Label* label, const QString& text, const QColor& color)
{
    if (!label) return;
    label->SetText(text);
    label->SetColor(color);
}
// Rows are reused, so the old listener goes before the new one is added; otherwise one click would
// also act on the trainer shown earlier.
void Rebind(Button* button, const QObject* owner, std::function<void()> action, bool shown)
{
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(owner, std::move(action));
    button->setVisible(shown);
}
}

void TablePopulateItemAdmins::PopulateUI(std::shared_ptr<TableItem> tableItem, int displayID)
{
    TablePopulateItem::PopulateUI(tableItem, displayID);
    const auto* row = dynamic_cast<const TableItemAdmin*>(tableItem.get());
    if (!row) return;
    const OrgAdmin t = row->AdminData;
    const bool active = MemberCells::IsActive(t);
    // Groups as (!active || IsInvite), so an invitation is drawn in the disabled colour even if
    // IsActive holds for it.
    const QColor color = !active || t.IsInvite ? disabledColor : selectedColor;
    if (ID) SetText(ID, MemberCells::RowNumber(displayID), color);
    // Set on every fill, in both directions, because a row that showed an invitation may show a
    // full trainer next.
    Show(Toggle, !t.IsInvite);
    Show(SelectOverlay, !t.IsInvite);
    if (Toggle) Toggle->SetInteractable(!t.IsInvite);
    SetText(Name, MemberCells::Name(t), color);
    SetText(Groups, t.IsInvite ? QString() : t.NumGroups, color);
    SetText(Users, t.IsInvite ? QString() : t.NumUsers, color);
    SetText(Group, t.GroupName, color);
    SetText(Program, t.sCurrentVXp, color);
    // The invitation test comes first, so an invitation reads Pending whatever its active state.
    SetText(Status, t.IsInvite ? QStringLiteral("Pending") : active ? QStringLiteral("Active") : QStringLiteral("Inactive"),
            color);
    // Each lambda holds its own copy of the trainer, so a click does not depend on the item that
    // filled the row. PopupEditTrainer is looked up at the click, so it may be assigned after the
    // fill.
    Rebind(ShowEditUserPopup, this, [this, t] {
        if (PopupEditTrainer) PopupEditTrainer(t);
    }, !t.IsInvite);
    Rebind(LoadDashboardButton, this, [this, t] { LoadDashboard(t); }, !t.IsInvite);
    Rebind(ResendInviteEmailButton, this, [this, t] { ResendInviteEmail(t); }, t.IsInvite);
    Rebind(DeleteInviteButton, this, [this, t] { DeleteInvite(t); }, t.IsInvite);
}

void TablePopulateItemAdmins::ShowLoader(bool shown)
{
    if (!Loader) {
        qWarning("Trainer row: no loader to show");
        return;
    }
    Loader->setVisible(shown);
}

void TablePopulateItemAdmins::LoadDashboard(const OrgAdmin& data)
{
    MemberRowActions::OpenDashboard(this, data.Instance, OrgDashboardOrgSectionPage::Trainer, [this](bool busy) {
        Show(Blocker, busy);
        ShowLoader(busy);
    });
}

void TablePopulateItemAdmins::ResendInviteEmail(const OrgAdmin& data)
{
    // The request starts only inside the callback given to Confirm. The callback keeps the id by
    // value, because data is a reference that may be gone by the time it runs.
    MemberRowActions::Confirm(table ? table->PopupConfirm.data() : nullptr, MemberRowActions::InviteCall::Resend, data,
                              QStringLiteral("trainer"), this, [this, id = data.Instance] {
                                  StartTask(MemberRowActions::Run(MemberRowActions::InviteCall::Resend, id,
                                                                  [this](bool on) { ShowLoader(on); }, table));
                              });
}

void TablePopulateItemAdmins::DeleteInvite(const OrgAdmin& data)
{
    // Follows the same path as ResendInviteEmail. The call kind is given twice, to the question
    // and to the request, and the two must agree.
    MemberRowActions::Confirm(table ? table->PopupConfirm.data() : nullptr, MemberRowActions::InviteCall::Delete, data,
                              QStringLiteral("trainer"), this, [this, id = data.Instance] {
                                  StartTask(MemberRowActions::Run(MemberRowActions::InviteCall::Delete, id,
                                                                  [this](bool on) { ShowLoader(on); }, table));
                              });
}
