/*
 * Sets the cursor for the dashboard, then either changes scene at once or leaves the change to the
 * store, which needs its data first.
 */
#include "training/hud/TrainingExit.h"

#include "core/SceneNames.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "training/hud/TrainingExitStore.h"
#include "ui/cursor/PointerCursor.h"

namespace TrainingExit {
void ReturnToDashboard()
{
    if (PointerCursor* cursor = PointerCursor::Instance()) cursor->SetCursorForScene(QStringLiteral("Dashboard"));
    TrainingExitStore& store = TrainingExitPort::Get();
    if (!store.HasStore() || store.ReturnsToTraineeDashboard()) {
        Time::SetTimeScale(1);
        SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
        return;
    }
    // The time scale is left alone until the data are in.
    store.LoadOrganisationDashboard([] { Time::SetTimeScale(1); });
}
}
