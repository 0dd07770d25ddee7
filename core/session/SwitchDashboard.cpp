/*
 * Switches dashboards in two stages: the store loads the scene in the background, then a user-data
 * fetch gets the scene's activation callback. An administrator who impersonates no one skips the
 * fetch on the way back. The callbacks hold guarded pointers, because this component or the store
 * may be gone when they run.
 */
#include "core/session/SwitchDashboard.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"

void SwitchDashboard::Show(const QPointer<QWidget>& widget, bool show)
{
    if (widget) Engine::SetActive(widget, show);
}

void SwitchDashboard::SwitchToEndUserDashboard()
{
    DataManager* data = DataManager::Instance();
    if (!data) return;
    Show(SwitchLoadingIcon, true);
    // With an administrator's record kept, the remembered organisation page survives for the
    // return.
    if (!data->AdminUserAuthData) data->PreviousOrgDashPage = OrgDashboardPage::Home;

    QPointer<DataManager> store(data);
    data->LoadSceneAsync(
        SceneNames::EndUserDashboard, WhileAlive(this, [this, store](DataManager::Action allowActivation) {
            if (!store) return;
            // The trainee could not be opened: stay here, with the administrator back.
            auto hideLoader = WhileAlive(this, [this] { Show(SwitchLoadingIcon, false); });
            StartTask(store->FetchUserData(true, allowActivation, store->ImpersonatingUser, [store, hideLoader] {
                // The pending scene is dropped before the icon is hidden, and the store is checked
                // again because the fetch takes time.
                if (store) store->CancelSceneLoad();
                hideLoader();
            }));
        }));
}

void SwitchDashboard::SwitchToOrgDashboard(bool stopImpersonating)
{
    DataManager* data = DataManager::Instance();
    if (!data) return;
    data->PreviousEnduserDashPage = EnduserDashboardPage::Home;

    const QString role = data->UserAuthData ? data->UserAuthData->role : QString();
    const bool plainAdministrator = role == QLatin1String("ORG_ADMIN") || role == QLatin1String("ORG_SUADMIN");
    QPointer<DataManager> store(data);
    // Decided before the impersonation is cleared: an ORG_ADMIN impersonating someone still takes
    // this branch when stopImpersonating is true, and the fetch then gets an empty user. A missing
    // record gives an empty role and fetches too.
    if (!data->ImpersonatingUser.isEmpty() || !plainAdministrator) {
        if (stopImpersonating) data->ImpersonatingUser = QString();
        data->LoadSceneAsync(
            SceneNames::OrganizationDashboard, WhileAlive(this, [this, store](DataManager::Action allowActivation) {
                if (!store) return;
                // A failed re-impersonation restores the administrator, whose dashboard this is.
                StartTask(store->FetchUserData(false, allowActivation, store->ImpersonatingUser, allowActivation));
            }));
    } else {
        data->LoadSceneAsync(SceneNames::OrganizationDashboard,
                             [](DataManager::Action allowActivation) { allowActivation(); });
    }
    Show(Loader, true);
}
