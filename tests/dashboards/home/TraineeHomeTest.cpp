// The trainee home's start-up over a data store filled by hand, with a scripted tour port.
#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "core/net/ApiHooks.h"
#include "core/tours/TourTriggers.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "dashboards/PopulateEndUserDashboard.h"
#include "engine/input/Input.h"
#include "engine/widgets/CanvasGroup.h"
#include "tests/dashboards/home/NextSessions.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/QStringPrinter.h"
#include "ui/theme/Metrics.h"
#include "ui/toasts/ToastSink.h"

#include <QTimeZone>
#include <QDir>
#include <deque>

namespace {
// Records every trigger; closes them at once (no popup) unless told to hold them.
struct ScriptedTours : TourTriggers {
    // The part of a sequence a test can still check once the sequence itself has been moved on. A
    // sequence without parameters leaves an empty string, and queued tells a tour played from the
    // popup queue from one triggered directly.
    struct Fired {
        QString trigger;
        std::string parameters;
        bool queued = false;
        bool bypass = false;
    };
    std::vector<Fired> fired;
    std::deque<EventSequence> queue;
    // Sequences whose OnClose has not run, so whatever waits for their closing stays pending. A
    // test that sets hold sees the page as it stands while a tour is on show.
    std::vector<EventSequence> held;
    bool hold = false;

    // Reads the sequence without taking anything from it, so it has to run before Close gets the
    // sequence by move.
    static Fired Of(const EventSequence& s, bool queued)
    {
        return {SequenceTriggerName(s.Trigger), s.Parameters ? s.Parameters->dump() : std::string(), queued,
                s.IsBypassCount};
    }
    // Ends a tour at once by calling OnClose(false) inside the trigger call, so a chain that
    // starts its next tour from OnClose goes on without another frame. With hold set, the callback
    // is kept unrun in held instead.
    void Close(EventSequence s)
    {
        if (hold) return held.push_back(std::move(s));
        if (s.OnClose) s.OnClose(false);
    }
    void TriggerEvent(EventSequence s) override
    {
        // Recorded ahead of Close, because OnClose may trigger the next tour: the other way round,
        // the later tour would land in fired before this one.
        fired.push_back(Of(s, false));
        Close(std::move(s));
    }
    void QueuePopupEvent(EventSequence s) override { queue.push_back(std::move(s)); }
    bool IsSequenceActive() const override { return !held.empty(); }  // a held tour is on show
    void TriggerPopupQueue() override
    {
        // Tests the queue afresh on each round, so a popup queued by an OnClose callback is played
        // in the same call. The sequence is moved out and popped before Close, which lets such a
        // callback change the queue without disturbing the one in hand.
        while (!queue.empty()) {
            EventSequence s = std::move(queue.front());
            queue.pop_front();
            fired.push_back(Of(s, true));
            Close(std::move(s));
        }
    }
    // Triggers in the order they fired, with repeats kept: the baseline tour counts twice in the
    // chain test.
    QStringList Names() const
    {
        QStringList out;
        for (const Fired& f : fired) out << f.trigger;
        return out;
    }
};

// The real pages with two changes: the progress graph can be made taller, and the family popup is
// noted down instead of opened.
struct Pages : EndUserPages {
    std::vector<std::pair<int, bool>> familyPopups;
    int graphMinimum = 0;  // a taller graph than the home's own room for it
    std::unique_ptr<HomeGraph> BuildProgressGraph(QWidget* host, QWidget* popupLayer) override
    {
        // The base class builds the graph as usual and just the widget's minimum height is raised,
        // so the page lays out a real graph. A minimum of 0 leaves it untouched.
        std::unique_ptr<HomeGraph> graph = EndUserPages::BuildProgressGraph(host, popupLayer);
        if (graphMinimum > 0 && graph->Widget()) graph->Widget()->setMinimumHeight(graphMinimum);
        return graph;
    }
    // Keeps the arguments as {unassigned, firstSetup}; the tests compare the whole list, so an
    // extra popup fails them as much as a missing one.
    void ShowSubAccountPopup(int unassigned, bool firstSetup, QWidget*) override
    {
        familyPopups.emplace_back(unassigned, firstSetup);
    }
};

struct Toasts : ToastSink {
    std::vector<std::pair<NotificationType, QString>> shown;
    void Show(NotificationType type, const QString& message, float) override { shown.emplace_back(type, message); }
};

class TraineeHomeTest : public EngineFixture {
protected:
    // Leaves a signed-in END_USER with an active preset, no sessions and one session mode on
    // offer; the tests change single fields from there. The ports and scenes are in place before
    // anything loads the dashboard, and the startup settings are given before Instance() is asked
    // for.
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::Install();
        Singleton<DataManager>::ResetForTests();
        ApiHooks::Reset();
        DashboardStorePort::Install(std::make_shared<DataManagerDashboardStore>());
        TourTriggersPort::Install(tours);
        EndUserPagesPort::Install(pages);
        ToastSinkPort::Install(toasts);
        // Login and Training get empty builders: a test can go there and read the active scene's
        // name without building those pages.
        SceneManager::Get().Register(SceneNames::Login, [](Scene&) {});
        SceneManager::Get().Register(SceneNames::Training, [](Scene&) {});
        SceneManager::Get().Register(SceneNames::EndUserDashboard, [](Scene& s) { PopulateEndUserDashboard::Build(s); });
        DataManager::SetStartupSettings({{}, DataManager::ConfigType::Offline});
        data = DataManager::Instance();
        Step();
        AuthData auth;
        auth.role = "END_USER";
        auth.access_token = "t";
        data->SetAuthUserData(auth);
        data->AllUserInfo = ::AllUserInfo{};
        // Both levels have to be filled before profile() is used, as it dereferences them
        // unchecked. The same holds for AllUserStats and stats() below.
        data->AllUserInfo->Data = UserInfo{};
        profile().sFirstName = "Alex";
        profile().sLastName = "Martin";
        // A preset that is not blank takes the trainee past the initial setup; LaunchModes covers
        // the blank ones.
        profile().AnaglyphPreset = "VXO Anaglyph";
        SetSessions(0);
        data->AllUserStats = ::AllUserStats{};
        data->AllUserStats->Data = UserStats{};
        NextWithModes({"Core tracking"});
    }
    void TearDown() override
    {
        // The engine is reset first, while the ports are still installed, so that whatever it
        // takes down can still reach them.
        Engine::ResetForTests(clock);
        ApiHooks::Reset();
        // Puts default settings back, so the Offline configuration does not carry over into a
        // later test.
        DataManager::SetStartupSettings({});
        DashboardStorePort::Reset();
        TourTriggersPort::Reset();
        EndUserPagesPort::Reset();
        ToastSinkPort::Reset();
        EngineFixture::TearDown();
    }
    // A reference into the live data, so a change made through it is there for the next Open().
    // The page on show was built from the earlier values.
    UserInfo& profile() { return *data->AllUserInfo->Data; }
    UserStats& stats() { return *data->AllUserStats->Data; }
    // Numbers the sessions from 1 and gives them one common score. It hands over a whole new
    // AllSessionsData, so a test that needs an Assessment or varied scores sets them after this
    // call.
    void SetSessions(int count, float score = 1.5f)
    {
        AllSessionsData sessions;
        sessions.Sessions.resize(std::size_t(count));
        for (int i = 0; i < count; ++i) {
            sessions.Sessions[std::size_t(i)].SessionNumber = i + 1;
            sessions.Sessions[std::size_t(i)].fNormAt4 = score;
        }
        data->SetSessionsData(sessions);
    }
    // An empty list still leaves a session record, just without a mode. That differs from
    // resetting NextSessionInfo, which takes the record away altogether.
    void NextWithModes(std::vector<QString> modes, int program = 1)
    {
        data->NextSessionInfo = NextSessionInfo{};
        data->NextSessionInfo->Data = NextSessionWith(modes, program);
    }
    // Loads the home afresh and gives it two frames to start up. The list of fired tours is
    // cleared first, so Names() speaks of this opening alone; queue and held are left as they are.
    // Since the scene is loaded again on each call, use the page from the latest one.
    PopulateEndUserDashboard* Open()
    {
        tours->fired.clear();
        SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
        StepFrames(2);
        return SceneManager::Get().FindFirst<PopulateEndUserDashboard>();
    }
    DataManager* data = nullptr;
    // Shared with the ports: the page works through the installed port while the test reads the
    // records from its own handle.
    std::shared_ptr<ScriptedTours> tours = std::make_shared<ScriptedTours>();
    std::shared_ptr<Pages> pages = std::make_shared<Pages>();
    std::shared_ptr<Toasts> toasts = std::make_shared<Toasts>();
};

TEST_F(TraineeHomeTest, WithoutSessionsTheFiguresAreSamples)
{
    profile().sFirstName = "  zo\u00eb ";
    auto* page = Open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->view.welcomeLabel->Text(), "Welcome, ZO\u00cb");
    EXPECT_EQ(page->view.improvementTile->Value(), "110%");
    EXPECT_EQ(page->view.completedTile->Value(), "30");
    EXPECT_EQ(page->view.highestSpeedTile->Value(), "4.00");
    EXPECT_EQ(page->view.bestScoreTile->Value(), "3.50");
    EXPECT_EQ(page->view.lastScoreTile->Value(), "3.50");
    EXPECT_EQ(page->view.initialBaselineLabel->Text(), "Initial Baseline:  N/A") << "the scene's text stays";
    EXPECT_FALSE(page->view.statisticsLock->isHidden()) << "no past sessions";
    EXPECT_FALSE(page->view.graphLock->isHidden());
    ASSERT_TRUE(page->graph);
    // The same 19 sample points that HomeGraphPoints::Samples gives, drawn because there is no
    // session to plot.
    EXPECT_EQ(page->graph->RenderedPoints().size(), 19u);
}

TEST_F(TraineeHomeTest, WithSessionsTheFiguresAreTheTrainees)
{
    // Two sessions are enough to open the statistics and the graph, although the leaderboard needs
    // three.
    SetSessions(2);
    // Cut to a whole number, not rounded: 57.8 has to read 57%, where rounding would give 58%.
    stats().fUserImprovement = 57.8f;
    stats().fLatestScore = 1.5f;
    stats().fBestScore = 2.25f;
    stats().fHighestSpeed = 3;
    stats().iSessionsCompleted = 2;
    // The final baseline is left at its default, which is why the current baseline below reads N/A
    // while this one reads 1.12.
    stats().fInitialBaseline = 1.12f;
    // The order is speed, targets, duration. The tooltip shows 0.7 of the speed, so 3.0 becomes
    // the 2.10 checked below.
    data->SessionsData->Assessment = AssessmentData{3.0f, 3, 6};
    auto* page = Open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->view.improvementTile->Value(), "57%");
    EXPECT_EQ(page->view.lastScoreTile->Value(), "1.50");
    EXPECT_EQ(page->view.bestScoreTile->Value(), "2.25");
    EXPECT_EQ(page->view.highestSpeedTile->Value(), "3.00");
    EXPECT_EQ(page->view.completedTile->Value(), "2");
    EXPECT_EQ(page->view.initialBaselineLabel->Text(), "Initial Baseline:  1.12");
    EXPECT_EQ(page->view.currentBaselineLabel->Text(), "Current Baseline:  N/A");
    EXPECT_FALSE(page->view.assessmentResults->isHidden());
    EXPECT_TRUE(page->view.assessmentTooltip->Text.contains("<b>2.10</b>"));
    EXPECT_EQ(page->view.currentSessionLabel->Text(), "<color=#FFDB99>Core tracking</color>");
    EXPECT_TRUE(page->view.graphLock->isHidden());
    EXPECT_TRUE(page->view.statisticsLock->isHidden());
    EXPECT_TRUE(qobject_cast<QWidget*>(page->view.startLock->Host())->isHidden()) << "the start is open";
    EXPECT_TRUE(page->view.startSessionButton->IsInteractable());
}

// A graph taller than the host's own minimum keeps its whole height: squeezed, its axis
// labels went under its scrollbar.
TEST_F(TraineeHomeTest, TheProgressCardTakesTheGraphsHeight)
{
    // Asks for 120 more than the home's own graph height, so a host that kept its usual minimum
    // would fail the check.
    pages->graphMinimum = Sizes::HomeGraph + 120;
    PopulateEndUserDashboard* page = Open();
    ASSERT_NE(page, nullptr);
    StepFrames(2);
    EXPECT_GE(page->view.graphHost->minimumHeight(), pages->graphMinimum);
}

TEST_F(TraineeHomeTest, AnInactiveAccountOrNoModeLocksTheStart)
{
    // One cause per round: first an inactive account that has a mode, then an active account that
    // has none. Both lock the button, and both show the same disabled-account text.
    for (const bool inactive : {true, false}) {
        SCOPED_TRACE(inactive ? "inactive" : "no mode");
        // The status reads the other way from its name: "1" is the inactive account and "0" the
        // active one.
        profile().bCurStatus = inactive ? "1" : "0";
        NextWithModes(inactive ? std::vector<QString>{"Core"} : std::vector<QString>{});
        auto* page = Open();
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->view.startSessionButton->IsInteractable());
        EXPECT_EQ(page->view.startLock->Text, "Your account is disabled");
    }
}

TEST_F(TraineeHomeTest, WithoutTheNextSessionTheFiguresKeepTheSceneAndTheRestGoesOn)
{
    // Takes the whole record away, not just its modes. The tiles then keep the dash they had in
    // the scene.
    data->NextSessionInfo.reset();
    // Makes the billing button appear, which gives a later start-up step a visible trace even
    // though the figures were skipped.
    profile().IsB2C = true;
    auto* page = Open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->view.improvementTile->Value(), "\u2014");
    EXPECT_FALSE(page->view.billingButton->isHidden()) << "step 5 still runs";
    EXPECT_TRUE(tours->Names().contains("LoadEnduser"));
}

TEST_F(TraineeHomeTest, TabsFollowTheProfile)
{
    const struct {
        const char* name;
        // SubAccountInfo opens with the free places and the reminder count, and ends with the
        // pending members. A free place or a pending member is enough to show the family tab; an
        // empty record counts the same as none.
        std::optional<SubAccountInfo> family;
        bool shown;
    } rows[] = {
        {"no family record", std::nullopt, false},
        {"nothing in it", SubAccountInfo{}, false},
        {"a free place", SubAccountInfo{1, 0, {}, {}}, true},
        {"a pending member", SubAccountInfo{0, 0, {}, {SubAccountData{"a@b"}}}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        profile().SubAccountInfo = row.family;
        auto* page = Open();
        ASSERT_TRUE(page);
        EXPECT_EQ(!page->view.familyButton->isHidden(), row.shown);
        EXPECT_TRUE(page->view.billingButton->isHidden());
    }
}

TEST_F(TraineeHomeTest, LaunchModes)
{
    const struct {
        const char* name;
        // The preset is looked at first: blank or made of spaces, it leads to InitialSetup even
        // with 9 sessions. With a preset, past sessions or a later program lead to Training, and a
        // trainee with no session in program 1 gets the Demo.
        QString preset;
        int sessions, program;
        TrainingSceneType mode;
    } rows[] = {
        {"no preset", "", 9, 1, TrainingSceneType::InitialSetup},
        {"a preset of blanks", "   ", 9, 1, TrainingSceneType::InitialSetup},
        {"preset, sessions, program 1", "VXO Anaglyph", 4, 1, TrainingSceneType::Training},
        {"no session, program 3", "VXO Anaglyph", 0, 3, TrainingSceneType::Training},
        {"no session, program 1", "VXO Anaglyph", 0, 1, TrainingSceneType::Demo},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        profile().AnaglyphPreset = row.preset;
        SetSessions(row.sessions);
        NextWithModes({"Core"}, row.program);
        auto* page = Open();
        ASSERT_TRUE(page);
        // Starts from a page other than Home, so the check below proves that the click itself
        // wrote Home.
        data->PreviousEnduserDashPage = EnduserDashboardPage::IndividualStats;
        page->view.startSessionButton->onClick.Invoke();
        EXPECT_EQ(data->TrainingSceneType, row.mode);
        EXPECT_EQ(data->PreviousEnduserDashPage, EnduserDashboardPage::Home);
        EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::Training);
    }
}

// The leaderboard's first view: hidden without the organisation's opt-in, collapsed and
// locked below 3 sessions, else the saved view once the unlock tour closes.
TEST_F(TraineeHomeTest, LeaderboardPlacement)
{
    const struct {
        const char* name;
        bool optIn;
        int sessions;
        QString state;
        // 515 is the expanded panel, 60 the collapsed one and 0 the hidden one. Below three
        // sessions the panel stays at 60 whatever was saved, as the row with two sessions and
        // "show_expand" shows. From three on, a blank or unknown state opens it expanded.
        int width;
        // The switch appears just for an opted-in trainee past the lock. It is on for the
        // collapsed view as well as the expanded one, and off for "hide".
        bool switchShown, switchOn, unlockFired;
    } rows[] = {
        {"not opted in", false, 4, "", 0, false, false, false},
        {"no session", true, 0, "", 60, false, false, false},
        {"two sessions", true, 2, "show_expand", 60, false, false, false},
        {"blank state", true, 4, "", 515, true, true, true},
        {"hide", true, 4, "hide", 0, true, false, true},
        {"show_collapse", true, 4, "show_collapse", 60, true, true, true},
        {"another value", true, 4, "show_somehow", 515, true, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        profile().IsOptInLeaderboard = row.optIn;
        profile().LeaderboardState = row.state;
        SetSessions(row.sessions);
        auto* page = Open();
        ASSERT_TRUE(page);
        // Lets the view change and the overlay's fade run out; earlier, the width and the alpha
        // would still be on their way.
        StepFrames(30);
        EXPECT_EQ(page->view.leaderboard.layoutElement->width(), row.width);
        EXPECT_EQ(!page->view.leaderboardSwitchParent->isHidden(), row.switchShown);
        if (row.switchShown) {
            EXPECT_EQ(page->view.leaderboardSwitch->IsOn, row.switchOn);
        }
        EXPECT_EQ(tours->Names().contains("UnlockFeature"), row.unlockFired);
        EXPECT_EQ(CanvasGroup::On(page->view.leaderboard.dashboardOverlay)->Alpha(), 0) << "the home is uncovered";
        EXPECT_TRUE(page->view.leaderboard.dashboardOverlay->isHidden());
        // The opt-in is part of the condition: without it the whole board is hidden, so a lock on
        // it would have no meaning.
        const bool locked = row.optIn && row.sessions < 3;
        EXPECT_EQ(!page->view.leaderboard.collapsedLock->isHidden(), locked);
    }
}

TEST_F(TraineeHomeTest, TheTourChainRunsInOrderWithItsSkips)
{
    AuthData auth = *data->UserAuthData;
    // A copy is changed and handed back through SetAuthUserData. This last_login is the value
    // expected later as dateCompareLess of the NewFeature tour.
    auth.last_login = "2025-11-20T08:00:00";
    data->SetAuthUserData(auth);
    SetSessions(3);
    data->IsShowNewFeatures = true;
    stats().fInitialBaseline = 1.2f;
    // Two free places and no reminder yet, which ends the chain in the popup {2, true}.
    profile().SubAccountInfo = SubAccountInfo{2, 0, {}, {}};
    ASSERT_TRUE(Open());
    // The whole chain fits into the frames of Open() because the scripted tours close at once. The
    // baseline tour fires twice, the second time with the open-training parameter checked through
    // fired[4].
    EXPECT_EQ(tours->Names(), (QStringList{"CompleteSession", "LoadEnduser", "NewFeature", "CompleteInitialBaseline",
                                           "CompleteInitialBaseline"}));
    EXPECT_EQ(tours->fired[0].parameters, R"({"sessionNumber":3})");
    EXPECT_TRUE(tours->fired[0].queued && tours->fired[1].queued);
    EXPECT_EQ(tours->fired[2].parameters, R"({"userType":"enduser","dateCompareLess":"2025-11-20T08:00:00"})");
    EXPECT_TRUE(tours->fired[2].bypass);
    EXPECT_EQ(tours->fired[4].parameters, R"({"isAbleToDoOpenTraining":true})");
    EXPECT_FALSE(data->IsShowNewFeatures) << "the new features were shown";
    EXPECT_EQ(pages->familyPopups, (std::vector<std::pair<int, bool>>{{2, true}}));

    // Each skip: no new features (shown already), no baseline yet, no free family place.
    stats().fInitialBaseline = 0;
    profile().SubAccountInfo.reset();
    pages->familyPopups.clear();
    ASSERT_TRUE(Open());
    EXPECT_EQ(tours->Names(), (QStringList{"CompleteSession", "LoadEnduser"}));
    EXPECT_TRUE(pages->familyPopups.empty());

    // The flag went off during the first opening. It is raised again here so that the blank
    // last_login is the one reason left for NewFeature to stay away.
    data->IsShowNewFeatures = true;
    auth.last_login = "";
    data->SetAuthUserData(auth);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(tours->Names().contains("NewFeature")) << "a first sign-in has nothing new";
}

TEST_F(TraineeHomeTest, TheFamilyInvitationByReminderCount)
{
    // A fixed clock makes the ages in the rows exact: from 4 November to the 10th is 6 days, and
    // from the 2nd it is 8.
    data->CurrentLocalTime = [] { return QDateTime(QDate(2025, 11, 10), QTime(9, 0), Qt::UTC); };
    const struct {
        const char* name;
        // With 0 the popup comes as a first setup, here one day after the first login. With 1 it
        // comes as a reminder once the wait is over, and with 2 it stays away, even 40 days after
        // the login.
        int reminders;
        QString firstLogin;
        std::vector<std::pair<int, bool>> shown;
    } rows[] = {
        {"first time", 0, "2025-11-09T09:00:00Z", {{1, true}}},
        {"reminder after 6 days", 1, "2025-11-04T09:00:00Z", {}},
        {"reminder after 8 days", 1, "2025-11-02T09:00:00Z", {{1, false}}},
        {"reminded twice", 2, "2025-10-01T09:00:00Z", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        profile().SubAccountInfo = SubAccountInfo{1, row.reminders, {}, {}};
        profile().FirstLoginDate = row.firstLogin;
        pages->familyPopups.clear();
        ASSERT_TRUE(Open());
        EXPECT_EQ(pages->familyPopups, row.shown);
    }
}

TEST_F(TraineeHomeTest, ACompletedAcademyCourseUnlocksTheCoach)
{
    // The leaderboard's opt-in is not set here, so an UnlockFeature tour stands for the coach. The
    // locked button stays visible and just does not react.
    for (const bool done : {false, true}) {
        profile().HasCompletedAcademyCourse = done;
        auto* page = Open();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->view.coachButton->IsInteractable(), done);
        EXPECT_EQ(tours->Names().contains("UnlockFeature"), done);
        EXPECT_FALSE(page->view.coachButton->isHidden());
    }
}

TEST_F(TraineeHomeTest, TheHelpLinksOrTheTiles)
{
    profile().SupportEmail = "help@example.org";
    profile().UserGuideName = "Guide";
    profile().UserGuideURL = "";
    auto* page = Open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->view.supportLabel->Text(), "help@example.org");
    EXPECT_EQ(page->view.userGuideLabel->Text(), "Guide");
    profile().UserGuideURL = "{\"tiles\":[]}";
    page = Open();
    EXPECT_TRUE(page->view.supportLabel->Text().isEmpty()) << "tiles, not links";
    // The help squares are filtered by role: the entry without one is for the trainee, the "admin"
    // entry is left out, so one of the two remains.
    profile().UserGuideURL = R"({"squares":[{"icon":"book","url":"https://g.example","name":"Guide"},)"
                             R"({"icon":"user","url":"https://g.example/a","name":"Admins","role":"admin"}]})";
    page = Open();
    ASSERT_EQ(page->view.helpSquares->tiles.Count(), 1) << "the trainee's tiles only";
    EXPECT_EQ(page->view.helpSquares->Shown().front().name, "Guide");
}

// The report without a writer behind the port: the button comes back with the reason beside it.
TEST_F(TraineeHomeTest, AReportThatCannotBeWrittenGivesTheButtonBack)
{
    // Well past the lock on the statistics, so the missing writer is what stops the report.
    SetSessions(21);
    auto* page = Open();
    ASSERT_TRUE(page);
    page->view.reportButton->onClick.Invoke();
    // Button, loader and message are checked together after two frames, so a page that gave back
    // the button but left its loader turning would fail.
    StepFrames(2);
    EXPECT_TRUE(page->view.reportButton->IsInteractable());
    EXPECT_TRUE(page->view.reportLoader->isHidden());
    EXPECT_FALSE(page->view.reportError->isHidden());
    EXPECT_EQ(page->view.reportError->Text(), "The progress report is not available in this version.");
}

TEST_F(TraineeHomeTest, TheReportTakesTheLabelsAndTheLastTwentyPoints)
{
    // One session above the limit of twenty and a count well below it.
    for (const int count : {21, 3}) {
        SCOPED_TRACE(count);
        SetSessions(count);
        stats().fInitialBaseline = 1.5f;
        stats().fFinalBaseline = 2.25f;
        stats().fUserImprovement = 12.9f;
        auto* page = Open();
        ASSERT_TRUE(page);
        // Asks the page for the request directly, so no writer is needed to see what a report
        // would contain.
        const ProgressReportRequest r = page->BuildReport();
        EXPECT_EQ(r.name, "Alex Martin");
        EXPECT_EQ(r.filter, count > 20 ? "ALL TIME \u2022 ALL PROGRAMS[LAST 20 SESSIONS]" : "ALL TIME \u2022 ALL PROGRAMS");
        EXPECT_EQ(r.avgImprovement, "12%");
        EXPECT_FLOAT_EQ(r.initialBaseline, 1.5f);
        EXPECT_FLOAT_EQ(r.currentBaseline, 2.25f);
        ASSERT_EQ(int(r.sessions.size()), std::min(count, 20));
        // The oldest sessions are dropped: of 21 the report keeps 2 to 21, and of 3 it keeps 1 to
        // 3. The note about the last 20 goes into the filter text just in the first case.
        EXPECT_EQ(r.sessions.front().first, count > 20 ? 2 : 1);
        EXPECT_EQ(r.sessions.back().first, count);
    }
}

TEST_F(TraineeHomeTest, OfflineHasNoReportButton)
{
    for (const auto type : {DataManager::ConfigType::Offline, DataManager::ConfigType::Local}) {
        // Set before Open(), as the button's visibility is read from the page built after the
        // change.
        data->UseConfigType = type;
        auto* page = Open();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->view.reportButton->isHidden(), type == DataManager::ConfigType::Offline);
    }
}

TEST_F(TraineeHomeTest, EscapeGoesBackOnlyForAnAdministrator)
{
    // Registered before the trainee's half too, so that a wrong step back would really reach this
    // scene and show up in the check.
    SceneManager::Get().Register(SceneNames::OrganizationDashboard, [](Scene&) {});
    ASSERT_TRUE(Open());
    Input::InjectKeyDown(Qt::Key_Escape);
    StepFrames(3);
    // The key is let go before the second half; the press there has to count as a new one.
    Input::InjectKeyUp(Qt::Key_Escape);
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::EndUserDashboard) << "an ordinary trainee stays";

    AuthData auth = *data->UserAuthData;
    auth.role = "ORG_ADMIN";
    data->SetAuthUserData(auth);
    ASSERT_TRUE(Open());
    Input::InjectKeyDown(Qt::Key_Escape);
    // One frame sees the key go down before it is released; the four after it leave time for the
    // scene change.
    Step();
    Input::InjectKeyUp(Qt::Key_Escape);
    StepFrames(4);
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::OrganizationDashboard);
}

// The home of a trainee with sessions, an assessment and the leaderboard, as a picture.
TEST_F(TraineeHomeTest, Screenshot)
{
    SetSessions(6, 1.4f);
    // Replaces the common score by a rising line from 0.9 to 1.65, which gives the picture a curve
    // to show.
    for (int i = 0; i < 6; ++i) data->SessionsData->Sessions[std::size_t(i)].fNormAt4 = 0.9f + 0.15f * float(i);
    data->SessionsData->Assessment = AssessmentData{1.12f, 4, 8};
    stats() = UserStats{};
    stats().fUserImprovement = 41;
    stats().fLatestScore = 1.58f;
    stats().fBestScore = 1.58f;
    stats().fHighestSpeed = 1.74f;
    stats().iSessionsCompleted = 6;
    stats().fInitialBaseline = 1.12f;
    profile().IsOptInLeaderboard = true;
    profile().LeaderboardState = "show_expand";
    NextWithModes({"Core tracking", "Sustain"});
    // Loads the scene without Open(), because the window has to be sized and shown before the
    // frames run: the layout is then worked out at 1440 by 900.
    SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
    QWidget* view = CurrentScene().View();
    view->window()->resize(1440, 900);
    view->show();
    StepFrames(40);
    auto* page = SceneManager::Get().FindFirst<PopulateEndUserDashboard>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->view.leaderboard.layoutElement->width(), 515);
    EXPECT_GT(page->view.startSessionButton->height(), 20) << "the start is not squeezed";
    // The folder is relative to the working directory and has to exist before save(), which does
    // not create it.
    QDir().mkpath("screenshots");
    EXPECT_TRUE(view->grab().save("screenshots/trainee-home.png"));

    // Until the unlock tour closes the leaderboard has no view and the home stays covered.
    tours->hold = true;
    // The tours are held from before this load, so the unlock tour stays open and the saved view
    // is not applied. The overlay therefore has to remain opaque over the whole home page.
    SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
    CurrentScene().View()->window()->resize(1440, 900);
    CurrentScene().View()->show();
    StepFrames(5);
    page = SceneManager::Get().FindFirst<PopulateEndUserDashboard>();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->view.leaderboard.dashboardOverlay->isHidden());
    EXPECT_EQ(CanvasGroup::On(page->view.leaderboard.dashboardOverlay)->Alpha(), 1);
    EXPECT_EQ(page->view.leaderboard.dashboardOverlay->size(), page->view.homePage->size());
    EXPECT_TRUE(CurrentScene().View()->grab().save("screenshots/trainee-home-covered.png"));
    // Affects later tours alone; those already in held keep their OnClose unrun.
    tours->hold = false;
}

// A view change on a hand-stepped clock: the width half way at half time, the overlays
// blocking until they have faded, and a scene change half way ends it quietly.
TEST_F(TraineeHomeTest, TheLeaderboardViewChangeAnimatesAndEndsWithTheScene)
{
    profile().IsOptInLeaderboard = true;
    profile().LeaderboardState = "hide";
    SetSessions(4);
    auto* page = Open();
    ASSERT_TRUE(page);
    // Lets the first placement settle at width 0, so that the move below has a known start.
    StepFrames(30);
    LeaderboardPanel* panel = page->leaderboard;
    // Refers into the panel, which goes with its scene: neither may be used after the load of
    // Login below.
    const LeaderboardPanelView& v = panel->view;
    ASSERT_EQ(v.layoutElement->width(), 0);

    panel->Expand(true, false);
    EXPECT_TRUE(CanvasGroup::On(v.dashboardOverlay)->BlocksRaycasts());
    EXPECT_EQ(CanvasGroup::On(v.graphGroup)->Alpha(), 0) << "the graph hides while the panel moves";
    // Half of a move that takes 0.15 seconds, so the width should be about 257 of 515, give or
    // take one.
    Step(0.075);
    EXPECT_NEAR(v.layoutElement->width(), 515 / 2, 1);
    Step(0.075);
    // One more frame after the full 0.15 seconds, so the end value is in place before the exact
    // width is compared.
    Step(1.0 / 60);
    EXPECT_EQ(v.layoutElement->width(), 515);
    EXPECT_TRUE(CanvasGroup::On(v.dashboardOverlay)->BlocksRaycasts()) << "still fading";
    // The fade outlasts the move. After it the overlay must let clicks through again and the graph
    // must be back.
    StepFrames(12);
    EXPECT_FALSE(CanvasGroup::On(v.dashboardOverlay)->BlocksRaycasts());
    EXPECT_EQ(CanvasGroup::On(v.dashboardOverlay)->Alpha(), 0);
    EXPECT_EQ(CanvasGroup::On(v.graphGroup)->Alpha(), 1);
    EXPECT_FALSE(v.expandedView->isHidden());

    panel->Collapse(true, false);
    // A third of the way into the move. The twenty frames after the scene change are more than it
    // had left, so an animation still running on the removed panel would show itself here.
    Step(0.05);
    SceneManager::Get().LoadScene(SceneNames::Login);
    StepFrames(20);
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::Login);
}
}
