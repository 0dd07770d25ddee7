/*
 * Fills the trainee's home from the store and decides which buttons and locks show. Start runs the
 * sequence: graph, tiles and start lock, styling and leaderboard, guided tours, and last a request
 * for the next session's tip. The steps read the store afresh and write to the widgets in `view`;
 * the graph is shared with the leaderboard panel. Both the graph and the tiles fall back to
 * samples while there are too few sessions. After that, Update only watches for Escape.
 */
#include "dashboards/PopulateEndUserDashboard.h"

#include "core/Extensions.h"
#include "core/MiscHelper.h"
#include "core/net/APIUtils.h"
#include "core/tours/TourTriggers.h"
#include "dashboards/DashboardStore.h"
#include "dashboards/DashboardTargets.h"
#include "dashboards/SignedInUser.h"
#include "dashboards/home/HomeGraphPoints.h"
#include "dashboards/home/OrgLogoCache.h"
#include "dashboards/home/TraineeHomeText.h"
#include "dashboards/home/TraineeHomeTours.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "engine/core/WhileAlive.h"
#include "engine/input/Input.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/toasts/NotificationsManager.h"
#include "ui/visuals/GradientManager.h"

#include <QRandomGenerator>

namespace {
// Missing sign-in data counts as no administrator. The match is exact, so any role other than
// these two is refused.
bool IsOrganisationAdministrator(const std::optional<AuthData>& auth)
{
    return auth && (auth->role == QLatin1String("ORG_ADMIN") || auth->role == QLatin1String("ORG_SUADMIN"));
}
}

// Takes over the built widgets and the chrome. SampleDraw yields a random number from 0 up to but
// not including 1, which PopulateGraph uses for its sample points.
PopulateEndUserDashboard::PopulateEndUserDashboard(EndUserDashboardView built, std::unique_ptr<DashboardChrome> frame)
    : view(std::move(built)),
      chrome(std::move(frame)),
      SampleDraw([] { return QRandomGenerator::global()->generateDouble(); })
{}

QString PopulateEndUserDashboard::CreateUserName(const QString& firstName) { return TraineeHomeText::WelcomeName(firstName); }

// Fills the home once from what the store holds; nothing here waits for a reply.
void PopulateEndUserDashboard::Start()
{
    // Time scale is global, so a value left by an earlier scene would otherwise carry on here.
    Time::SetTimeScale(1);
    DashboardStore& store = DashboardStorePort::Get();
    store.SetReturnPage(DashboardPage::Enduser);
    chrome->ShowUser(SignedInUser::From(store));
    const std::optional<UserInfo> profile = store.Profile();
    const std::vector<SessionData> sessions = store.Sessions();
    const int past = int(sessions.size());

    // `leaderboard` is used unchecked and must be set before Start runs; `graph` may be null,
    // which PopulateGraph tests. The panel gets it before ApplyStyling places the leaderboard.
    leaderboard->Graph = graph;
    PopulateGraph();

    view.welcomeLabel->SetText(QStringLiteral("Welcome, ") + CreateUserName(profile ? profile->sFirstName : QString()));
    // Without the next session, the tiles, carousels and start lock keep the state they were built
    // with, while the rest of the home is still filled.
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
    // One active or pending member or one free place is enough: no members but 2 unassigned
    // accounts shows the button, and all three at zero hides it.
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
    // The tours can call back after Start has returned, and this callback uses `view`, so it is
    // tied to the dashboard's lifetime.
    chain.showSubAccounts = WhileAlive(this, [this](int unassigned, bool firstSetup) {
        EndUserPagesPort::Get().ShowSubAccountPopup(unassigned, firstSetup, view.popupLayer);
    });
    TraineeHomeTours::Start(chain);

    if (profile && !profile->OrgIsAdvanced) view.openTrainingButton->setVisible(true);
    const std::optional<UserStats> stats = store.Stats();
    // Open training stays locked until there is a baseline; missing statistics count the same as a
    // baseline of 0.
    view.openTrainingLock->setVisible(!stats || stats->fInitialBaseline == 0);
    store.ClearChosenExerciseEAD();
    view.statisticsLock->setVisible(past == 0);

    const bool academy = profile && profile->HasCompletedAcademyCourse;
    // True opens the lock and false closes it, as in PopulateGetStarted. The coach button itself
    // shows either way.
    view.coachLock->SetContent(academy);
    if (academy) {
        EventSequence coach(SequenceTrigger::UnlockFeature);
        coach.With("name", "coach");
        TourTriggersPort::Get().TriggerEvent(std::move(coach));
    }
    view.coachButton->setVisible(true);

    if (profile) SetHelpPage(*profile);
    view.reportButton->setVisible(!store.IsOffline());
    // The tip is for the session to come: after 7 past sessions it asks for number 8.
    store.RunTask(FetchTip(past + 1));
}

// Escape takes an administrator back to the organisation home.
void PopulateEndUserDashboard::Update()
{
    // Tested first because this runs every frame; the store is asked only when the key goes down.
    if (!Input::GetKeyDown(Qt::Key_Escape)) return;
    DashboardStore& store = DashboardStorePort::Get();
    if (!IsOrganisationAdministrator(store.UserAuthData()) && !store.HasAdministratorAside()) return;
    if (switcher) switcher->SwitchToOrgDashboard(true);
}

// Has three outcomes: sample figures for a short list, real figures once there are enough sessions
// and statistics have arrived, and untouched tiles otherwise. The assessment and session labels
// below are set in every case.
void PopulateEndUserDashboard::SetUserInfo()
{
    using namespace TraineeHomeText;
    DashboardStore& store = DashboardStorePort::Get();
    const int past = int(store.Sessions().size());
    // A list or figures that failed to arrive are unknown, not "none": the tiles keep "\u2014".
    const bool listed = store.SessionsRead();
    // A count equal to the limit already gets real figures. PopulateGraph applies the same limit,
    // so tiles and graph leave the samples together.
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
    // A target of 0 means there is nothing to compare with, so the results are hidden and the
    // tooltip keeps its old text.
    const bool assessed = assessment && assessment->Target > 0;
    view.assessmentResults->setVisible(assessed);
    if (assessed) view.assessmentTooltip->Text = AssessmentTooltip(*assessment);
    view.currentSessionLabel->SetText(CurrentSession(store.NextSession()));
    view.currentEadLabel->SetText(QString());
}

// Opens or closes the start button's lock. A missing profile is passed on as an empty status, and
// the explanation is set only when the lock is closed.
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
    // Wider than the line above: it also covers an administrator whose sign-in is set aside while
    // the current user has another role.
    view.backToOrganisationButton->setVisible(store.HasAdministratorAside() || IsOrganisationAdministrator(auth));
    // The home stays covered until the leaderboard's first view change fades the cover.
    LeaderboardPanel::Cover(view.leaderboard.dashboardOverlay, 1, true);

    const std::optional<UserInfo> profile = store.Profile();
    // With no profile the leaderboard is still placed, using a default one.
    PlaceLeaderboard(profile.value_or(UserInfo{}), int(store.Sessions().size()));

    if (profile && !profile->OrgLogoUrl.trimmed().isEmpty()) {
        const QString file = OrgLogoCache::CachedFile(store.DataFolder(), profile->sOrgId, profile->OrgLogoUrl);
        StartTask(OrgLogoCache::Cache(profile->OrgLogoUrl.trimmed(), file, [this](QString path) {
            QPixmap picture(path);
            // An unreadable picture leaves the logo's present image in place, but the logo area is
            // shown all the same.
            if (!picture.isNull()) view.logo->SetSprite(picture);
            view.logoParent->setVisible(true);
        }));
    }

    if (const std::optional<DashboardStylingData> styling = store.Styling()) {
        view.minimiseButton->setVisible(false);
        // Disabled gradients are included so that pages and popups hidden now have the right
        // colours when they open.
        GradientManager::ApplyTheme(MiscHelper::FindObjectsOfTypeIncludingDisabled<UIGradient>(), *styling);
    }
}

// Draws sample points or the real sessions. It does nothing when the list has not arrived, so a
// failed read is never drawn as a new trainee's samples.
void PopulateEndUserDashboard::PopulateGraph()
{
    DashboardStore& store = DashboardStorePort::Get();
    if (!store.SessionsRead() || !graph) return;
    const std::vector<SessionData> sessions = store.Sessions();
    const bool samples = int(sessions.size()) < Home_Graph_Nb_Of_Sessions_To_Display_Graph;
    view.graphLock->setVisible(samples);
    // Sample points stand for no session, so hovering over them must not offer details.
    graph->SetHoverDisabled(samples);
    if (samples) {
        graph->AddPoints(HomeGraphPoints::Samples(SampleDraw, Extensions::ToStringAPI(store.Now())), 0,
                         HomeGraphPoints::VerticalTop(HomeGraphPoints::SampleMaximum));
    } else {
        graph->AddPoints(HomeGraphPoints::FromSessions(sessions), 0,
                         HomeGraphPoints::VerticalTop(HomeGraphPoints::LargestScore(sessions)));
    }
    // The captions come from the graph, so they are read only after its points are in.
    view.timeCaption->SetText(graph->TimeCaption());
    view.programCaption->SetText(graph->ProgramCaption());
}

// Stores the tip for the given session number. A failed call or a reply without data leaves the
// store's present tip as it was, and nothing is shown to the user.
Task PopulateEndUserDashboard::FetchTip(int sessionNumber)
{
    ApiResult<ExerciseTipInfo> reply =
        co_await APIUtils::Get<ExerciseTipInfo>(QStringLiteral("Account/GetTip&sessionNumber=") + QString::number(sessionNumber));
    if (reply && reply.Value().Data) DashboardStorePort::Get().SetExerciseTip(*reply.Value().Data);
}
