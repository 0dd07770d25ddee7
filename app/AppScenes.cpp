#include "app/AppScenes.h"

#include "app/AppBillingPages.h"
#include "app/AppAccountPages.h"
#include "app/AppHomeGraph.h"
#include "app/AppTours.h"
#include "app/AppTraineeReport.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "login/LoginScreen.h"
#include "dashboards/EndUserPages.h"
#include "dashboards/PopulateEndUserDashboard.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "dashboards/notices/StartupPopupViews.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ArenaModule.h"
#include "onboarding/OnboardingManager.h"
#include "session/developer/DeveloperCustomizeScene.h"
#include "session/developer/UIManager.h"
#include "session/entry/SessionScene.h"
#include "session/open/OpenTraining.h"
#include "stats/individual/IndividualStats.h"
#include "stats/session/SessionGraphCard.h"
#include "training/scene/TrainingScene.h"
#include "training/view/ArenaViews.h"

namespace {
// The trainee dashboard's pages that the session and statistics folders build.
class SessionEndUserPages : public EndUserPages {
public:
    bool BuildPage(EndUserPage page, QWidget* host, QWidget* popupLayer) override
    {
        switch (page) {
        case EndUserPage::OpenTraining: OpenTrainingView::Create(host, popupLayer, DataManager::Instance()); return true;
        case EndUserPage::Progress: SessionGraphCardView::Create(host, popupLayer); return true;
        case EndUserPage::IndividualStats: IndividualStatsView::Create(host, popupLayer); return true;
        default: return false;  // the administration's pages come with it
        }
    }
    std::unique_ptr<HomeGraph> BuildProgressGraph(QWidget* host, QWidget* popupLayer) override
    {
        return AppHomeGraph::Build(host, popupLayer);
    }
    Task SaveProgressReport(ProgressReportRequest request, ProgressReportOutcome* outcome) override
    {
        return AppTraineeReport::Save(std::move(request), outcome);
    }
};
}

// The organisation dashboard hosts the pages of programs/, stats/ and admin/; their builders
// are installed here (OrganizationPagesPort) as those folders arrive, so no feature folder
// includes a sibling.
void RegisterScenes()
{
    SceneManager& scenes = SceneManager::Get();
    EndUserPagesPort::Install(std::make_shared<SessionEndUserPages>());
    InstallTraineeBillingPage();
    InstallAccountPages();  // the profile and family pages, in front of those
    scenes.Register(SceneNames::Login, [](Scene& scene) { LoginScreen::Build(scene); });
    // Both dashboards open with the sign-in's obligations (terms, a new password) when due.
    // The scene button names the trainee dashboard by another name; it is the same screen.
    for (const QString& name : {SceneNames::EndUserDashboard, SceneNames::EndUserDashboardButton})
        scenes.Register(name, [](Scene& scene) {
            PopulateEndUserDashboard::Build(scene);
            StartupPopupViews::Attach(scene.View());
            OnboardingManager::Attach(scene.View(), TourEngine());
        });
    scenes.Register(SceneNames::OrganizationDashboard, [](Scene& scene) {
        PopulateOrganizationDashboard::Build(scene);
        StartupPopupViews::Attach(scene.View());
        OnboardingManager::Attach(scene.View(), TourEngine());
    });
    // Only the training scene draws with OpenGL, through the arena module loaded with its
    // first view; the view lives as long as the scene.
    TrainingScene::SetViewMaker([](QWidget* parent) { return ArenaViews::Make(parent, ArenaModule::Shared()); });
    // The session around the exercise picks what the scene starts with.
    // Each scene with tours has its own player, which plays what the tour engine dispatches.
    scenes.Register(SceneNames::Training, [](Scene& scene) {
        SessionScene::Build(scene, DataManager::Instance());
        OnboardingManager::Attach(scene.View(), TourEngine());
    });
    scenes.Register(SceneNames::DeveloperPicker,
                    [](Scene& scene) { DeveloperPickerView::Create(scene, DataManager::Instance()); });
    scenes.Register(SceneNames::DeveloperCustomize, [](Scene& scene) { DeveloperCustomizeScene::Build(scene); });
}
