// The trainee dashboard's pages: the home, the help page with its contacts, the pages other
// features build (the session page with its first-showing tour), and the way into training.
#include "dashboards/PopulateEndUserDashboard.h"

#include "core/SceneNames.h"
#include "core/session/TrainingLaunch.h"
#include "core/tours/TourTriggers.h"
#include "dashboards/DashboardStore.h"
#include "dashboards/DashboardTargets.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Opener.h"

// The guide field decides the form of the page: text that starts with '{' goes whole to the help
// squares and the contact labels and buttons stay untouched. Any other text, an empty one
// included, fills the single support address and guide link.
void PopulateEndUserDashboard::SetHelpPage(const UserInfo& profile)
{
    if (profile.UserGuideURL.startsWith(QLatin1Char('{'))) {
        view.helpSquares->SetSquares(profile.UserGuideURL, QStringLiteral("enduser"));
        return;
    }
    view.supportLabel->SetText(profile.SupportEmail);
    view.userGuideLabel->SetText(profile.UserGuideName);
    // Old listeners go first, so that a second call doesn't leave one click opening both the
    // earlier link and the new one.
    view.supportButton->onClick.RemoveAllListeners();
    view.userGuideButton->onClick.RemoveAllListeners();
    // The links are copied into the listeners, because `profile` is only a reference and a click
    // comes long after this call.
    const QString mail = QStringLiteral("mailto:") + profile.SupportEmail;
    const QString guide = profile.UserGuideURL;
    view.supportButton->onClick.AddListener([mail] { Opener::Open(mail); });
    view.userGuideButton->onClick.AddListener([guide] { Opener::Open(guide); });
}

void PopulateEndUserDashboard::LoadTrainingScene()
{
    DashboardStore& store = DashboardStorePort::Get();
    const std::optional<UserInfo> profile = store.Profile();
    const std::optional<CurrentSessionInfo> next = store.NextSession();
    // Without a next session, or with one that has no program info, the position is 0.
    const int position = next && next->CurrentProgramInfo ? next->CurrentProgramInfo->iCurrentVXP : 0;
    store.EnterTraining(TrainingLaunch::ModeForStart(profile ? profile->AnaglyphPreset : QString(),
                                                     !store.Sessions().empty(), position));
    SceneManager::Get().LoadScene(SceneNames::Training);
}

void PopulateEndUserDashboard::LoadAnaglyphSettingsScene()
{
    DashboardStorePort::Get().EnterTraining(TrainingSceneType::AnaglyphSettings);
    SceneManager::Get().LoadScene(SceneNames::Training);
}

void PopulateEndUserDashboard::OpenPage(EndUserPage page)
{
    // Going through the home first closes any open page, and leaves the home on show if the build
    // below fails.
    ShowHome();
    auto* host = new QWidget(view.pageHost);
    host->setObjectName(QStringLiteral("DashboardPage"));
    view.pageHost->layout()->addWidget(host);
    if (!EndUserPagesPort::Get().BuildPage(page, host, view.popupLayer)) {
        qWarning("No feature builds this trainee dashboard page yet");
        Engine::Destroy(host);
        return;
    }
    openPage = host;
    if (page == EndUserPage::IndividualStats) {
        DashboardTargets::PlaceIndividualStats(host);
        // The session page's tour starts on its first showing with a session to show.
        if (!_individualStatsTourFired && !DashboardStorePort::Get().Sessions().empty()) {
            // Set only when a session exists, so a first opening with none leaves the tour for a
            // later one.
            _individualStatsTourFired = true;
            EventSequence tour(SequenceTrigger::LoadPage);
            tour.With("name", "individual stats");
            TourTriggersPort::Get().TriggerEvent(std::move(tour));
        }
    }
    if (pages) pages->Shown(page == EndUserPage::IndividualStats ? EndUserPageTabs::IndividualStatsTab : EndUserPageTabs::OtherPage, host);
    view.homePage->setVisible(false);
    view.pageHost->setVisible(true);
    view.homeButton->setVisible(true);
    view.openTrainingButton->setVisible(false);
}

// Restores the base state that OpenPage and ShowHelp both start from. `openPage` isn't reset by
// hand: as a QPointer it turns null once its widget is deleted.
void PopulateEndUserDashboard::ShowHome()
{
    if (openPage) {
        Engine::SetActive(openPage, false);
        Engine::Destroy(openPage);
    }
    if (pages) pages->Shown(EndUserPageTabs::HomeTab, view.homePage);
    view.pageHost->setVisible(false);
    view.helpPage->setVisible(false);
    view.homePage->setVisible(true);
    view.homeButton->setVisible(false);
    view.openTrainingButton->setVisible(true);
}

void PopulateEndUserDashboard::ShowHelp()
{
    // Closes an open page too. Unlike OpenPage, help leaves the training button visible.
    ShowHome();
    view.homePage->setVisible(false);
    view.helpPage->setVisible(true);
    view.homeButton->setVisible(true);
}
