/*
 * Passes the display settings straight through to the running DataManager and caches nothing; a
 * write that finds no store or no profile is dropped.
 */
#include "training/display/DataManagerDisplaySettingsStore.h"

#include "core/data/DataManager.h"

namespace {
UserInfo* Profile()
{
    DataManager* d = DataManager::Instance();
    // Null when any link is missing, so both preset methods test it before use.
    return d && d->AllUserInfo && d->AllUserInfo->Data ? &*d->AllUserInfo->Data : nullptr;
}
}

void DataManagerDisplaySettingsStore::SetRenderingMode(const QString& mode)
{
    if (DataManager* d = DataManager::Instance()) d->ConfigData.RenderingMode = mode;
}

QString DataManagerDisplaySettingsStore::UserAnaglyphPreset() const
{
    const UserInfo* profile = Profile();
    return profile ? profile->AnaglyphPreset : QString();
}

void DataManagerDisplaySettingsStore::SetUserAnaglyphPreset(const QString& preset)
{
    if (UserInfo* profile = Profile()) profile->AnaglyphPreset = preset;
}
