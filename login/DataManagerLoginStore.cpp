/*
 * Forwards login calls to the current DataManager, which is fetched anew in each call and never
 * kept, so no stale pointer can be used. With no instance, setters do nothing and queries give
 * false, null or an empty value. The two fetch tasks then fall back to the base class, so the
 * caller still gets a Task.
 */
#include "login/DataManagerLoginStore.h"

#include "core/data/DataManager.h"

// Null while there is no store; DeepLink tests this before it uses the rest of the port.
IApiDataStore* DataManagerLoginStore::Api() { return DataManager::Instance(); }

void DataManagerLoginStore::RunTask(Task task)
{
    if (DataManager* d = DataManager::Instance()) d->RunTask(std::move(task));
}

void DataManagerLoginStore::BeginLoginVisit()
{
    if (DataManager* d = DataManager::Instance()) ++d->LoginCount;
}

// Without a store both this and IsLocal are false, so a false here does not mean the other is
// true.
bool DataManagerLoginStore::IsOffline() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->UseConfigType == DataManager::ConfigType::Offline;
}

bool DataManagerLoginStore::IsLocal() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->UseConfigType == DataManager::ConfigType::Local;
}

QString DataManagerLoginStore::WebserviceURL() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->ConfigData.WebserviceURL : QString();
}

QString DataManagerLoginStore::AppVersion() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->AppVersion : QString();
}

void DataManagerLoginStore::SetPasswordDigest(const QString& digest)
{
    if (DataManager* d = DataManager::Instance()) d->SHA1Password = digest;
}

std::optional<AuthData> DataManagerLoginStore::UserAuthData() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->UserAuthData : std::nullopt;
}

void DataManagerLoginStore::SetAuthUserData(const AuthData& record)
{
    if (DataManager* d = DataManager::Instance()) d->SetAuthUserData(record);
}

QString DataManagerLoginStore::UserLanguage() const
{
    const DataManager* d = DataManager::Instance();
    // The store, its user info and that info's Data are tested in turn; whichever is missing gives
    // an empty language.
    return d && d->AllUserInfo && d->AllUserInfo->Data ? d->AllUserInfo->Data->sLang : QString();
}

void DataManagerLoginStore::ShowNewFeatures()
{
    if (DataManager* d = DataManager::Instance()) d->IsShowNewFeatures = true;
}

void DataManagerLoginStore::LoadSceneAsync(const QString& scene, std::function<void(Action allowActivation)> callback)
{
    if (DataManager* d = DataManager::Instance()) d->LoadSceneAsync(scene, std::move(callback));
}

Task DataManagerLoginStore::GetLoginOrgInfo(Action callback)
{
    DataManager* d = DataManager::Instance();
    // The qualified name reaches the base version directly; a plain call would come back here and
    // recurse. The callback is moved only in the branch that is taken.
    return d ? d->GetLoginOrgInfo(std::move(callback)) : LoginStore::GetLoginOrgInfo(std::move(callback));
}

Task DataManagerLoginStore::FetchUserData(bool loadEndUserData, Action callback)
{
    DataManager* d = DataManager::Instance();
    return d ? d->FetchUserData(loadEndUserData, std::move(callback))
             : LoginStore::FetchUserData(loadEndUserData, std::move(callback));
}

void DataManagerLoginStore::AbandonSignIn()
{
    // Both steps act on the same instance, with the scene load cancelled before the logout.
    if (DataManager* d = DataManager::Instance()) {
        d->CancelSceneLoad();
        d->Logout(false);
    }
}
