#include "dashboards/PopulateEndUserDashboard.h"

#include "core/Extensions.h"
#include "core/MiscHelper.h"
#include "core/SceneNames.h"
#include "core/net/APIUtils.h"
#include "core/session/TrainingLaunch.h"
#include "core/tours/TourTriggers.h"
#include "dashboards/DashboardStore.h"
#include "dashboards/DashboardTargets.h"
#include "dashboards/SignedInUser.h"
#include "dashboards/home/HomeGraphPoints.h"
#include "dashboards/home/OrgLogoCache.h"
#include "dashboards/home/TraineeHomeText.h"
#include "dashboards/home/TraineeHomeTours.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WhileAlive.h"
#include "engine/input/Input.h"
#include "engine/platform/Opener.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/toasts/NotificationsManager.h"
#include "ui/visuals/GradientManager.h"

#include <QRandomGenerator>

namespace {
const QString kOops = QStringLiteral("Oops, something went wrong. Please try again later.");
constexpr int kSmallLeaderboardFrom = 3;  // past sessions for the header switch

bool IsOrganisationAdministrator(const std::optional<AuthData>& auth)
{
    return auth && (auth->role == QLatin1String("ORG_ADMIN") || auth->role == QLatin1String("ORG_SUADMIN"));
}
}

PopulateEndUserDashboard::PopulateEndUserDashboard(EndUserDashboardView built, std::unique_ptr<DashboardChrome> frame)
    : view(std::move(built)),
      chrome(std::move(frame)),
      SampleDraw([] { return QRandomGenerator::global()->generateDouble(); })
{}

QString PopulateEndUserDashboard::CreateUserName(const QString& firstName) { return TraineeHomeText::WelcomeName(firstName); }

// Fills the home once from what the store holds; nothing here waits for a reply.
void PopulateEndUserDashboard::Start()
{
    Time::SetTimeScale(1);
    DashboardStore& store = DashboardStorePort::Get();
    store.SetReturnPage(DashboardPage::Enduser);
    chrome->ShowUser(SignedInUser::From(store));
    const std::optional<UserInfo> profile = store.Profile();
    const std::vector<SessionData> sessions = store.Sessions();
    const int past = int(sessions.size());

    leaderboard->Graph = graph;
    PopulateGraph();

    view.welcomeLabel->SetText(QStringLiteral("Welcome, ") + CreateUserName(profile ? profile->sFirstName : QString()));
    if (store.NextSessionRead()) {
        SetUserInfo();
        const std::optional<CurrentSessionInfo> next = store.NextSession();
        if (next && next->CurrentProgramInfo) carousels->Populate(*next->CurrentProgramInfo, store.Programs());
        PopulateGetStarted();
    } else {
        qWarning("NextSessionInfo is null");
    }

    const bool b2c = profile && profile->IsB2C;
    view.billingButton->setVisible(b2c);
    const std::optional<SubAccountInfo> family = profile ? profile->SubAccountInfo : std::nullopt;
    view.familyButton->setVisible(family && (!family->Active.empty() || !family->Pending.empty() ||
                                             family->UnassignedAccounts > 0));

    ApplyStyling();
    if (store.PreviousEnduserPage() == EnduserDashboardPage::IndividualStats) OpenPage(EndUserPage::IndividualStats);

    view.startSessionButton->onClick.AddListener(this, [this] { LoadTrainingScene(); });
    view.anaglyphSettingsButton->onClick.AddListener([] { LoadAnaglyphSettingsScene(); });
    _advancedAdministrator = store.IsAdvancedAdministrator();

    TraineeHomeTours::Chain chain;
    chain.owner = this;
    chain.advancedAdministrator = _advancedAdministrator;
    chain.showSubAccounts = WhileAlive(this, [this](int unassigned, bool firstSetup) {
        EndUserPagesPort::Get().ShowSubAccountPopup(unassigned, firstSetup, view.popupLayer);
    });
    TraineeHomeTours::Start(chain);

    if (profile && !profile->OrgIsAdvanced) view.openTrainingButton->setVisible(true);
    const std::optional<UserStats> stats = store.Stats();
    view.openTrainingLock->setVisible(!stats || stats->fInitialBaseline == 0);
    store.ClearChosenExerciseEAD();
    view.statisticsLock->setVisible(past == 0);

    const bool academy = profile && profile->HasCompletedAcademyCourse;
    view.coachLock->SetContent(academy);
    if (academy) {
        EventSequence coach(SequenceTrigger::UnlockFeature);
        coach.Parameters = Json{{"name", "coach"}};
        TourTriggersPort::Get().TriggerEvent(std::move(coach));
    }
    view.coachButton->setVisible(true);

    if (profile) SetHelpPage(*profile);
    view.reportButton->setVisible(!store.IsOffline());
    store.RunTask(FetchTip(past + 1));
}

// Escape takes an administrator back to the organisation home.
void PopulateEndUserDashboard::Update()
{
    if (!Input::GetKeyDown(Qt::Key_Escape)) return;
    DashboardStore& store = DashboardStorePort::Get();
    if (!IsOrganisationAdministrator(store.UserAuthData()) && !store.HasAdministratorAside()) return;
    if (switcher) switcher->SwitchToOrgDashboard(true);
}

void PopulateEndUserDashboard::SetUserInfo()
{
    using namespace TraineeHomeText;
    DashboardStore& store = DashboardStorePort::Get();
    const int past = int(store.Sessions().size());
    // A list or figures that failed to arrive are unknown, not "none": the tiles keep "\u2014".
    const bool listed = store.SessionsRead();
    if (listed && past < Home_Graph_Nb_Of_Sessions_To_Display_Graph) {
        view.improvementTile->SetValue(Improvement(110));
        view.completedTile->SetValue(General(30));
        view.highestSpeedTile->SetValue(Score(4));
        view.bestScoreTile->SetValue(Score(3.5f));
        view.lastScoreTile->SetValue(Score(3.5f));
    } else if (listed && store.Stats()) {
        const UserStats stats = *store.Stats();
        view.improvementTile->SetValue(Improvement(stats.fUserImprovement));
        view.lastScoreTile->SetValue(Score(stats.fLatestScore));
        view.bestScoreTile->SetValue(Score(stats.fBestScore));
        view.highestSpeedTile->SetValue(Score(stats.fHighestSpeed));
        view.completedTile->SetValue(General(stats.iSessionsCompleted));
        view.initialBaselineLabel->SetText(Baseline(QStringLiteral("Initial Baseline"), stats.fInitialBaseline));
        view.currentBaselineLabel->SetText(Baseline(QStringLiteral("Current Baseline"), stats.fFinalBaseline));
    }
    const std::optional<AssessmentData> assessment = store.Assessment();
    const bool assessed = assessment && assessment->Target > 0;
    view.assessmentResults->setVisible(assessed);
    if (assessed) view.assessmentTooltip->Text = AssessmentTooltip(*assessment);
    view.currentSessionLabel->SetText(CurrentSession(store.NextSession()));
    view.currentEadLabel->SetText(QString());
}

void PopulateEndUserDashboard::PopulateGetStarted()
{
    DashboardStore& store = DashboardStorePort::Get();
    const std::optional<UserInfo> profile = store.Profile();
    if (TraineeHomeText::IsStartLocked(profile ? profile->bCurStatus : QString(), store.NextSession())) {
        view.startLock->SetContent(false);
        view.startLock->Text = TraineeHomeText::StartLockedText;
    } else {
        view.startLock->SetContent(true);
    }
}

void PopulateEndUserDashboard::ApplyStyling()
{
    DashboardStore& store = DashboardStorePort::Get();
    const std::optional<AuthData> auth = store.UserAuthData();
    view.yourOrganisationButton->setVisible(IsOrganisationAdministrator(auth));
    view.backToOrganisationButton->setVisible(store.HasAdministratorAside() || IsOrganisationAdministrator(auth));
    // The home stays covered until the leaderboard's first view change fades the cover.
    LeaderboardPanel::Cover(view.leaderboard.dashboardOverlay, 1, true);

    const std::optional<UserInfo> profile = store.Profile();
    PlaceLeaderboard(profile.value_or(UserInfo{}), int(store.Sessions().size()));

    if (profile && !profile->OrgLogoUrl.trimmed().isEmpty()) {
        const QString file = OrgLogoCache::CachedFile(store.DataFolder(), profile->sOrgId, profile->OrgLogoUrl);
        StartTask(OrgLogoCache::Cache(profile->OrgLogoUrl.trimmed(), file, [this](QString path) {
            QPixmap picture(path);
            if (!picture.isNull()) view.logo->SetSprite(picture);
            view.logoParent->setVisible(true);
        }));
    }

    if (const std::optional<DashboardStylingData> styling = store.Styling()) {
        view.minimiseButton->setVisible(false);
        GradientManager::ApplyTheme(MiscHelper::FindObjectsOfTypeIncludingDisabled<UIGradient>(), *styling);
    }
}

void PopulateEndUserDashboard::PlaceLeaderboard(const UserInfo& profile, int past)
{
    leaderboard->PastSessions = [] { return int(DashboardStorePort::Get().Sessions().size()); };
    leaderboard->SaveState = [](QString state) { DashboardStorePort::Get().SendLeaderboardState(std::move(state)); };
    leaderboard->RunOnStore = [](Task task) { DashboardStorePort::Get().RunTask(std::move(task)); };
    if (!DashboardStorePort::Get().Api()) leaderboard->RunOnStore = nullptr;  // no store: the panel runs it
    if (!profile.IsOptInLeaderboard) {
        leaderboard->Hide(false);
        return;
    }
    if (past < kSmallLeaderboardFrom) {
        view.leaderboardSwitchParent->setVisible(false);
        leaderboard->Collapse(false, false);
        return;
    }
    view.leaderboardSwitchParent->setVisible(true);
    view.leaderboardSwitch->SetValue(profile.LeaderboardState != QLatin1String("hide"));
    view.leaderboardSwitch->OnToggle = WhileAlive(this, [this](bool on) { OnLeaderboardSwitch(on); });
    EventSequence unlock(SequenceTrigger::UnlockFeature);
    unlock.Parameters = Json{{"name", "leaderboard"}};
    unlock.OnClose = WhileAlive(this, [this](bool) { ApplySavedLeaderboardState(); });
    TourTriggersPort::Get().TriggerEvent(std::move(unlock));
    if (!_leaderboardPlaced) StartTask(UncoverWhenQuiet());
}

// A failed unlock request runs no close callback: without this the home would stay covered
// and the panel without its view for the whole visit.
Task PopulateEndUserDashboard::UncoverWhenQuiet()
{
    co_await NextFrame();
    co_await NextFrame();
    // Quiet, and no tour on show (a tour that shows the unlock closes it with the saved view).
    co_await WaitUntil([] { return APIUtils::RunningAPICalls() == 0 && !TourTriggersPort::Get().IsSequenceActive(); });
    if (_leaderboardPlaced) co_return;
    qWarning("The leaderboard's unlock tour did not answer; its saved view is applied without it");
    ApplySavedLeaderboardState();
}

void PopulateEndUserDashboard::OnLeaderboardSwitch(bool on)
{
    if (_revertingSwitch) return;
    StartTask(SaveSwitch(on));
}

Task PopulateEndUserDashboard::SaveSwitch(bool on)
{
    const std::optional<bool> saved =
        co_await DashboardStorePort::Get().SaveLeaderboardState(on ? QStringLiteral("show_expand") : QStringLiteral("hide"));
    if (!saved) co_return;  // dropped: signed out meanwhile
    if (*saved) {
        if (on) leaderboard->Expand(true, false);
        else leaderboard->Hide(true);
        co_return;
    }
    NotificationsManager::ShowNotification(NotificationType::ERROR, kOops, 8);
    // The switch shows what the service holds: back to where it was, without another save.
    _revertingSwitch = true;
    view.leaderboardSwitch->SetValue(!on);
    _revertingSwitch = false;
}

void PopulateEndUserDashboard::ApplySavedLeaderboardState()
{
    if (_leaderboardPlaced) return;
    _leaderboardPlaced = true;
    const std::optional<UserInfo> profile = DashboardStorePort::Get().Profile();
    const QString state = profile ? profile->LeaderboardState : QString();
    if (state.trimmed().isEmpty()) {
        DashboardStorePort::Get().SendLeaderboardState(QStringLiteral("show_expand"));
        _revertingSwitch = true;
        view.leaderboardSwitch->SetValue(true);
        _revertingSwitch = false;
        leaderboard->Expand(false, false);
    } else if (state == QLatin1String("hide")) {
        leaderboard->Hide(false);
    } else if (state == QLatin1String("show_collapse")) {
        leaderboard->Collapse(false, false);
    } else {
        leaderboard->Expand(false, false);
    }
}

void PopulateEndUserDashboard::PopulateGraph()
{
    DashboardStore& store = DashboardStorePort::Get();
    if (!store.SessionsRead() || !graph) return;
    const std::vector<SessionData> sessions = store.Sessions();
    const bool samples = int(sessions.size()) < Home_Graph_Nb_Of_Sessions_To_Display_Graph;
    view.graphLock->setVisible(samples);
    graph->SetHoverDisabled(samples);
    if (samples) {
        graph->AddPoints(HomeGraphPoints::Samples(SampleDraw, Extensions::ToStringAPI(store.Now())), 0,
                         HomeGraphPoints::VerticalTop(HomeGraphPoints::SampleMaximum));
    } else {
        graph->AddPoints(HomeGraphPoints::FromSessions(sessions), 0,
                         HomeGraphPoints::VerticalTop(HomeGraphPoints::LargestScore(sessions)));
    }
    view.timeCaption->SetText(graph->TimeCaption());
    view.programCaption->SetText(graph->ProgramCaption());
}

void PopulateEndUserDashboard::SetHelpPage(const UserInfo& profile)
{
    if (profile.UserGuideURL.startsWith(QLatin1Char('{'))) {
        view.helpSquares->SetSquares(profile.UserGuideURL, QStringLiteral("enduser"));
        return;
    }
    view.supportLabel->SetText(profile.SupportEmail);
    view.userGuideLabel->SetText(profile.UserGuideName);
    view.supportButton->onClick.RemoveAllListeners();
    view.userGuideButton->onClick.RemoveAllListeners();
    const QString mail = QStringLiteral("mailto:") + profile.SupportEmail;
    const QString guide = profile.UserGuideURL;
    view.supportButton->onClick.AddListener([mail] { Opener::Open(mail); });
    view.userGuideButton->onClick.AddListener([guide] { Opener::Open(guide); });
}

Task PopulateEndUserDashboard::FetchTip(int sessionNumber)
{
    ApiResult<ExerciseTipInfo> reply =
        co_await APIUtils::Get<ExerciseTipInfo>(QStringLiteral("Account/GetTip&sessionNumber=") + QString::number(sessionNumber));
    if (reply && reply.Value().Data) DashboardStorePort::Get().SetExerciseTip(*reply.Value().Data);
}

void PopulateEndUserDashboard::LoadTrainingScene()
{
    DashboardStore& store = DashboardStorePort::Get();
    const std::optional<UserInfo> profile = store.Profile();
    const std::optional<CurrentSessionInfo> next = store.NextSession();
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
            _individualStatsTourFired = true;
            EventSequence tour(SequenceTrigger::LoadPage);
            tour.Parameters = Json{{"name", "individual stats"}};
            TourTriggersPort::Get().TriggerEvent(std::move(tour));
        }
    }
    if (pages) pages->Shown(page == EndUserPage::IndividualStats ? EndUserPageTabs::IndividualStatsTab : EndUserPageTabs::OtherPage, host);
    view.homePage->setVisible(false);
    view.pageHost->setVisible(true);
    view.homeButton->setVisible(true);
    view.openTrainingButton->setVisible(false);
}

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
    ShowHome();
    view.homePage->setVisible(false);
    view.helpPage->setVisible(true);
    view.homeButton->setVisible(true);
}
