/*
 * Runs one family place as a small state machine: Available, Pending or Active. RefreshData is the
 * single point where the state changes, setting the address, the button actions and the look
 * together. Clicks start a coroutine that marks the row busy, shows the loader, awaits the service
 * and then releases both before acting on the answer. A successful invitation or cancellation
 * leads back into RefreshData, while a resend or a refusal leaves the state as it was.
 */
#include "admin/account/SubAccount.h"

#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "ui/theme/AccountTheme.h"
#include "ui/theme/UiIcons.h"
#include "ui/toasts/ShowToast.h"
#include "ui/ValidationUtils.h"

namespace {
void Toast(NotificationType type, const QString& text) { Toasts::Show(type, text, 8); }
const QString kOops = QStringLiteral("Oops, something went wrong. Please try again later.");
const QString kSent = QStringLiteral("The invitation has been sent.");

// What an invitation came to: sent (perhaps relinking an account) or refused (perhaps naming
// the addresses in use).
struct InviteAnswer {
    bool sent = false;
    bool relinked = false;
    std::optional<QStringList> inUse;
};

// Folds the service's two callbacks into one InviteAnswer, so that Invite can await a single
// result.
Task StartInvite(DataEditManager& hub, const QString& email, const std::function<void(InviteAnswer)>& done)
{
    return hub.InviteSubAccount(
        email, [done](bool relinked) { done(InviteAnswer{true, relinked, std::nullopt}); },
        [done](std::optional<QStringList> inUse) { done(InviteAnswer{false, false, std::move(inUse)}); });
}
}

SubAccount::SubAccount(SubAccountView built)
    : view(std::move(built)),
      _statusColorActive(AccountTheme::FamilyActive()),
      _statusColorPending(AccountTheme::FamilyPending()),
      _statusColorAvailable(AccountTheme::FamilyAvailable())
{}

void SubAccount::Init(int index, SubAccountStatus status, const std::optional<SubAccountData>& subAccount,
                      QWidget* loader, QWidget* blocker)
{
    // The number is shown as given, with nothing added, so the caller decides where counting
    // starts.
    view._label->SetText(QStringLiteral("User ") + QString::number(index));
    // Both widgets come from the caller and either may be null; ToggleLoader tests each before
    // use.
    _loader = loader;
    _blocker = blocker;
    RefreshData(status, subAccount);
}

void SubAccount::RefreshData(SubAccountStatus status, const std::optional<SubAccountData>& subAccount)
{
    _status = status;
    view._email->SetText(subAccount ? subAccount->Email : QString());
    // Old actions must go first, because the buttons are reused across states. Without this, a row
    // going from Pending to Available would have a first button that both cancels and invites.
    view._buttonOne->onClick.RemoveAllListeners();
    view._buttonTwo->onClick.RemoveAllListeners();
    switch (status) {
    case SubAccountStatus::Pending:
        view._buttonOne->onClick.AddListener(this, [this] { CancelInvitation(); });
        view._buttonTwo->onClick.AddListener(this, [this] { ResendInvitation(); });
        break;
    // The first button invites here but cancels under Pending; SetStatusStyle changes its caption
    // to match.
    case SubAccountStatus::Available: view._buttonOne->onClick.AddListener(this, [this] { InviteUser(); }); break;
    case SubAccountStatus::Active: break;
    }
    SetStatusStyle(status);
}

void SubAccount::SetStatusStyle(SubAccountStatus status)
{
    QString sprite, text;
    QColor color;
    switch (status) {
    case SubAccountStatus::Active:
        sprite = _statusSpriteActive, color = _statusColorActive, text = QStringLiteral("Active");
        break;
    case SubAccountStatus::Pending:
        sprite = _statusSpritePending, color = _statusColorPending, text = QStringLiteral("Pending");
        break;
    case SubAccountStatus::Available:
        sprite = _statusSpriteAvailable, color = _statusColorAvailable, text = QStringLiteral("Available");
        break;
    }
    // The address can be edited just while the place is free. In the Pending state the field
    // therefore still holds the invited address, which Resend and Cancel read from it.
    view._email->SetReadOnly(status != SubAccountStatus::Available);
    // Pending shows both buttons, Available shows the first one and Active shows neither.
    view._buttonOne->setVisible(status != SubAccountStatus::Active);
    view._buttonTwo->setVisible(status == SubAccountStatus::Pending);
    view._buttonOne->SetText(status == SubAccountStatus::Pending ? QStringLiteral("Cancel Invitation")
                                                                 : QStringLiteral("Send Invitation"));
    view._buttonTwo->SetText(QStringLiteral("Resend Invitation"));
    // The icon is drawn in the same colour as the status text, so the two change together.
    view._statusImage->SetSprite(UiIcons::Pixmap(sprite, AccountTheme::StatusIcon, color));
    view._statusText->SetText(text);
    view._statusText->SetColor(color);
}

void SubAccount::ToggleLoader(bool isLoading)
{
    if (_loader) _loader->setVisible(isLoading);
    if (_blocker) _blocker->setVisible(isLoading);
}

void SubAccount::InviteUser()
{
    const QString email = view._email->Text();
    // Checked before the request starts, so a bad address shows its toast without the loader
    // appearing.
    if (!ValidationUtils::ValidateEmail(email)) {
        Toast(NotificationType::ERROR, QStringLiteral("Please enter a valid email"));
        return;
    }
    // One request at a time for this row: a click during a running invite, resend or cancel is
    // ignored.
    if (_busy) return;
    StartTask(Invite(email));
}

void SubAccount::ResendInvitation()
{
    if (!_busy) StartTask(Resend(view._email->Text()));
}

void SubAccount::CancelInvitation()
{
    if (!_busy) StartTask(Cancel(view._email->Text()));
}

// Every call is awaited and releases the loader on any outcome, a request without a reply too
// (the runner has shown its toast then).
Task SubAccount::Invite(QString email)
{
    // Set before the first wait, so later clicks find the row busy. The address is a by-value
    // parameter and so stays valid in the coroutine across the wait.
    _busy = true;
    ToggleLoader(true);
    DataEditManager* hub = DataEditManager::Instance();
    std::optional<InviteAnswer> answer;
    if (hub)
        answer = co_await AwaitWrite<InviteAnswer>([&](auto done) { return StartInvite(*hub, email, done); });
    // Released before the answer is examined, so none of the exits below can leave the row
    // blocked.
    ToggleLoader(false);
    _busy = false;
    if (!answer) co_return;
    if (answer->sent) {
        Toast(NotificationType::SUCCESS, answer->relinked ? QStringLiteral("The account has been reactivated.") : kSent);
        // A relinked account is Active at once, with no buttons; a new invitation becomes Pending
        // and can be resent or cancelled. The address is passed again because RefreshData rewrites
        // the field.
        RefreshData(answer->relinked ? SubAccountStatus::Active : SubAccountStatus::Pending, SubAccountData{email});
    } else {
        Toast(NotificationType::ERROR, answer->inUse ? QStringLiteral("The email is already in use.") : kOops);
    }
}

Task SubAccount::Resend(QString email)
{
    _busy = true;
    ToggleLoader(true);
    DataEditManager* hub = DataEditManager::Instance();
    // Three outcomes: true for sent, false for refused, and empty when no result came, which ends
    // without a toast here.
    std::optional<bool> sent;
    if (hub) sent = co_await AwaitWrite<bool>([&](auto done) { return hub->ResendSubAccountInvitation(email, done); });
    ToggleLoader(false);
    _busy = false;
    if (!sent) co_return;
    // The place was Pending and stays so, hence no RefreshData after a resend.
    if (*sent) Toast(NotificationType::SUCCESS, kSent);
    else Toast(NotificationType::ERROR, kOops);
}

Task SubAccount::Cancel(QString email)
{
    _busy = true;
    ToggleLoader(true);
    DataEditManager* hub = DataEditManager::Instance();
    // Empty means no result, which is different from false, a refusal that gets its own toast
    // below.
    std::optional<bool> cancelled;
    if (hub)
        cancelled = co_await AwaitWrite<bool>([&](auto done) { return hub->DeleteSubAccountInvitation(email, done); });
    ToggleLoader(false);
    _busy = false;
    if (!cancelled) co_return;
    if (*cancelled) {
        Toast(NotificationType::SUCCESS, QStringLiteral("The invitation has cancelled."));
        // With no account given, the field is emptied and becomes editable, and the first button
        // invites again. After a refusal this is skipped and the invitation stays Pending.
        RefreshData(SubAccountStatus::Available, std::nullopt);
    } else {
        Toast(NotificationType::ERROR, kOops);
    }
}
