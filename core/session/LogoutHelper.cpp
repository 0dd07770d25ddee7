/*
 * Signing out clears the shared store first and loads the login scene second, so the old user's
 * records are dropped before the scene changes. Without a store the login scene is still
 * requested.
 */
#include "core/session/LogoutHelper.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"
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
    SceneManager::Get().LoadScene(SceneNames::Login);
}
