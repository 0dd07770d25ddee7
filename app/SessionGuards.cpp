#include "app/SessionGuards.h"

#include "core/data/DataManager.h"
#include "core/session/InactivityCheck.h"
#include "engine/core/EngineObject.h"

void SetupSessionGuards(DataManager* dataManager)
{
    if (!dataManager || !dataManager->Host()) return;
    auto* inactivity = Engine::AddComponent<InactivityCheck>(dataManager->Host());
    inactivity->dataManager = dataManager;
}
