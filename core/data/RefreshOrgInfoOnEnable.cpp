#include "core/data/RefreshOrgInfoOnEnable.h"

#include "core/data/DataManager.h"

void RefreshOrgInfoOnEnable::OnEnable()
{
    // Looked up, not made: a screen shown without a data store asks nothing.
    if (DataManager* data = SceneManager::Get().FindFirst<DataManager>()) data->LoadOrganizationInfo();
}
