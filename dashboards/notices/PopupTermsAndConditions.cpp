#include "dashboards/notices/PopupTermsAndConditions.h"

#include "core/edit/DataEditManager.h"
#include "core/net/APIUtils.h"
#include "core/session/LogoutHelper.h"
#include "dashboards/DashboardStore.h"
#include "engine/core/EngineObject.h"
#include "ui/popups/PopupScrollScaler.h"

#include <QDebug>

void PopupTermsAndConditions::ShowPopup()
{
    PopupManager::ShowPopup();
    DashboardStore& store = DashboardStorePort::Get();
    if (!store.Api()) return;
    if (_termsAndConditionsURL.isEmpty()) _termsAndConditionsURL = store.TermsAddress();
    QPointer<PopupTermsAndConditions> self(this);
    store.RunTask(APIUtils::GET_API_Call<QString>(
        _termsAndConditionsURL,
        [self](QString text) {
            if (!self) return;
            if (self->_termsAndConditions) self->_termsAndConditions->SetText(text);
            if (self->SubmitButton) self->SubmitButton->SetInteractable(true);
            if (self->_loadingIcon) Engine::SetActive(self->_loadingIcon, false);
            if (self->_popupScrollScaler) self->_popupScrollScaler->RefreshPopupScrollSize(false, -1, 1);
        },
        [self](const HttpReply&) {
            if (self && self->_loadingIcon) Engine::SetActive(self->_loadingIcon, false);
        },
        false, true));
}

void PopupTermsAndConditions::Submit()
{
    DataEditManager* hub = DataEditManager::Instance();
    QPointer<PopupTermsAndConditions> self(this);
    const auto done = [self](bool success) {
        if (!success) qCritical("Error accept terms and conditions on server");
        DashboardStorePort::Get().MarkTermsAccepted();
        if (!self) return;
        self->HidePopup(true);
        self->ToggleButtons(true);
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
