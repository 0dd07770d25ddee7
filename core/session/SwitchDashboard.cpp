#include "core/session/SwitchDashboard.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "engine/core/EngineObject.h"

void SwitchDashboard::Show(const QPointer<QWidget>& widget, bool show)
{
    if (widget) Engine::SetActive(widget, show);
}

void SwitchDashboard::SwitchToEndUserDashboard()
{
    DataManager* data = DataManager::Instance();
    if (!data) return;
    Show(SwitchLoadingIcon, true);
    if (!data->AdminUserAuthData) data->PreviousOrgDashPage = OrgDashboardPage::Home;

    QPointer<SwitchDashboard> self(this);
    QPointer<DataManager> store(data);
    data->LoadSceneAsync(SceneNames::EndUserDashboard, [self, store](DataManager::Action allowActivation) {
        if (!self || !store) return;
        self->StartTask(store->FetchUserData(true, allowActivation, store->ImpersonatingUser, [self, store] {
            // The trainee could not be opened: stay here, with the administrator back.
            if (store) store->CancelSceneLoad();
            if (self) Show(self->SwitchLoadingIcon, false);
        }));
    });
}

void SwitchDashboard::SwitchToOrgDashboard(bool stopImpersonating)
{
    DataManager* data = DataManager::Instance();
    if (!data) return;
    data->PreviousEnduserDashPage = EnduserDashboardPage::Home;

    const QString role = data->UserAuthData ? data->UserAuthData->role : QString();
    const bool plainAdministrator = role == QLatin1String("ORG_ADMIN") || role == QLatin1String("ORG_SUADMIN");
    QPointer<SwitchDashboard> self(this);
    QPointer<DataManager> store(data);
    if (!data->ImpersonatingUser.isEmpty() || !plainAdministrator) {
        if (stopImpersonating) data->ImpersonatingUser = QString();
        data->LoadSceneAsync(SceneNames::OrganizationDashboard, [self, store](DataManager::Action allowActivation) {
            if (!self || !store) return;
            // A failed re-impersonation restores the administrator, whose dashboard this is.
            self->StartTask(store->FetchUserData(false, allowActivation, store->ImpersonatingUser, allowActivation));
        });
    } else {
        data->LoadSceneAsync(SceneNames::OrganizationDashboard,
                             [](DataManager::Action allowActivation) { allowActivation(); });
    }
    Show(Loader, true);
}
