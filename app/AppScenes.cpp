#include "app/AppScenes.h"

#include "core/login/LoginScreen.h"
#include "dashboards/DashboardChrome.h"
#include "dashboards/PopulateEndUserDashboard.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "engine/core/SceneManager.h"

void RegisterScenes()
{
    SceneManager& scenes = SceneManager::Get();
    scenes.Register(LoginScreen::SceneName, [](Scene& scene) {
        LoginScreen::Build(scene);
        // The login screen lives below the toolkit, so its toast host comes from here.
        DashboardChrome::AddToastLayer(scene.View());
    });
    scenes.Register(PopulateEndUserDashboard::SceneName, [](Scene& scene) { PopulateEndUserDashboard::Build(scene); });
    scenes.Register(PopulateOrganizationDashboard::SceneName,
                    [](Scene& scene) { PopulateOrganizationDashboard::Build(scene); });
}
