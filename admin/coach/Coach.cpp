/*
 * Runs the coach's referral page: it picks the plain or the partner form for the user, answers
 * their buttons and sends the address and e-mail requests. The first OnEnable reports the page to
 * the tours, calls SetupReferralLink and fills the users' table. Requests run as coroutines in
 * CoachCalls, which hold the page by QPointer and come back to it only if it still exists. The
 * partner form moves between three steps, and a new address is taken over only after the service
 * accepts it.
 */
#include "admin/coach/Coach.h"

#include "admin/AdminStore.h"
#include "admin/coach/CoachStore.h"
#include "admin/coach/TableCoachUsers.h"
#include "core/edit/DataEditManager.h"
#include "core/net/APIUtils.h"
#include "core/net/ApiHooks.h"
#include "core/shims/ClipboardHelper.h"
#include "core/tours/TourTriggers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "ui/ValidationUtils.h"

#include <QRegularExpression>

namespace {
const QString kGenericError = QStringLiteral("Oops, something went wrong. Please try again later.");

void SetShown(QWidget* w, bool on)
{
    if (w) w->setVisible(on);
}

// A null pointer or another kind of widget fails both casts and is ignored, which lets callers
// pass pointers whose widget is gone.
void SetUsable(QWidget* w, bool on)
{
    if (auto* button = qobject_cast<Button*>(w)) button->SetInteractable(on);
    else if (auto* field = qobject_cast<InputField*>(w)) field->SetInteractable(on);
}

// With a store installed the task is handed to it rather than to the page; otherwise the page
// itself runs it.
void RunOnStore(Behaviour* owner, Task task)
{
    if (AdminStorePort::IsInstalled()) AdminStorePort::Get().RunTask(std::move(task));
    else owner->StartTask(std::move(task));
}
}

// A friend of Coach, so that it can reach the private EndAddressUpdate. The arguments are taken by
// value because a coroutine keeps its own copies across co_await, while references could outlive
// what they refer to.
struct CoachCalls {
    static Task UpdateAddress(QPointer<Coach> coach, QString address)
    {
        co_await EndWith(coach.data());
        const ApiResult<GenericResponse> reply = co_await APIUtils::Post<GenericResponse>(
            QStringLiteral("Coach/UpdateBxBusinessAddress&address=") + DataEditManager::EscapeQueryValue(address),
            CallOptions().Json(QStringLiteral("{}")));
        // The page may have been destroyed while the call was under way; nothing of it can be
        // touched then.
        if (!coach) co_return;
        const bool accepted = reply && reply.Value().IsSuccess();
        // A failed call had the runner's toast; a refusal gets this one.
        if (reply && !accepted) ApiHooks::ShowToast(ToastLevel::ERROR, kGenericError, 8);
        coach->EndAddressUpdate(accepted, address);
    }

    static Task SendEmail(QPointer<Coach> coach, QString email)
    {
        co_await EndWith(coach.data());
        const ApiResult<GenericIntResponse> reply = co_await APIUtils::Post<GenericIntResponse>(
            QStringLiteral("Coach/SendReferralEmail&email=") + DataEditManager::EscapeQueryValue(email),
            CallOptions().Json(QStringLiteral("{}")));
        if (!coach) co_return;
        // Both controls come back before the reply is looked at, so a failed call also leaves the
        // form usable.
        SetUsable(coach->view._referralEmail, true);
        SetUsable(coach->view._referralEmailSend, true);
        if (!reply) co_return;  // the runner's toast
        if (reply.Value().IsSuccess()) ApiHooks::ShowToast(ToastLevel::SUCCESS, QStringLiteral("An email has been sent."), 8);
        else ApiHooks::ShowToast(ToastLevel::ERROR, kGenericError, 8);
    }
};

bool Coach::IsPartnerOrganisation(const QString& orgId)
{
    return orgId.toLower().startsWith(QLatin1String("bexalo"));
}

bool Coach::IsValidBusinessAddress(const QString& address)
{
    // One letter or digit, then optionally up to 48 inner characters and a closing letter or
    // digit: 1 + 48 + 1 gives the limit of 50. "a" matches without the optional part, "my-site"
    // matches, and "site-" fails on its last character. The text is not trimmed, so a leading
    // space fails too.
    static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,48}[A-Za-z0-9])?$"));
    return host.match(address).hasMatch();
}

// The address becomes the first label of the host, in front of the domain, and is inserted
// unescaped; it is IsValidBusinessAddress that keeps dots and slashes out of newly typed ones.
QString Coach::PartnerLink(const QString& address, const QString& domain)
{
    return QStringLiteral("https://") + address + QLatin1Char('.') + domain + QStringLiteral("/en/pvd-41/");
}

void Coach::OnEnable()
{
    // Enabling the page again must not report another page load or repeat the set-up.
    if (_activated) return;
    _activated = true;
    EventSequence tour(SequenceTrigger::LoadPage);
    tour.With("name", "coach");
    TourTriggersPort::Get().TriggerEvent(std::move(tour));
    SetupReferralLink();
    if (view._tableCoachUsers) view._tableCoachUsers->Init();
}

void Coach::SetupNetwork()
{
    if (view._tableCoachUsers) view._tableCoachUsers->Init();
}

void Coach::SetupReferralLink()
{
    // This method is public and may run again to refresh the link; binding the buttons a second
    // time would make each click act twice.
    if (!_bound) {
        _bound = true;
        if (view._referralCopy) view._referralCopy->onClick.AddListener(this, [this] { CopyReferralLink(); });
        if (view._referralEmailSend) view._referralEmailSend->onClick.AddListener(this, [this] { SendReferralEmail(); });
        if (view._papSignOn) view._papSignOn->onClick.AddListener(this, [this] { PAPSignOn(); });
        if (view._bxfSubmit) view._bxfSubmit->onClick.AddListener(this, [this] { SubmitBexaloBusinessAddress(); });
        if (view._bxfBack) view._bxfBack->onClick.AddListener(this, [this] { SetBexaloReferralState(1); });
        if (view._bxfChange) view._bxfChange->onClick.AddListener(this, [this] { SetBexaloReferralState(2); });
        if (view._bxfCopyLink) view._bxfCopyLink->onClick.AddListener(this, [this] { CopyReferralLink(); });
    }
    const std::optional<UserInfo> user = CoachStorePort::Get().User();
    _partner = user && IsPartnerOrganisation(user->sOrgId);
    SetShown(view._formRegular, !_partner);
    SetShown(view._formBexalo, _partner);
    if (view._regularLink) view._regularLink->SetText(RichText::Literal(user ? user->CoachReferralLink : QString()));
    if (!_partner) return;
    // _partner is true only when there is a user, so the record can be read from here on. A saved
    // address opens the form at step 1 with its link, a blank one at step 0.
    const QString saved = user->BexaloBusinessSiteAddress;
    if (!saved.trimmed().isEmpty()) SetBexaloRefLink(saved);
    SetBexaloReferralState(saved.trimmed().isEmpty() ? 0 : 1);
}

void Coach::SetBexaloRefLink(const QString& businessAddress)
{
    bexaloBusinessAddress = businessAddress;
    if (view._bxfLink)
        view._bxfLink->SetText(RichText::Literal(PartnerLink(businessAddress, CoachStorePort::Get().PartnerReferralDomain())));
}

// Step 0 asks for the first address, step 1 shows the link with its change and copy buttons, and
// step 2 asks for a new address. Steps 0 and 2 differ only in the back button, which returns to
// the existing link and so has no use at step 0.
void Coach::SetBexaloReferralState(int step)
{
    _step = step;
    SetShown(view._bxfBack, step == 2);
    SetShown(view._bxfLinkField, step != 1);
    SetShown(view._bxfSubmit, step != 1);
    SetShown(view._bxfLink, step == 1);
    SetShown(view._bxfChange, step == 1);
    SetShown(view._bxfCopyLink, step == 1);
}

void Coach::SubmitBexaloBusinessAddress()
{
    // One update at a time: the flag is cleared in EndAddressUpdate, whether the address was
    // accepted or not.
    if (_updating) return;
    const QString address = view._bxfBusinessAddress ? view._bxfBusinessAddress->Text() : QString();
    if (!IsValidBusinessAddress(address)) {
        ApiHooks::ShowToast(ToastLevel::ERROR, QStringLiteral("Please enter a valid Business Site Address."), 8);
        return;
    }
    // The link is shown and kept only once the service has the address.
    _updating = true;
    SetUsable(view._bxfSubmit, false);
    SetUsable(view._bxfBusinessAddress, false);
    RunOnStore(this, CoachCalls::UpdateAddress(this, address));
}

// Called for each outcome while the page exists, so the controls are released before the result is
// judged. An accepted address is then shown as a link and handed to the store, from whose user
// record SetupReferralLink reads it.
void Coach::EndAddressUpdate(bool accepted, const QString& address)
{
    _updating = false;
    SetUsable(view._bxfSubmit, true);
    SetUsable(view._bxfBusinessAddress, true);
    if (!accepted) return;  // the previous link stays, the form stays open to try again
    SetBexaloRefLink(address);
    SetBexaloReferralState(1);
    CoachStorePort::Get().KeepBusinessSiteAddress(address);
}

void Coach::CopyReferralLink()
{
    const std::optional<UserInfo> user = CoachStorePort::Get().User();
    // The link is built again from its parts instead of being read from the label, whose text has
    // been through RichText::Literal.
    ClipboardHelper::CopyToClipboard(_partner ? PartnerLink(bexaloBusinessAddress, CoachStorePort::Get().PartnerReferralDomain())
                                              : (user ? user->CoachReferralLink : QString()));
    ApiHooks::ShowToast(ToastLevel::SUCCESS, QStringLiteral("Your referral link has been copied to the clipboard"), 8);
}

void Coach::SendReferralEmail()
{
    // Disabled before the check, so a second click cannot send the e-mail twice. From here each
    // way out has to enable both again: the branch below for an invalid address, SendEmail once
    // the reply is in.
    SetUsable(view._referralEmail, false);
    SetUsable(view._referralEmailSend, false);
    const QString email = view._referralEmail ? view._referralEmail->Text().trimmed() : QString();
    if (!ValidationUtils::ValidateEmail(email)) {
        SetUsable(view._referralEmail, true);
        SetUsable(view._referralEmailSend, true);
        ApiHooks::ShowToast(ToastLevel::ERROR, QStringLiteral("Please enter a valid email."), 8);
        return;
    }
    RunOnStore(this, CoachCalls::SendEmail(this, email));
}

void Coach::PAPSignOn()
{
    SetUsable(view._papSignOn, false);
    // The callback holds the button weakly and does not use the page, so it does nothing if the
    // button has gone by the time it is called.
    QPointer<Button> button = view._papSignOn;
    CoachStorePort::Get().PAPSignOn([button] { SetUsable(button, true); });
}
