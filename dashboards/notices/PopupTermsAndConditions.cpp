#include "dashboards/notices/PopupTermsAndConditions.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "core/edit/DataEditManager.h"
#include "core/net/APIUtils.h"
#include "core/session/LogoutHelper.h"
#include "engine/core/EngineObject.h"
#include "ui/popups/PopupScrollScaler.h"

#include <QDebug>

void PopupTermsAndConditions::ShowPopup()
{
    PopupManager::ShowPopup();
    DataManager* store = DataManager::Instance();
    if (!store) return;
    if (_termsAndConditionsURL.isEmpty()) _termsAndConditionsURL = store->TermsAddress();
    QPointer<PopupTermsAndConditions> self(this);
    store->RunTask(APIUtils::GET_API_Call<QString>(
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
        if (DataManager* store = DataManager::Instance())
            if (store->AllUserInfo && store->AllUserInfo->Data) store->AllUserInfo->Data->bAcceptedTerms = true;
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
    DataManager* store = DataManager::Instance();
    if (!store || !store->AdminUserAuthData) {
        LogoutHelper::Logout();
        return;
    }
    // An administrator in a trainee's name goes back to the organisation dashboard.
    QPointer<DataManager> guard(store);
    store->LoadSceneAsync(SceneNames::OrganizationDashboard, [guard](DataManager::Action allowActivation) {
        if (!guard) return;
        guard->RunTask(guard->FetchUserData(false, allowActivation));
    });
}
