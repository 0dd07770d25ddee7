// Background scene loads behind a click blocker, and opening a trainee's dashboard.
#include "core/SceneNames.h"
#include "core/data/DataManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/WhileAlive.h"

#include <QDebug>

#include <exception>

// Loads a scene but holds it back, giving the callback an action that lets it activate. If the
// load cannot start, the failure is logged, the blocker goes and the callback is never called.
void DataManager::LoadSceneAsync(const QString& sceneName, std::function<void(Action allowActivation)> callback)
{
    // Removing an earlier blocker first keeps at most one on screen.
    RemoveClickBlocker();
    Scene* current = SceneManager::Get().ActiveScene();
    if (current && current->View() && SceneLoadClickBlockerTemplate)
        _clickBlocker = SceneLoadClickBlockerTemplate(current->View());
    try {
        std::shared_ptr<AsyncOperation> operation = SceneManager::Get().LoadSceneAsync(sceneName);
        if (!operation || operation->IsDone()) {
            qCritical().noquote() << "Scene" << sceneName << "could not be loaded in the background";
            RemoveClickBlocker();
            return;
        }
        operation->allowSceneActivation = false;
        _backgroundLoad = operation;
        // The action holds the operation weakly, so calling it after the load has gone does
        // nothing.
        std::weak_ptr<AsyncOperation> weak = operation;
        if (callback)
            callback([weak] {
                if (auto op = weak.lock()) op->allowSceneActivation = true;
            });
    } catch (const std::exception& e) {
        qCritical().noquote() << "Background load of" << sceneName << "failed:" << e.what();
        RemoveClickBlocker();
    } catch (...) {
        qCritical().noquote() << "Background load of" << sceneName << "failed";
        RemoveClickBlocker();
    }
}

// After this IsSceneLoading returns false, so another dashboard can be opened.
void DataManager::CancelSceneLoad()
{
    // The held scene stays hidden until the next load replaces it; it never activates.
    _backgroundLoad.reset();
    RemoveClickBlocker();
}

// A held scene still counts as loading until it is done; an operation that no longer exists does
// not.
bool DataManager::IsSceneLoading() const
{
    const std::shared_ptr<AsyncOperation> operation = _backgroundLoad.lock();
    return operation && !operation->IsDone();
}

void DataManager::RemoveClickBlocker()
{
    // Deleting null is harmless, so this may be called when no blocker is up.
    delete _clickBlocker.data();  // never called from the blocker's own event handling
    _clickBlocker = nullptr;
}

void DataManager::LoadOtherUserEnduserDashboard(const QString& userInstance, OrgDashboardPage currentOrgPage,
                                                OrgDashboardOrgSectionPage currentOrgSectionPage)
{
    // A second request during a load is ignored, so two impersonations are not started side by
    // side from here.
    if (IsSceneLoading()) return;
    LoadSceneAsync(SceneNames::EndUserDashboard, WhileAlive(this, [=, this](Action allowActivation) {
                       // The page to return to is recorded only when no administrator is saved
                       // yet; moving from trainee to trainee keeps the first one. This must
                       // precede FetchUserData, which saves the administrator.
                       if (!AdminUserAuthData) {
                           PreviousOrgDashPage = currentOrgPage;
                           PreviousOrgDashOrgSectionPage = currentOrgSectionPage;
                       }
                       // A failed impersonation stays on the organisation dashboard.
                       RunTask(FetchUserData(true, allowActivation, userInstance,
                                             WhileAlive(this, [this] { CancelSceneLoad(); })));
                   }));
}
