/*
 * Provides the common steps of the deletions: blocking a bulk button, asking through the shared
 * dialog, and sending. Subclasses override Submit, call Ask for each question and attach their own
 * continue listener afterwards, then pass their hub call to SendDeletion. That coroutine waits for
 * the outcome and only on success touches the selection, the tables and the popup.
 */
#include "admin/actions/DeleteOrgData.h"

#include "admin/actions/SelectionRecords.h"
#include "core/edit/WriteAwait.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Button.h"
#include "ui/hover/HoverStyling.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupManager.h"
#include "ui/toasts/ShowToast.h"
#include "ui/tooltips/TooltipHoverItem.h"

#include <QDebug>

#include <algorithm>

void DeleteOrgData::Start()
{
    // A bulk placement sits on its button; the popups' placement is called by the popups.
    if (!Table) return;
    if (auto* button = qobject_cast<Button*>(Host())) button->onClick.AddListener(this, [this] { Submit(); });
    // Selection changes matter only to a placement that follows the blocking rule; others just get
    // the click, which reaches the subclass through the virtual Submit.
    if (!isFromMenu) return;
    Table->OnItemSelectedChange.AddListener(this, [this](const Table::ItemPtr& item) { TableItemsSelectedChanged(item); });
    ToggleButton();
}

void DeleteOrgData::TableItemsSelectedChanged(const Table::ItemPtr&) { ToggleButton(); }

bool DeleteOrgData::IsBlocked(const std::vector<Table::ItemPtr>& items, bool areAllSelected)
{
    // Select-all blocks without looking at the rows, as the items passed in need not show whether
    // an active member is covered.
    if (areAllSelected) return true;
    return std::any_of(items.begin(), items.end(), [](const Table::ItemPtr& item) {
        const OrgUser* member = SelectionRecords::MemberOf(item);
        return member && SelectionRecords::IsActive(*member);
    });
}

void DeleteOrgData::ToggleButton()
{
    if (!isFromMenu || !Table) return;
    bool allSelected = false;
    QString filters;
    const std::vector<Table::ItemPtr>& items = Table->GetSelectedItems(allSelected, filters);
    const bool blocked = IsBlocked(items, allSelected);
    // Nothing selected does not block, but there is nothing to delete either: the button
    // stays off then, without the tooltip.
    const bool usable = !blocked && Table->CountSelectedItems() > 0;
    if (auto* button = qobject_cast<Button*>(Host())) button->SetInteractable(usable);
    if (auto* hover = Engine::GetComponent<HoverStyling>(Host())) hover->SetIsDisabled(!usable);
    if (Tooltip) {
        // The tooltip reacts only when the rule blocks; with an empty selection the button is off
        // but no reason is shown.
        Tooltip->IsHoverable = blocked;
        Tooltip->Text = allSelected ? BlockedAllText : BlockedActiveText;
    }
}

void DeleteOrgData::DeleteItems()
{
    if (PopupConfirm) PopupConfirm->OnContinue.RemoveAllListeners();
}

void DeleteOrgData::RefetchTables()
{
    for (::Table* table : {TableUsers.data(), TableGroups.data(), TableAdmins.data()})
        if (table) table->FetchItems();
}

void DeleteOrgData::Ask(const QString& text, const QString& submit, bool hideCancel, PopupManager* popup)
{
    if (!PopupConfirm) return;
    PopupConfirm->ShowPopup(text, WarningColor::Red, submit, hideCancel, popup != nullptr, nullptr, true);
    // Clears the answers of the previous step, so callers must add their listener after Ask, never
    // before. A caller that adds none gets a purely informative dialog.
    PopupConfirm->OnContinue.RemoveAllListeners();
}

Task DeleteOrgData::SendDeletion(Selection selection, Write write, QString logText, Finish finish)
{
    if (!DataEditManager::Instance()) co_return;
    using Outcome = DataEditManager::WriteOutcome;
    const std::optional<std::tuple<Outcome, QString>> done =
        co_await AwaitWrite<Outcome, QString>([&](auto callback) { return write(selection, callback); });
    // No result is treated as a failed request, so in the Refused branch below the result is known
    // to exist and its message can be read.
    const Outcome outcome = done ? std::get<0>(*done) : Outcome::RequestFailed;
    if (outcome != Outcome::Success) {
        qWarning().noquote() << logText;
        if (outcome == Outcome::Refused) SelectionRecords::ShowError(std::get<1>(*done));
        co_return;
    }
    // Finish holds QPointers, so a table or popup destroyed during the wait reads as null here and
    // is skipped.
    if (finish.unselect) finish.unselect->UnselectAllItems();
    RefetchTables();
    Toasts::Show(NotificationType::SUCCESS, finish.toast, 8);
    if (finish.popup) finish.popup->HidePopup(true);
}
