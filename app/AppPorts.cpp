#include "app/AppPorts.h"

#include "admin/DataManagerAdminStore.h"
#include "app/AppBillingPages.h"
#include "app/AppCoachPage.h"
#include "app/AppLoginHooks.h"
#include "app/AppMembersPage.h"
#include "app/AppMemberPopups.h"
#include "app/AppMyTraining.h"
#include "app/AppJoinRequests.h"
#include "app/AppProgramsPage.h"
#include "app/AppStatisticsPage.h"
#include "app/AppToolkitPorts.h"
#include "app/AppTours.h"

#include "core/data/BetaTesterFlag.h"
#include "core/data/DataManager.h"
#include "core/insider/ShortcutSwitchBeta.h"
#include "engine/core/SceneManager.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "login/DataManagerLoginStore.h"
#include "onboarding/EventSequenceManager.h"
#include "session/questions/DataManagerQuestionMediaStore.h"
#include "stats/DataManagerStatsStore.h"
#include "stats/session/DataManagerSessionGraphStore.h"
#include "training/display/DataManagerDisplaySettingsStore.h"
#include "training/hud/DataManagerTrainingExitStore.h"
#include "training/localstore/DataManagerKeptSessionStore.h"
#include "training/results/DataManagerResultsStore.h"
#include "ui/cursor/PointerCursor.h"
#include "ui/visuals/GradientManager.h"

namespace {
class InsiderFlag : public BetaTesterFlag {
public:
    bool IsBetaTester() const override { return ShortcutSwitchBeta::IsBetatester(); }
};

// Each visit of the login scene forgets the tour requests of the previous sign-in.
class LoginHooksWithTours : public AppLoginHooks {
public:
    explicit LoginHooksWithTours(std::shared_ptr<EventSequenceManager> tours) : _tours(std::move(tours)) {}
    void ResetOnboardingCalls() override { _tours->ResetOnboardingCalls(); }

private:
    std::shared_ptr<EventSequenceManager> _tours;
};
}

void SetupPorts()
{
    // The toolkit's exercise cursor follows the display mode of the data store's configuration.
    if (PointerCursor* cursors = PointerCursor::Instance())
        cursors->SetRenderingModeSource([] {
            auto* data = SceneManager::Get().FindFirst<DataManager>();
            return data ? data->ConfigData.RenderingMode : QString();
        });

    // The dashboards' gradient theme comes from the data store's packaged styling.
    GradientManager::SetStylingSource([]() -> std::optional<DashboardStylingData> {
        auto* data = SceneManager::Get().FindFirst<DataManager>();
        return data ? data->DashboardStylingData : std::nullopt;
    });

    // Screens' tour triggers go to the service through the tour engine.
    auto tours = std::make_shared<EventSequenceManager>();
    SetTourEngine(tours);
    LoginHooksPort::Install(std::make_shared<LoginHooksWithTours>(tours));
    // Each feature reads and writes the running data store through its own adapter.
    LoginStorePort::Install(std::make_shared<DataManagerLoginStore>());
    ResultsStorePort::Install(std::make_shared<DataManagerResultsStore>());
    DashboardStorePort::Install(std::make_shared<DataManagerDashboardStore>());
    StatsDataStorePort::Install(std::make_shared<DataManagerStatsStore>());
    AdminStorePort::Install(std::make_shared<DataManagerAdminStore>());
    SessionGraphStorePort::Install(std::make_shared<DataManagerSessionGraphStore>());
    DisplaySettingsPort::Install(std::make_shared<DataManagerDisplaySettingsStore>());
    KeptSessionStorePort::Install(std::make_shared<DataManagerKeptSessionStore>());
    TrainingExitPort::Install(std::make_shared<DataManagerTrainingExitStore>());
    QuestionMediaPort::Install(std::make_shared<DataManagerQuestionMediaStore>());
    // The remote configuration asks the insider switch, which caches the marker file's answer.
    BetaTesterPort::Install(std::make_shared<InsiderFlag>());
    SetupToolkitPorts();
    // The organisation dashboard's pages that the feature folders build.
    InstallProgramsPage();
    InstallStatisticsPage();
    InstallMembersPage();
    InstallCoachPage();
    InstallBillingPages();
    InstallMemberPopups();
    InstallMyTraining();
    InstallJoinRequests();

    // Ports whose implementations come with later folders; until they are installed here, each
    // interface's own defaults answer (see its header):
    //   CrashScopePort (core/data/CrashScope.h): the crash reporter; log lines until then.
    // The data store installs its own adapter behind ApiSessionPort while it lives.
}
