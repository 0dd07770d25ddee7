/*
 * Answers the exercise HUD's questions about leaving from the running DataManager, looked up anew
 * in each call, so that without one the result is a default or no action.
 */
#include "training/hud/DataManagerTrainingExitStore.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"

#include <QPointer>

bool DataManagerTrainingExitStore::HasStore() const { return DataManager::Instance() != nullptr; }

QString DataManagerTrainingExitStore::RenderingMode() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->ConfigData.RenderingMode : QString();
}

bool DataManagerTrainingExitStore::ReturnsToTraineeDashboard() const
{
    const DataManager* d = DataManager::Instance();
    // True without a store as well, so a caller that needs a real one must also ask HasStore.
    return !d || d->PreviousDashPage == DashboardPage::Enduser;
}

void DataManagerTrainingExitStore::LoadOrganisationDashboard(Action beforeShowing)
{
    DataManager* d = DataManager::Instance();
    if (!d) return;
    // The load finishes later, so the callback holds a guarded pointer and gives up if the store
    // is gone.
    QPointer<DataManager> store(d);
    d->LoadSceneAsync(SceneNames::OrganizationDashboard, [store, beforeShowing](Action allowActivation) {
        if (!store) return;
        store->RunTask(store->FetchUserData(
            false,
            [beforeShowing, allowActivation] {
                // Runs once the fetch calls back, before the loaded scene may show.
                if (beforeShowing) beforeShowing();
                if (allowActivation) allowActivation();
            },
            store->ImpersonatingUser));
    });
}

void DataManagerTrainingExitStore::RefreshTraineeData(Action done)
{
    if (DataManager* d = DataManager::Instance()) d->RunTask(d->GetEnduserDashboardData(std::move(done)));
}
