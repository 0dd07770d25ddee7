/*
 * Shows the terms, lets the user accept them once their text has loaded, and leaves the dashboard
 * when they are declined. ShowPopup starts LoadTerms, which enables the submit button only on
 * success. Submit goes through one completion callback whether or not there is an edit manager,
 * and CancelFlow picks between logging out and returning the administrator.
 */
#include "dashboards/notices/PopupTermsAndConditions.h"

#include "core/edit/DataEditManager.h"
#include "core/net/APIUtils.h"
#include "core/session/LogoutHelper.h"
#include "dashboards/DashboardStore.h"
#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "ui/popups/PopupScrollScaler.h"

#include <QDebug>

void PopupTermsAndConditions::ShowPopup()
{
    PopupManager::ShowPopup();
    DashboardStore& store = DashboardStorePort::Get();
    if (!store.Api()) return;
    // An address that is already set wins, so later openings reuse the first one.
    if (_termsAndConditionsURL.isEmpty()) _termsAndConditionsURL = store.TermsAddress();
    StartTask(LoadTerms());
}

Task PopupTermsAndConditions::LoadTerms()
{
    // The popup's own task: closed meanwhile, it reads nothing more.
    const ApiResult<QString> text =
        co_await APIUtils::Get<QString>(_termsAndConditionsURL, CallOptions().Store(nullptr));
    // After either outcome the popup stays as it was, with the loading line showing.
    if (text.IsDropped() || (!text && text.Failure().unreadable)) co_return;
    // Other failures skip this block: the loading line goes, but the submit button is not enabled,
    // so terms that never appeared cannot be accepted.
    if (text) {
        if (view._termsAndConditions) view._termsAndConditions->SetText(text.Value());
        if (SubmitButton) SubmitButton->SetInteractable(true);
    }
    if (view._loadingIcon) Engine::SetActive(view._loadingIcon, false);
    // Runs last, since the new text and the hidden loading line both change the content being
    // measured.
    if (text && _popupScrollScaler) _popupScrollScaler->RefreshPopupScrollSize(false, -1, 1);
}

void PopupTermsAndConditions::Submit()
{
    DataEditManager* hub = DataEditManager::Instance();
    // The acceptance is recorded even when the popup has gone meanwhile.
    const auto done = [close = WhileAlive(this, [this] {
                           HidePopup(true);
                           ToggleButtons(true);
                       })](bool success) {
        if (!success) qCritical("Error accept terms and conditions on server");
        DashboardStorePort::Get().MarkTermsAccepted();
        close();
    };
    if (!hub) {
        done(false);
        return;
    }
    StartTask(hub->AcceptTermsAndConditions(done));
}

void PopupTermsAndConditions::CancelFlow(bool)
{
    DashboardStore& store = DashboardStorePort::Get();
    if (!store.HasAdministratorAside()) {
        LogoutHelper::Logout();
        return;
    }
    // An administrator in a trainee's name goes back to the organisation dashboard.
    store.ReturnAdministrator();
}
