/*
 * Opens the trainee and organisation dashboards on an offline data manager and checks what they
 * show, where their buttons lead and what they leave behind for the next scene. A test signs in by
 * filling the data manager's caches, adjusts them, and then loads a scene whose page reads them,
 * so the caches have to be ready before the scene opens. Pages built by other features and tours
 * come in through ports, where tests install small recorders. The data manager, the ports and the
 * scene manager are shared state, which is why the fixture resets several of them around each
 * test.
 */
#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "core/data/RemoteConfig.h"
#include "core/net/ApiHooks.h"
#include "core/tours/OnboardingHighlightTarget.h"
#include "dashboards/DashboardTargets.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "dashboards/OrganizationPages.h"
#include "dashboards/PopulateEndUserDashboard.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "engine/widgets/Label.h"
#include "ui/tabs/TabPagePort.h"
#include "core/tours/TourTriggers.h"
#include "tests/support/EngineFixture.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>

namespace {
// Registers the scenes and gives each test a fresh data manager. Scenes are only registered here;
// their pages are built when a test loads them.
class DashboardScenesTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The manager is dropped first, so caches filled by an earlier test cannot show up in this
        // one.
        Singleton<DataManager>::ResetForTests();
        ApiHooks::Reset();
        // The dashboards reach the data manager through this store, so it is installed before any
        // scene can be built.
        DashboardStorePort::Install(std::make_shared<DataManagerDashboardStore>());
        // An empty login scene is enough, as signing out is checked by the active scene's name
        // alone.
        SceneManager::Get().Register(SceneNames::Login, [](Scene&) {});
        SceneManager::Get().Register(SceneNames::EndUserDashboard,
                                     [](Scene& s) { PopulateEndUserDashboard::Build(s); });
        SceneManager::Get().Register(SceneNames::OrganizationDashboard,
                                     [](Scene& s) { PopulateOrganizationDashboard::Build(s); });
        // The settings go in ahead of Instance, the first request for the manager after its reset,
        // so that it starts offline.
        DataManager::SetStartupSettings({{}, DataManager::ConfigType::Offline});
        data = DataManager::Instance();
        Step();
    }
    void TearDown() override
    {
        // The engine is reset first, while the hooks and the store that its objects may use are
        // still in place. The base teardown comes last.
        Engine::ResetForTests(clock);
        ApiHooks::Reset();
        // Empty settings go back in so that the offline choice does not outlive this fixture.
        DataManager::SetStartupSettings({});
        DashboardStorePort::Reset();
        EngineFixture::TearDown();
    }
    // Puts a signed-in user with a profile and an organisation record straight into the caches.
    // Those records are replaced whole, so a loop can call this for each row and undo what the row
    // before removed. The session, statistics and next-session caches are not touched; tests that
    // depend on them set or reset them on their own.
    void SignedInAs(const QString& role)
    {
        AuthData auth;
        auth.role = role;
        // The token only has to be non-empty, so that the sign-out test can see it disappear.
        auth.access_token = "t";
        data->SetAuthUserData(auth);
        UserInfo user;
        user.sFirstName = "Alex";
        user.sLastName = "Martin";
        user.sEmail = "alex@example.com";
        // This differs from the record's name below, so a text on the page shows which of the two
        // it came from.
        user.sOrgName = "Profile Org";
        data->AllUserInfo = ::AllUserInfo{};
        data->AllUserInfo->Data = user;
        OrgInfoData org;
        org.OrgDetails = OrgInfoDetails{};
        org.OrgDetails->OrgName = "Northbridge";
        // These are the figures the organisation tests expect on the tiles: 5 members, 2 trainers,
        // and one listed group.
        org.OrgDetails->NumUsers = 5;
        org.OrgDetails->NumAdmins = 2;
        org.OrgGroups = {{"g1", "Morning Group", "Alex"}};
        data->OrganizationInfo = org;
    }
    // Loads the scene afresh and returns its page, or null when the scene has none, which is why
    // callers assert on it. A page pointer from an earlier call must not be used after this one.
    template <class Page>
    Page* Open(const QString& scene)
    {
        SceneManager::Get().LoadScene(scene);
        StepFrames(2);
        return SceneManager::Get().FindFirst<Page>();
    }
    DataManager* data = nullptr;
};

// The texts a user can read inside a widget.
QStringList ShownTexts(QWidget* widget)
{
    QStringList out;
    for (Label* label : widget->findChildren<Label*>())
        if (label->isVisibleTo(widget) && !label->Text().isEmpty()) out << label->Text();
    return out;
}

// A read that failed or did not parse leaves its cache empty. The page used to read that as
// "none" (sample figures or zeros beside a list that never came); its figures stay unknown.
TEST_F(DashboardScenesTest, FiguresOfAReadThatFailedStayUnknown)
{
    // The values reappear in the last row as "6" and "1.50", the score being written with two
    // decimals.
    UserStats six;
    six.iSessionsCompleted = 6;
    six.fBestScore = 1.5f;
    // Both tiles need both reads. With the statistics present but no session list, the best score
    // is unknown too; with the sessions present but no statistics, the completed count is not
    // taken from the list's length.
    const struct {
        const char* name;
        bool sessionsRead, statsRead, nextRead;
        QString completed, best;
    } rows[] = {
        {"every read failed", false, false, false, "\u2014", "\u2014"},
        {"the session list did not parse", false, true, true, "\u2014", "\u2014"},
        {"the statistics failed", true, false, true, "\u2014", "\u2014"},
        {"all read", true, true, true, "6", "1.50"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SignedInAs("END_USER");
        // Signing in leaves these three caches alone, so without the resets a row would see what
        // the row before it had read.
        data->SessionsData.reset();
        data->AllUserStats.reset();
        data->NextSessionInfo.reset();
        if (row.sessionsRead) {
            AllSessionsData sessions;
            sessions.Sessions.resize(6);
            data->SessionsData = sessions;
        }
        if (row.statsRead) {
            data->AllUserStats = AllUserStats{};
            data->AllUserStats->Data = six;
        }
        if (row.nextRead) {
            // The answer is present but names no program, which differs from a read that never
            // came.
            data->NextSessionInfo = NextSessionInfo{};
            data->NextSessionInfo->Data = CurrentSessionInfo{};
        }
        auto* page = Open<PopulateEndUserDashboard>(SceneNames::EndUserDashboard);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->view.completedTile->Value(), row.completed);
        EXPECT_EQ(page->view.bestScoreTile->Value(), row.best);
    }
}

// The organisation's counts come from its record's details: without the record, or with a
// record that lacks them, they stay unknown instead of "0" beside the groups it lists.
TEST_F(DashboardScenesTest, CountsOfAnOrganisationRecordThatFailedStayUnknown)
{
    // The two levels fail separately. The groups list hangs on the record itself, so it still
    // shows Morning Group when the details are missing, while the counts come from the details and
    // turn to a dash.
    const struct {
        const char* name;
        bool record, details;
        QString members, groups, programs, groupsList;
    } rows[] = {
        {"the record failed", false, false, "\u2014", "\u2014", "\u2014",
         "The organisation record could not be loaded."},
        {"the record lacks its details", true, false, "\u2014", "\u2014", "\u2014", "Morning Group"},
        {"the whole record", true, true, "5", "1", "0", "Morning Group"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SignedInAs("ORG_SUADMIN");
        // Signing in supplies a complete record, and each row then takes away what it lacks.
        // NumGroups is set only for the whole record, to match its one listed group.
        if (!row.record) data->OrganizationInfo.reset();
        else if (!row.details) data->OrganizationInfo->OrgDetails.reset();
        else data->OrganizationInfo->OrgDetails->NumGroups = 1;
        auto* page = Open<PopulateOrganizationDashboard>(SceneNames::OrganizationDashboard);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->view.membersTile->Value(), row.members);
        EXPECT_EQ(page->view.groupsTile->Value(), row.groups);
        // The 2 is the details' NumAdmins, so this tile follows the details just as the other
        // counts do.
        EXPECT_EQ(page->view.trainersTile->Value(), row.details ? "2" : "\u2014");
        EXPECT_EQ(page->view.programsTile->Value(), row.programs);
        EXPECT_TRUE(ShownTexts(page->view.groups).contains(row.groupsList))
            << ShownTexts(page->view.groups).join(" | ").toStdString();
        // A list that could not be loaded must not read like an organisation that has no groups.
        EXPECT_FALSE(ShownTexts(page->view.groups).contains("No groups yet."));
    }
}

// The welcome uses the first name in capitals, and the card shows the full name with its initials.
// An END_USER gets neither of the buttons that lead to an organisation.
TEST_F(DashboardScenesTest, TheTraineePageShowsWhoIsSignedIn)
{
    SignedInAs("END_USER");
    auto* page = Open<PopulateEndUserDashboard>(SceneNames::EndUserDashboard);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->view.welcomeLabel->Text(), "Welcome, ALEX");
    const QStringList shown = ShownTexts(CurrentScene().View());
    EXPECT_TRUE(shown.contains("Alex Martin")) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.contains("AM"));
    EXPECT_TRUE(page->view.backToOrganisationButton->isHidden());
    EXPECT_TRUE(page->view.yourOrganisationButton->isHidden());
}

// The profile failed: the welcome has no name rather than a made-up one.
TEST_F(DashboardScenesTest, WithoutAProfileTheCardSaysNothingItDoesNotKnow)
{
    SignedInAs("END_USER");
    // The role set at sign-in stays, so the trainee page still opens with only the profile and the
    // organisation missing.
    data->AllUserInfo.reset();
    data->OrganizationInfo.reset();
    auto* page = Open<PopulateEndUserDashboard>(SceneNames::EndUserDashboard);
    ASSERT_TRUE(page);
    // The greeting keeps its fixed part, including the space after the comma, and adds nothing.
    EXPECT_EQ(page->view.welcomeLabel->Text(), "Welcome, ");
    EXPECT_FALSE(ShownTexts(CurrentScene().View()).contains("SU")) << "no initials of a placeholder name";
}

TEST_F(DashboardScenesTest, SigningOutForgetsTheUserAndOpensTheLoginScene)
{
    SignedInAs("END_USER");
    auto* page = Open<PopulateEndUserDashboard>(SceneNames::EndUserDashboard);
    ASSERT_TRUE(page);
    page->view.signOutButton->Press();
    // The scene change and the cleared user data are checked after two frames.
    StepFrames(2);
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::Login);
    EXPECT_FALSE(data->UserAuthData.has_value());
    EXPECT_FALSE(data->AllUserInfo.has_value());
    EXPECT_TRUE(data->AccessToken.isEmpty());
}

// Only the trainers' figure depends on the role; the member count, the group rows and the trainee
// view button are the same for both.
TEST_F(DashboardScenesTest, TrainerFiguresAreForSuperAdministratorsOnly)
{
    const struct {
        const char* role;
        bool trainersShown;
    } rows[] = {{"ORG_SUADMIN", true}, {"ORG_ADMIN", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.role);
        SignedInAs(row.role);
        auto* page = Open<PopulateOrganizationDashboard>(SceneNames::OrganizationDashboard);
        ASSERT_TRUE(page);
        // A trainer's figure is invisible but keeps its place.
        EXPECT_FALSE(page->view.trainersTile->isHidden());
        // An alpha of 0 alone would leave an unseen figure that still takes clicks, so it is made
        // non-interactable as well.
        EXPECT_EQ(page->view.trainersFigure->Alpha(), row.trainersShown ? 1.f : 0.f);
        EXPECT_EQ(page->view.trainersFigure->Interactable(), row.trainersShown);
        EXPECT_EQ(page->view.membersTile->Value(), "5");
        EXPECT_EQ(page->view.groups->ShownRows(), 1);
        EXPECT_FALSE(page->view.traineeViewButton->isHidden());
    }
}

// The same page that hides these two buttons from an END_USER shows them to an administrator, and
// the first leads back to the organisation scene.
TEST_F(DashboardScenesTest, AnAdministratorOnTheTraineePageCanGoBack)
{
    SignedInAs("ORG_ADMIN");
    auto* page = Open<PopulateEndUserDashboard>(SceneNames::EndUserDashboard);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->view.backToOrganisationButton->isHidden());
    EXPECT_FALSE(page->view.yourOrganisationButton->isHidden());
    page->view.backToOrganisationButton->Press();
    StepFrames(3);
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::OrganizationDashboard);
}
}

TEST_F(DashboardScenesTest, TheTileOpensTheAnaglyphSettings)
{
    // The fixture does not register the training scene, so tests that lead there add an empty one.
    SceneManager::Get().Register(SceneNames::Training, [](Scene&) {});
    SignedInAs("END_USER");
    auto* page = Open<PopulateEndUserDashboard>(SceneNames::EndUserDashboard);
    ASSERT_TRUE(page);
    // Set to another page first, so that the Home checked below can only come from the click.
    data->PreviousEnduserDashPage = EnduserDashboardPage::IndividualStats;
    page->view.anaglyphSettingsButton->onClick.Invoke();
    EXPECT_EQ(data->TrainingSceneType, TrainingSceneType::AnaglyphSettings);
    EXPECT_EQ(data->PreviousEnduserDashPage, EnduserDashboardPage::Home);
    // No frame is stepped in between: the new scene's name is already the active one when the
    // click returns.
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::Training);
}

// The preset is decisive first: without one the setup opens, even after 2 sessions. With a preset,
// a trainee at position 1 who has no sessions gets the demo, and one with 2 sessions goes to
// training.
TEST_F(DashboardScenesTest, TheStartOpensTheLaunchModeOfTheTraineesPresetSessionsAndProgram)
{
    SceneManager::Get().Register(SceneNames::Training, [](Scene&) {});
    SignedInAs("END_USER");
    CurrentProgramInfo program;
    // The position is 1 in all rows, so the session count alone separates the demo from training.
    program.iCurrentVXP = 1;
    data->NextSessionInfo = NextSessionInfo{};
    data->NextSessionInfo->Data = CurrentSessionInfo{};
    data->NextSessionInfo->Data->CurrentProgramInfo = program;
    struct Row {
        const char* name;
        QString preset;
        int sessions;
        TrainingSceneType expected;
    };
    const Row rows[] = {
        {"no display preset", "", 2, TrainingSceneType::InitialSetup},
        {"newcomer at position 1", "VXO Anaglyph", 0, TrainingSceneType::Demo},
        {"trained before", "VXO Anaglyph", 2, TrainingSceneType::Training},
    };
    for (const Row& row : rows) {
        data->AllUserInfo->Data->AnaglyphPreset = row.preset;
        AllSessionsData sessions;
        sessions.Sessions.resize(static_cast<std::size_t>(row.sessions));
        data->SetSessionsData(sessions);
        // The page is opened again for each row, since the click before it left for the training
        // scene and the page reads the row's preset and sessions.
        auto* page = Open<PopulateEndUserDashboard>(SceneNames::EndUserDashboard);
        ASSERT_TRUE(page) << row.name;
        data->PreviousEnduserDashPage = EnduserDashboardPage::IndividualStats;
        page->view.startSessionButton->onClick.Invoke();
        EXPECT_EQ(data->TrainingSceneType, row.expected) << row.name;
        EXPECT_EQ(data->PreviousEnduserDashPage, EnduserDashboardPage::Home) << row.name;
        EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::Training) << row.name;
    }
}

// The training scene's ways out go back to the dashboard that opened last.
TEST_F(DashboardScenesTest, EachDashboardSetsThePageTheTrainingSceneReturnsTo)
{
    SignedInAs("ORG_ADMIN");
    // Starts at the other value, so that the first check sees a real change.
    data->PreviousDashPage = DashboardPage::Organization;
    ASSERT_TRUE(Open<PopulateEndUserDashboard>(SceneNames::EndUserDashboard));
    EXPECT_EQ(data->PreviousDashPage, DashboardPage::Enduser);
    ASSERT_TRUE(Open<PopulateOrganizationDashboard>(SceneNames::OrganizationDashboard));
    EXPECT_EQ(data->PreviousDashPage, DashboardPage::Organization);
    // Opening the trainee page a second time shows that the return page is set at each opening,
    // not just at the first.
    ASSERT_TRUE(Open<PopulateEndUserDashboard>(SceneNames::EndUserDashboard));
    EXPECT_EQ(data->PreviousDashPage, DashboardPage::Enduser);
}

// Open training comes from another feature through the page port: the trainee page shows it
// in place of the home, and the home button brings the home back.
TEST_F(DashboardScenesTest, TheTraineePageOpensOpenTrainingThroughItsPagePort)
{
    // Records which page was asked for and which widgets were passed. Returning true tells the
    // dashboard that the page was built.
    struct Pages : EndUserPages {
        std::vector<EndUserPage> built;
        // QPointer turns null when its widget is destroyed, which is how the test later sees that
        // the page is gone.
        QPointer<QWidget> lastHost, lastLayer;
        bool BuildPage(EndUserPage page, QWidget* host, QWidget* popupLayer) override
        {
            built.push_back(page);
            lastHost = host;
            lastLayer = popupLayer;
            return true;
        }
    };
    SignedInAs("END_USER");
    auto* page = Open<PopulateEndUserDashboard>(SceneNames::EndUserDashboard);
    ASSERT_TRUE(page);
    // Nothing has been installed by this test yet, so the request builds no page and openPage
    // stays null.
    page->view.openTrainingButton->onClick.Invoke();
    EXPECT_FALSE(page->view.homePage->isHidden()) << "no feature builds it: the home stays";
    EXPECT_FALSE(page->openPage);

    auto pages = std::make_shared<Pages>();
    // Installed while the dashboard is already open: the port is looked up at the click, so no
    // reload is needed.
    EndUserPagesPort::Install(pages);
    page->view.openTrainingButton->onClick.Invoke();
    ASSERT_EQ(pages->built, std::vector<EndUserPage>{EndUserPage::OpenTraining});
    // The page goes into its own host, while the popup layer is the scene's whole view.
    EXPECT_EQ(pages->lastHost, page->openPage);
    EXPECT_EQ(pages->lastLayer, CurrentScene().View());
    EXPECT_TRUE(page->view.homePage->isHidden());
    EXPECT_FALSE(page->view.pageHost->isHidden());
    EXPECT_FALSE(page->view.homeButton->isHidden());
    // The two buttons trade places: home shows while the page is open, open training shows while
    // the home does.
    EXPECT_TRUE(page->view.openTrainingButton->isHidden());

    page->view.homeButton->onClick.Invoke();
    // The host goes away within these frames, so its pointer is read only afterwards.
    StepFrames(2);
    EXPECT_FALSE(pages->lastHost) << "the page is gone";
    EXPECT_FALSE(page->view.homePage->isHidden());
    EXPECT_FALSE(page->view.openTrainingButton->isHidden());
    EndUserPagesPort::Reset();
}

// The session details page comes from another folder: its tour's target sits on the page's
// session picker, found by name, or on the page itself while it has none.
TEST_F(DashboardScenesTest, TheSessionDetailsPageCarriesItsTourTarget)
{
    struct Pages : EndUserPages {
        bool withPicker = true;
        QPointer<QWidget> picker, lastHost;
        bool BuildPage(EndUserPage, QWidget* host, QWidget* popupLayer) override
        {
            (void)popupLayer;
            lastHost = host;
            if (withPicker) {
                // The picker sits one level down, so a search of the host's direct children would
                // miss it.
                auto* column = new QWidget(host);
                picker = new QWidget(column);
                picker->setObjectName(QString::fromLatin1(DashboardTargets::IndividualStatsControlName));
            }
            return true;
        }
    };
    SignedInAs("END_USER");
    auto* page = Open<PopulateEndUserDashboard>(SceneNames::EndUserDashboard);
    ASSERT_TRUE(page);
    auto pages = std::make_shared<Pages>();
    EndUserPagesPort::Install(pages);
    for (bool withPicker : {true, false}) {
        SCOPED_TRACE(withPicker ? "with its picker" : "without a picker");
        pages->withPicker = withPicker;
        // The page is built anew on each opening, so the second round has a new host without a
        // picker and the target falls back to that host.
        page->OpenPage(EndUserPage::IndividualStats);
        QWidget* expected = withPicker ? pages->picker.data() : pages->lastHost.data();
        ASSERT_TRUE(expected);
        auto* target = Engine::GetComponent<OnboardingHighlightTarget>(expected);
        ASSERT_TRUE(target);
        EXPECT_EQ(target->Id, QString::fromLatin1(DashboardTargets::IndividualStats));
        page->view.homeButton->onClick.Invoke();
        StepFrames(2);
    }
    // No picker is made by now, so the host is where a target would have landed.
    page->OpenPage(EndUserPage::OpenTraining);
    EXPECT_FALSE(Engine::GetComponent<OnboardingHighlightTarget>(pages->lastHost)) << "other pages carry none";
    EndUserPagesPort::Reset();
}

// The session details page's tour starts when the page first shows a trainee who has
// sessions; coming back to it on the same visit starts nothing again.
TEST_F(DashboardScenesTest, TheSessionDetailsPageStartsItsTourOnce)
{
    // Reports the page as built without adding anything to it, so the tour cannot depend on the
    // page's content.
    struct Pages : EndUserPages {
        bool BuildPage(EndUserPage, QWidget*, QWidget*) override { return true; }
    };
    struct Tours : TourTriggers {
        std::vector<std::optional<Json>> loads;
        // Keeps the parameters of page-load events only; other triggers are dropped.
        void TriggerEvent(EventSequence sequence) override
        {
            if (sequence.Trigger == SequenceTrigger::LoadPage) loads.push_back(sequence.Parameters);
        }
    };
    EndUserPagesPort::Install(std::make_shared<Pages>());
    // Each round opens a new dashboard with its own recorder, so "once" is measured per opened
    // dashboard.
    for (int past : {0, 3}) {
        SCOPED_TRACE(past);
        auto tours = std::make_shared<Tours>();
        TourTriggersPort::Install(tours);
        SignedInAs("END_USER");
        AllSessionsData sessions;
        sessions.Sessions.resize(static_cast<std::size_t>(past));
        data->SetSessionsData(sessions);
        auto* page = Open<PopulateEndUserDashboard>(SceneNames::EndUserDashboard);
        ASSERT_TRUE(page);
        // Two visits for a trainee with 3 sessions would give a count of 2 if the page did not
        // remember its first start.
        for (int visit = 0; visit < 2; ++visit) {
            page->OpenPage(EndUserPage::IndividualStats);
            page->view.homeButton->onClick.Invoke();
            StepFrames(2);
        }
        // Counting by the exact parameters leaves out page-load events with other parameters.
        const auto named = std::count(tours->loads.begin(), tours->loads.end(),
                                       std::optional<Json>(Json{{"name", "individual stats"}}));
        EXPECT_EQ(named, past > 0 ? 1 : 0);
        TourTriggersPort::Reset();
    }
    EndUserPagesPort::Reset();
}

// The organisation dashboard's pages sit on one page selector, numbered as the remembered
// pages number them: the home at 2, the programs page at 5 under the name its tour knows. A
// page no feature builds has no tab.
TEST_F(DashboardScenesTest, TheOwnersHeaderButtonsOpenSettingsAndBilling)
{
    // Builds only the two pages that are reached from the header; null tells the dashboard that a
    // page does not exist.
    struct Pages : OrganizationPages {
        QWidget* BuildPage(OrganizationPage page, QWidget* parent) override
        {
            const bool built = page == OrganizationPage::Settings || page == OrganizationPage::Billing;
            return built ? new QWidget(parent) : nullptr;
        }
    };
    OrganizationPagesPort::Install(std::make_shared<Pages>());
    SignedInAs("ORG_SUADMIN");
    auto* page = Open<PopulateOrganizationDashboard>(SceneNames::OrganizationDashboard);
    ASSERT_TRUE(page);
    // The two entries are the home and its help. Settings and billing are built and can be opened,
    // but only through the header buttons.
    EXPECT_EQ(page->pageButtons.size(), 2u) << "neither page has a tab";
    page->view.settingsButton->onClick.Invoke();
    EXPECT_EQ(page->pages->CurrentTab, OrganizationDashboardPositions::Settings);
    // The name is given by the dashboard, since the widget from BuildPage has none.
    EXPECT_EQ(page->pages->TabPages[OrganizationDashboardPositions::Settings]->objectName(), "OrgSettings");
    EXPECT_TRUE(page->view.homePage->isHidden());
    // Billing is opened straight from settings, without a return to the home in between.
    page->view.billingButton->onClick.Invoke();
    EXPECT_EQ(page->pages->CurrentTab, OrganizationDashboardPositions::Billing);
    EXPECT_FALSE(page->pages->TabPages[OrganizationDashboardPositions::Billing]->isHidden());
    page->view.homeTab->onClick.Invoke();
    EXPECT_FALSE(page->view.homePage->isHidden());
}

TEST_F(DashboardScenesTest, TheOrganisationPagesHaveATabForEachBuiltPage)
{
    // Records each page the dashboard asks for and builds only the programs page.
    struct Pages : OrganizationPages {
        std::vector<OrganizationPage> asked;
        QWidget* BuildPage(OrganizationPage page, QWidget* parent) override
        {
            asked.push_back(page);
            return page == OrganizationPage::Programs ? new QWidget(parent) : nullptr;
        }
    };
    struct Tours : TabPagePort {
        std::vector<TourParameters> fired;
        void TriggerLoadPage(const TourParameters& parameters) override { fired.push_back(parameters); }
    };
    SignedInAs("ORG_ADMIN");
    auto* bare = Open<PopulateOrganizationDashboard>(SceneNames::OrganizationDashboard);
    ASSERT_TRUE(bare);
    ASSERT_EQ(bare->pageButtons.size(), 2u) << "the home and its help";
    EXPECT_EQ(bare->pageButtons[1].second->Text(), "Help");

    auto pages = std::make_shared<Pages>();
    auto tours = std::make_shared<Tours>();
    // Both ports go in before the scene is opened again, because the tabs are made while the
    // dashboard is built.
    OrganizationPagesPort::Install(pages);
    TabPagePortHolder::Install(tours);
    auto* page = Open<PopulateOrganizationDashboard>(SceneNames::OrganizationDashboard);
    ASSERT_TRUE(page);
    EXPECT_EQ(pages->asked.size(), 8u);  // settings and billing too, which have no tab
    EXPECT_FALSE(page->view.pageTabs->isHidden());
    ASSERT_EQ(page->pageButtons.size(), 3u);
    // The first part of a pair is the page's position in the selector, not its place in the row of
    // buttons: the second button leads to position 5.
    EXPECT_EQ(page->pageButtons[0].first, 2);
    EXPECT_EQ(page->pageButtons[0].second->Text(), "Home");
    EXPECT_EQ(page->pageButtons[1].first, 5);
    EXPECT_EQ(page->pageButtons[1].second->Text(), "Programs");
    QWidget* programs = page->pages->TabPages[5];
    ASSERT_TRUE(programs);
    EXPECT_EQ(programs->objectName(), "Programs");
    // The page exists from the start but stays hidden until its tab is chosen.
    EXPECT_TRUE(programs->isHidden());

    page->pageButtons[1].second->onClick.Invoke();
    EXPECT_EQ(page->pages->CurrentTab, 5);
    EXPECT_FALSE(programs->isHidden());
    EXPECT_TRUE(page->view.homePage->isHidden());
    ASSERT_EQ(tours->fired.size(), 1u);
    // The tour is told "program", which differs from the page's object name "Programs".
    EXPECT_EQ(tours->fired[0].front().second, "program");
    page->pageButtons[0].second->onClick.Invoke();
    page->pageButtons[1].second->onClick.Invoke();
    EXPECT_EQ(tours->fired.size(), 1u) << "the page's tour fires once";
    // Switching by the page's enum value reaches the home just as its tab does.
    page->pages->SwitchPage(OrgDashboardPage::Home);
    EXPECT_FALSE(page->view.homePage->isHidden());
    OrganizationPagesPort::Reset();
    TabPagePortHolder::Reset();
}

// The join requests' control a feature builds sits in the home's header, before the add-user
// button; without one the header is as before.
TEST_F(DashboardScenesTest, TheHomeHeaderCarriesTheJoinRequestsControl)
{
    // Offers only the header control and keeps a pointer to it, so the test can find where the
    // dashboard put it.
    struct Pages : OrganizationPages {
        QPointer<QWidget> made;
        QWidget* BuildJoinRequestsButton(QWidget* parent) override
        {
            made = new QWidget(parent);
            made->setObjectName("Requests");
            return made;
        }
    };
    auto pages = std::make_shared<Pages>();
    OrganizationPagesPort::Install(pages);
    SignedInAs("ORG_SUADMIN");
    auto* page = Open<PopulateOrganizationDashboard>(SceneNames::OrganizationDashboard);
    ASSERT_TRUE(page);
    ASSERT_TRUE(pages->made);
    // Positions mean something only once the layout has run, so the window is given a size and
    // shown, and its events are processed before x and y are read.
    page->view.homePage->window()->resize(1440, 900);
    page->view.homePage->window()->show();
    StepFrames(2);
    QApplication::processEvents();
    // A shared parent also makes the coordinates below comparable, as each widget's position is
    // relative to its parent.
    EXPECT_EQ(pages->made->parentWidget(), page->view.addUserButton->parentWidget());
    EXPECT_EQ(pages->made->y(), page->view.demoButton->y()) << "in the header's row";
    EXPECT_LT(pages->made->x(), page->view.demoButton->x());
    EXPECT_TRUE(pages->made->isVisibleTo(page->view.homePage));
    OrganizationPagesPort::Reset();
}
