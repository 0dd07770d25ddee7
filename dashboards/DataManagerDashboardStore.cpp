#include "dashboards/DataManagerDashboardStore.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "core/session/TrainingLaunch.h"
#include "engine/core/WhileAlive.h"

#include <QPointer>

namespace {
UserInfo* CachedProfile()
{
    DataManager* d = DataManager::Instance();
    return d && d->AllUserInfo && d->AllUserInfo->Data ? &*d->AllUserInfo->Data : nullptr;
}
}

IApiDataStore* DataManagerDashboardStore::Api() { return DataManager::Instance(); }

void DataManagerDashboardStore::RunTask(Task task)
{
    if (DataManager* d = DataManager::Instance()) d->RunTask(std::move(task));
}

bool DataManagerDashboardStore::IsOffline() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->UseConfigType == DataManager::ConfigType::Offline;
}

std::optional<AuthData> DataManagerDashboardStore::UserAuthData() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->UserAuthData : std::nullopt;
}

bool DataManagerDashboardStore::HasAdministratorAside() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->AdminUserAuthData.has_value();
}

bool DataManagerDashboardStore::IsImpersonating() const
{
    const DataManager* d = DataManager::Instance();
    return d && !d->ImpersonatingUser.isEmpty();
}

bool DataManagerDashboardStore::IsSuperAdmin() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->IsSuperAdmin();
}

std::optional<UserInfo> DataManagerDashboardStore::Profile() const
{
    const UserInfo* profile = CachedProfile();
    return profile ? std::optional<UserInfo>(*profile) : std::nullopt;
}

std::optional<OrgInfoData> DataManagerDashboardStore::OrganizationInfo() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->OrganizationInfo : std::nullopt;
}

std::vector<SessionData> DataManagerDashboardStore::Sessions() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->SessionsData ? d->SessionsData->Sessions : std::vector<SessionData>{};
}

std::optional<UserStats> DataManagerDashboardStore::Stats() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->AllUserStats ? d->AllUserStats->Data : std::nullopt;
}

std::optional<CurrentSessionInfo> DataManagerDashboardStore::NextSession() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->NextSessionInfo ? d->NextSessionInfo->Data : std::nullopt;
}

bool DataManagerDashboardStore::SessionsRead() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->SessionsData;
}

bool DataManagerDashboardStore::NextSessionRead() const
{
    const DataManager* d = DataManager::Instance();
    return d && d->NextSessionInfo;
}

QString DataManagerDashboardStore::TermsAddress() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->TermsAddress() : QString();
}

void DataManagerDashboardStore::EnterTraining(::TrainingSceneType type)
{
    DataManager* d = DataManager::Instance();
    if (!d) return;
    d->TrainingSceneType = type;
    d->PreviousEnduserDashPage = EnduserDashboardPage::Home;
}

void DataManagerDashboardStore::StartWarmUp() { TrainingLaunch::StartWarmUp(DataManager::Instance()); }

void DataManagerDashboardStore::SetReturnPage(DashboardPage page)
{
    if (DataManager* d = DataManager::Instance()) d->PreviousDashPage = page;
}

void DataManagerDashboardStore::MarkTermsAccepted()
{
    if (UserInfo* profile = CachedProfile()) profile->bAcceptedTerms = true;
}

void DataManagerDashboardStore::MarkPasswordChanged()
{
    if (UserInfo* profile = CachedProfile()) profile->ForceChangePassword = false;
}

void DataManagerDashboardStore::ReturnAdministrator()
{
    DataManager* d = DataManager::Instance();
    if (!d) return;
    d->LoadSceneAsync(SceneNames::OrganizationDashboard, WhileAlive(d, [d](DataManager::Action allowActivation) {
                          d->RunTask(d->FetchUserData(false, allowActivation));
                      }));
}

OrgDashboardPage DataManagerDashboardStore::ReturnOrgPage() const
{
    const DataManager* d = DataManager::Instance();
    return d ? d->PreviousOrgDashPage : OrgDashboardPage::Home;
}
