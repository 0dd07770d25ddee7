#include "core/session/LogoutHelper.h"

#include "core/data/DataManager.h"
#include "core/net/ApiHooks.h"
#include "engine/core/SceneManager.h"

void LogoutHelper::ClearSignedInState()
{
    DataManager* data = DataManager::Instance();
    if (!data) return;  // the application is quitting
    data->PreviousEnduserDashPage = EnduserDashboardPage::Home;
    data->PreviousOrgDashPage = OrgDashboardPage::Home;
    data->AdminUserAuthData.reset();
    data->AdminUserInfo.reset();
    data->Logout(false);
}

void LogoutHelper::Logout()
{
    ClearSignedInState();
    SceneManager::Get().LoadScene(QStringLiteral("LoginScene"));
}

void LogoutHelper::InstallForcedSignOut()
{
    // The runner loads the login scene itself after this.
    ApiHooks::Current().signOut = [] { ClearSignedInState(); };
}
