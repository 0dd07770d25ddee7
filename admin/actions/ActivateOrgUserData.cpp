/*
 * Turns one button of a member or trainer table into a switch between activating and deactivating
 * the current selection. Selection changes recompute the mode and, when it flips, rewrite the
 * captions. A click freezes selection and mode and opens the confirmation, whose continue event
 * leads through ActivateItem or DeactivateItem to Send, where both directions share one hub call.
 * isActivateMode joins the two halves: UpdateActiveText writes it and Submit reads it. Start has
 * to run first, as it connects the events and finds the caption component.
 */
#include "admin/actions/ActivateOrgUserData.h"

#include "admin/actions/SelectionRecords.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/tables/TableActionButton.h"
#include "core/tables/TableAdmins.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Button.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/toasts/ShowToast.h"

#include <algorithm>

void ActivateOrgUserData::Start()
{
    // The table's type alone picks trainer or user wording in both dialog and toast; a null table
    // counts as a users table.
    _isAdminTable = qobject_cast<TableAdmins*>(Table.data()) != nullptr;
    if (Table)
        Table->OnItemSelectedChange.AddListener(this, [this](const Table::ItemPtr& item) { TableItemsSelectedChanged(item); });
    tableActionButton = Engine::GetComponent<TableActionButton>(Host());
    if (auto* button = qobject_cast<Button*>(Host())) button->onClick.AddListener(this, [this] { Submit(); });
    // Written once regardless of the mode, because UpdateActiveText returns early when the mode is
    // unchanged: if the selection already calls for activation, only this call sets the captions.
    SetCaptions(isActivateMode);
    UpdateActiveText();
}

void ActivateOrgUserData::TableItemsSelectedChanged(const Table::ItemPtr&) { UpdateActiveText(); }

// One inactive row is enough, so a selection of four active members and one inactive offers
// activation. An empty selection yields deactivation, and rows without a member record are
// ignored.
bool ActivateOrgUserData::ActivationMode(const std::vector<Table::ItemPtr>& items, bool areAllSelected)
{
    if (areAllSelected) return true;
    return std::any_of(items.begin(), items.end(), [](const Table::ItemPtr& item) {
        const OrgUser* member = SelectionRecords::MemberOf(item);
        return member && member->CurStatus == QLatin1String("1");
    });
}

void ActivateOrgUserData::UpdateActiveText()
{
    if (!Table) return;
    bool allSelected = false;
    QString filters;
    // The flag is only known once the items are read.
    const std::vector<Table::ItemPtr>& items = Table->GetSelectedItems(allSelected, filters);
    const bool activate = ActivationMode(items, allSelected);
    if (activate == isActivateMode) return;
    isActivateMode = activate;
    SetCaptions(activate);
}

void ActivateOrgUserData::SetCaptions(bool activate)
{
    // Without the caption component the mode is still tracked, since UpdateActiveText stores it
    // before calling here; Submit keeps working.
    if (!tableActionButton) return;
    tableActionButton->TextSingular = activate ? TextSingularActivate : TextSingularDeactivate;
    tableActionButton->TextPlural = activate ? TextPluralActivate : TextPluralDeactivate;
    tableActionButton->ChangeTextPlural = true;
    tableActionButton->RenderText();
}

QString ActivateOrgUserData::ConfirmText(bool trainers, bool activate, bool plural)
{
    if (trainers) {
        if (activate)
            return plural ? QStringLiteral("Please note that these trainers will be activated and added to your billing.")
                          : QStringLiteral("Please note that this trainer will be activated and added to your billing.");
        return plural ? QStringLiteral("Please note that these trainers will be immediately cut off and will not be able "
                                       "to train or manage users. You will not be charged for these trainers in your next "
                                       "billing.")
                      : QStringLiteral("Please note that this trainer will be immediately cut off and will not be able "
                                       "to train or manage users. You will not be charged for this trainer in your next "
                                       "billing.");
    }
    if (activate)
        return plural ? QStringLiteral("Please note that these users will be activated and added to your billing.")
                      : QStringLiteral("Please note that this user will be activated and added to your billing.");
    return plural ? QStringLiteral("Please note that these users will be immediately cut off and will not be able to "
                                   "train. You will not be charged for the next billing.")
                  : QStringLiteral("Please note that this user will be immediately cut off and will not be able to "
                                   "train. You will not be charged for the next billing.");
}

QString ActivateOrgUserData::DoneText(bool trainers, bool activate, bool plural)
{
    const QString who = trainers ? (plural ? QStringLiteral("Trainers") : QStringLiteral("Trainer"))
                                 : (plural ? QStringLiteral("Users") : QStringLiteral("User"));
    // For example, users, activate and plural give "Users have been activated successfully."
    return who + (plural ? QStringLiteral(" have been ") : QStringLiteral(" has been ")) +
           (activate ? QStringLiteral("activated") : QStringLiteral("deactivated")) + QStringLiteral(" successfully.");
}

void ActivateOrgUserData::Submit()
{
    if (!Table || !PopupConfirm) return;
    bool allSelected = false;
    QString filters;
    const QStringList ids = Table->GetSelectedIDs(allSelected, filters);
    // Select-all is worded in the plural however many ids come with it, even none.
    const bool plural = allSelected || ids.size() > 1;
    // The mode is copied along with the ids, so a selection change while the dialog is open cannot
    // turn a confirmed activation into a deactivation.
    const bool activate = isActivateMode;
    PopupConfirm->ShowPopup(ConfirmText(_isAdminTable, activate, plural), WarningColor::Yellow, QStringLiteral("AGREE"),
                            false, false, nullptr, true);
    // A dialog that was dismissed earlier may have left its listener behind; without this removal
    // one AGREE would also send that older selection.
    PopupConfirm->OnContinue.RemoveAllListeners();
    PopupConfirm->OnContinue.AddListener(this, [this, ids, allSelected, filters, activate] {
        if (activate) ActivateItem(ids, allSelected, filters);
        else DeactivateItem(ids, allSelected, filters);
    });
}

void ActivateOrgUserData::ActivateItem(const QStringList& items, bool areAllSelected, const QString& allSelectedFilters)
{
    if (PopupConfirm) PopupConfirm->OnContinue.RemoveAllListeners();
    StartTask(Send(items, areAllSelected, allSelectedFilters, true));
}

void ActivateOrgUserData::DeactivateItem(const QStringList& items, bool areAllSelected, const QString& allSelectedFilters)
{
    if (PopupConfirm) PopupConfirm->OnContinue.RemoveAllListeners();
    StartTask(Send(items, areAllSelected, allSelectedFilters, false));
}

// Takes its arguments by value because the coroutine outlives the call that started it; references
// would dangle after the first suspension.
Task ActivateOrgUserData::Send(QStringList items, bool areAllSelected, QString allSelectedFilters, bool activate)
{
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) co_return;
    const Selection selection{items, areAllSelected, allSelectedFilters};
    // Same rule as in Submit, so the toast agrees in number with the dialog the user confirmed.
    const bool plural = areAllSelected || items.size() > 1;
    const std::optional<std::tuple<bool, QString>> done = co_await AwaitWrite<bool, QString>(
        [&](auto callback) { return hub->ActivateUsers(selection, activate, callback); });
    // An empty result means the request brought no answer and leaves the error text empty;
    // otherwise the flag tells success and the string carries the message. The emptiness test must
    // come first, as the flag cannot be read without a result.
    if (!done || !std::get<0>(*done)) {
        // After a failed request the runner has shown its toast; this one follows it.
        SelectionRecords::ShowError(done ? std::get<1>(*done) : QString());
        co_return;
    }
    Toasts::Show(NotificationType::SUCCESS, DoneText(_isAdminTable, activate, plural), 8);
    // The table is checked again because it may have been destroyed during the wait, which clears
    // the QPointer.
    if (Table) Table->FetchItems();
}
