/*
 * Collects addresses from one field per free place and sends them as a single request. ShowPopup
 * builds the fields and keeps them in _subAccountFields, which Submit reads back and checks before
 * Send awaits the answer. The postpone route goes through CancelFlow, which can ask first, while a
 * successful send closes directly; both end in HidePopup. The cache update and the seen report go
 * through the account store, so neither depends on this popup staying alive.
 */
#include "admin/account/PopupSubAccounts.h"

#include "admin/account/AccountStore.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "engine/core/EngineObject.h"
#include "ui/cursor/PointerCursor.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/toasts/ShowToast.h"
#include "ui/ValidationUtils.h"

namespace {
void Toast(NotificationType type, const QString& text) { Toasts::Show(type, text, 8); }

// How the invitations ended: sent, or refused (perhaps naming the addresses in use).
struct SendAnswer {
    bool sent = false;
    std::optional<QStringList> inUse;
};

// The cached invitations take the sent addresses as soon as the service accepts them, whether
// or not the popup is still there to hear of it.
Task StartInvite(DataEditManager& hub, const QStringList& emails, const std::function<void(SendAnswer)>& done)
{
    return hub.InviteSubAccounts(
        emails,
        [emails, done](bool) {
            // The outer callback holds its own copy of emails, since the reference given to
            // StartInvite may be gone when the answer arrives. The inner one can borrow that copy
            // because the DataManager store runs the change before ChangeProfile returns.
            AccountStorePort::Get().ChangeProfile([&emails](UserInfo& me) {
                // A profile without family data gets an empty record first, so the writes below
                // have somewhere to go.
                if (!me.SubAccountInfo) me.SubAccountInfo = SubAccountInfo();
                for (const QString& email : emails) me.SubAccountInfo->Pending.push_back(SubAccountData{email});
                // Each address sent uses up one place: with 3 unassigned and 2 addresses sent, 1
                // is left.
                me.SubAccountInfo->UnassignedAccounts -= int(emails.size());
            });
            done(SendAnswer{true, std::nullopt});
        },
        [done](std::optional<QStringList> inUse) { done(SendAnswer{false, std::move(inUse)}); });
}
}

PopupSubAccounts::PopupSubAccounts(PopupSubAccountsView built) : PopupManager(built.frame), view(std::move(built)) {}

QString PopupSubAccounts::Description(int unassignedAccounts)
{
    // Just the count 1 takes the singular; 0 reads "0 other users".
    const QString places =
        unassignedAccounts == 1 ? QStringLiteral("1 other user") : QString::number(unassignedAccounts) + " other users";
    return QStringLiteral("With the Family Pack you can invite ") + places + QStringLiteral(" to train.");
}

// The base's first activation would give the controls hover handlers; the fields get theirs
// as each showing builds them.
void PopupSubAccounts::Start()
{
    // Goes through CancelFlow, not HidePopup, so that postponing can ask for confirmation.
    view._buttonLater->onClick.AddListener(this, [this] { CancelFlow(true); });
    _tabNavigation = Engine::GetComponent<TabNavigation>(view.frame.root);
}

void PopupSubAccounts::ShowPopup(int unassignedAccounts, bool isFirstSetup)
{
    view._title->SetText(isFirstSetup ? FirstSetupTitle : ReminderTitle);
    view._description->SetText(Description(unassignedAccounts));
    // The entries point at the previous showing's widgets, so they go before the rows are filled
    // again.
    _subAccountFields.clear();
    // A negative count is treated as 0 and gives no rows.
    view._subAccountFieldsContainer.FillCount(std::max(0, unassignedAccounts), [this](SubAccountField& field, int i) {
        field.Init(i);
        field.EmailInput->SetText(QString());
        _subAccountFields.push_back(field);
    });
    // Tried again here if the pointer is still empty, so the tab order below does not depend on
    // Start having found it.
    if (!_tabNavigation) _tabNavigation = Engine::GetComponent<TabNavigation>(view.frame.root);
    if (_tabNavigation) {
        // Rebuilt for each showing because the fields change. Tab goes through the fields from top
        // to bottom and then to the submit button.
        _tabNavigation->selectables.clear();
        for (const SubAccountField& field : _subAccountFields) _tabNavigation->selectables.emplace_back(field.EmailInput);
        if (SubmitButton) _tabNavigation->selectables.emplace_back(SubmitButton.data());
    }
    for (const SubAccountField& field : _subAccountFields)
        if (PointerCursor* cursors = PointerCursor::Instance()) cursors->AssignHoverEventsToChildren(field.root);
    // The base opens the popup last, once the texts, fields, tab order and hover handlers are in
    // place.
    PopupManager::ShowPopup();
}

void PopupSubAccounts::Submit()
{
    QStringList emails;
    for (const SubAccountField& field : _subAccountFields) {
        const QString email = field.EmailInput->Text().trimmed();
        // Blank rows are skipped, so the user need not fill every place; a row of spaces counts as
        // blank after the trim.
        if (email.isEmpty()) continue;
        // One bad address stops the whole submit before anything is sent, even if earlier rows
        // were good.
        if (!ValidationUtils::ValidateEmail(email)) {
            Toast(NotificationType::ERROR, QStringLiteral("One or more emails are invalid"));
            // Each early exit must call PostSubmit, as Send does on the normal route, to end the
            // submit that is under way.
            return PostSubmit();
        }
        emails << email;
    }
    if (emails.isEmpty()) {
        Toast(NotificationType::ERROR, QStringLiteral("Please enter one or more emails"));
        return PostSubmit();
    }
    StartTask(Send(emails));
}

// Awaited, so the buttons come back on every outcome, a request without a reply too (the
// runner has shown its toast then).
Task PopupSubAccounts::Send(QStringList emails)
{
    DataEditManager* hub = DataEditManager::Instance();
    // Stays empty when there is no DataEditManager or when the write ends without calling done; a
    // refusal is a filled answer with sent false.
    std::optional<SendAnswer> answer;
    if (hub) answer = co_await AwaitWrite<SendAnswer>([&](auto done) { return StartInvite(*hub, emails, done); });
    PostSubmit();
    if (!answer) co_return;
    if (answer->sent) {
        Toast(NotificationType::SUCCESS, QStringLiteral("The invitation(s) have been sent."));
        // Calls HidePopup directly, since CancelFlow would ask whether to send later what has just
        // been sent.
        HidePopup(true);
        co_return;
    }
    Toast(NotificationType::ERROR, answer->inUse ? QStringLiteral("The following email(s) are already in use: ") +
                                                       answer->inUse->join(QStringLiteral(", "))
                                                 : QStringLiteral("Oops, something went wrong. Please try again later."));
}

void PopupSubAccounts::CancelFlow(bool isResetFields)
{
    // Without a confirmation popup the base cancels with no question asked.
    if (!_popupConfirm) return PopupManager::CancelFlow(isResetFields);
    _popupConfirm->ShowPopup(QStringLiteral("Are you sure you want to send the invitations later?"),
                             WarningColor::Hidden, QStringLiteral("YES"), false, true);
    // Listeners from an earlier question are removed first. Otherwise asking, declining and asking
    // again would leave two, and one YES would run HidePopup twice.
    _popupConfirm->OnContinue.RemoveAllListeners();
    _popupConfirm->OnContinue.AddListener(this, [this] { HidePopup(true); });
}

bool PopupSubAccounts::HidePopup(bool isResetFields)
{
    // When the base reports that it did not close, the reminder is not marked as seen.
    if (!PopupManager::HidePopup(isResetFields)) return false;
    if (DataEditManager* hub = DataEditManager::Instance()) AccountStorePort::Get().RunTask(hub->SetSubAccountReminderAsSeen());
    return true;
}
