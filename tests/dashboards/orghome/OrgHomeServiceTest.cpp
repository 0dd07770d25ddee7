// The organisation home against the demo service over HTTP: what it fetches at start-up, and
// a failure of each of its calls.
#include "tests/dashboards/orghome/OrgHomeFixture.h"

#include "core/net/LogMasking.h"
#include "engine/widgets/RichText.h"
#include "tools/fakeservice/Fault.h"

namespace {
class OrgHomeServiceTest : public OrgHomeFixture {};

TEST_F(OrgHomeServiceTest, TheHomeShowsTheDemoFiguresNewsAndMilestones)
{
    ASSERT_TRUE(Open());
    const OrganizationHomeStatsView& stats = page->homeStats->view;
    EXPECT_FALSE(stats.content->isHidden());
    // SignIn puts 5 users into the organisation's record, so a home that merely copied that number
    // would fail here.
    EXPECT_EQ(stats.torus.TotalUsersCount->Text(), "6");
    EXPECT_EQ(page->homeStats->Milestones->view.rows.Count(), 3);
    // Open waits for the statistics only; news and join requests arrive on their own and are
    // waited for separately.
    ASSERT_TRUE(Pump([&] { return page->view.newsLoader->isHidden(); }));
    EXPECT_EQ(page->view.newsGroup->Alpha(), 1.f) << "every card is ready";
    ASSERT_EQ(page->newsCards.size(), 2u);
    EXPECT_EQ(page->view.news.At(1)->_title->Text(), RichText::Literal(QString::fromUtf8("Attention at work \u2013 five habits that last")));
    EXPECT_TRUE(page->newsCards[1]->ArticleUrl().endsWith("/content/blog/"));
    EXPECT_EQ(page->view.welcomeLabel->Text(), "Welcome, OLIVIA");
    ASSERT_TRUE(Pump([&] { return !pagesPort->joinRequests.empty(); }));
    ASSERT_EQ(pagesPort->joinRequests[0].size(), 3u);
    EXPECT_EQ(pagesPort->joinRequests[0][0].Email, "casey.reed@example.net");
    // Exactly one call, with the owner flag set, for the one load of the scene.
    EXPECT_EQ(pagesPort->tableInits, std::vector<bool>{true});
}

// A failed statistics reply shows its error in the block instead of an endless loader; the
// next refresh draws again.
TEST_F(OrgHomeServiceTest, AFailedStatisticsReplyShowsAnErrorUntilTheNextRefresh)
{
    // The fault is used up by one matching call, so the refresh further down gets the demo's reply
    // again.
    service.SetNextFault(RouteKey::Exact("GET", "/api/admin/GetOrgStats"), Fault::Status(500, "{}"));
    ASSERT_TRUE(Open());
    const OrganizationHomeStatsView& stats = page->homeStats->view;
    EXPECT_FALSE(stats.error->isHidden());
    EXPECT_EQ(stats.error->Text(), OrganizationHomeStats::ErrorText);
    EXPECT_TRUE(stats.content->isHidden());

    page->RefreshOrganizationHomeStats();
    // Checked before any frame is stepped: the loader must be back as soon as the refresh starts,
    // or the wait below would end at once on the old state.
    EXPECT_FALSE(stats.Loader->isHidden());
    ASSERT_TRUE(Pump([&] { return stats.Loader->isHidden(); }));
    EXPECT_TRUE(stats.error->isHidden());
    EXPECT_FALSE(stats.content->isHidden());

    // This time the status is a success and only the content is unusable, which must end in the
    // same error text.
    Reply("GET", "admin/GetOrgStats", R"({"Data":null,"Result":"Fail","Message":""})");
    page->RefreshOrganizationHomeStats();
    ASSERT_TRUE(Pump([&] { return stats.Loader->isHidden(); }));
    EXPECT_FALSE(stats.error->isHidden()) << "a reply without data is no figures either";
}

// Two failures at different depths: without the list there are no cards to show and the group
// stays transparent, while a missing blog page costs only that card's texts.
TEST_F(OrgHomeServiceTest, AFailedNewsListHidesItsLoaderAndAFailedBlogPageStillShowsTheList)
{
    service.SetNextFault(RouteKey::Exact("GET", "/api/admin/GetNewsArticles"), Fault::Status(500, "{}"));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Pump([&] { return page->view.newsLoader->isHidden(); }));
    EXPECT_EQ(page->view.newsGroup->Alpha(), 0.f);

    // The first fault is spent, so this load gets the list and fails only at the page behind the
    // blog card.
    service.SetNextFault(RouteKey::Exact("GET", "/content/blog/"), Fault::Status(404, "missing"));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Pump([&] { return page->view.newsLoader->isHidden(); }));
    EXPECT_EQ(page->view.newsGroup->Alpha(), 1.f) << "the blog card is ready with its built-in texts";
    EXPECT_EQ(page->view.news.At(1)->_title->Text(), RichText::Literal("Vexora's Latest Blog Posts"));
}

// The button is locked while the tip is fetched, which keeps a second press from starting another
// request. A failure must unlock it, show the error and load no training.
TEST_F(OrgHomeServiceTest, AFailedTipGivesTheDemoButtonBack)
{
    service.SetNextFault(RouteKey::Exact("GET", "/api/Account/GetTip"), Fault::Status(500, "{}"));
    ASSERT_TRUE(Open());
    page->view.demoButton->Press();
    EXPECT_FALSE(page->view.demoButton->Interactable());
    ASSERT_TRUE(Pump([&] { return page->view.demoButton->Interactable(); }));
    EXPECT_FALSE(page->view.demoError->isHidden());
    EXPECT_EQ(trainingLoads, 0);

    // The fault is spent, so the same button now succeeds, which shows that the failure left
    // nothing behind that blocks a retry.
    page->view.demoButton->Press();
    ASSERT_TRUE(Pump([&] { return trainingLoads == 1; }));
    EXPECT_EQ(data->TrainingSceneType, TrainingSceneType::WarmUp);
    // Remembered so that the way back from the training leads to the home.
    EXPECT_EQ(data->PreviousOrgDashPage, OrgDashboardPage::Home);
}

TEST_F(OrgHomeServiceTest, TheBaselineCountDecidesTheStatisticsPagesDemoData)
{
    // A count of 0 turns the demo data on; with 2 users who have a baseline the real figures are
    // used.
    const struct {
        int count;
        bool fake;
    } rows[] = {{0, true}, {2, false}};
    for (const auto& row : rows) {
        Reply("GET", "Stats/GetTotalUsersWithBaselineInOrg",
              QStringLiteral(R"({"Data":%1,"Result":"Success","Message":""})").arg(row.count).toStdString());
        ASSERT_TRUE(Open());
        // The flag is read only when no call is running, so the count has been answered by then.
        ASSERT_TRUE(Pump([&] { return Quiet(); }));
        EXPECT_EQ(page->UseFakeStatsData(), row.fake) << row.count;
    }
}

TEST_F(OrgHomeServiceTest, TheReferralSignOnOpensTheServicesAddress)
{
    QStringList opened;
    // Takes the place of opening a browser and keeps the address for the checks.
    data->OpenURL = [&](const QString& url) { opened << url; };
    data->OrganizationInfo->OrgDetails->ReferralId = "NB-REF-2025";
    ASSERT_TRUE(Open());
    ASSERT_FALSE(page->view.referralPortalButton->isHidden());
    page->view.referralPortalButton->Press();
    ASSERT_TRUE(Pump([&] { return !opened.isEmpty(); }));
    // The address is the one the fake service returned; only the start is compared, because the
    // port may differ from run to run.
    EXPECT_TRUE(opened[0].startsWith("http://127.0.0.1:")) << opened[0].toStdString();
    EXPECT_TRUE(opened[0].contains("sso=")) << "the one-time address; the log masks it";
    EXPECT_TRUE(LogMasking::ReplyDataIsSecret("Coach/PAPSSOLoginAsync"));
}

TEST_F(OrgHomeServiceTest, AMilestoneOpensTheTraineesDashboardAndAFailureGivesTheButtonBack)
{
    ASSERT_TRUE(Open());
    OrgHomeMilestones& list = *page->homeStats->Milestones;
    service.SetNextFault(RouteKey::Exact("GET", "/api/Admin/AuthenticateAsEndUser"), Fault::Status(500, "{}"));
    // The entries below a milestone are reached after its arrow has been pressed, so this comes
    // before the dashboard button is taken.
    list.view.rows.At(0)->ArrowBtn->Press();
    // The failure does not leave the scene, so the same pointer serves for the second press.
    Button* open = list.view.subRows.At(0)->DashboardButton;
    open->Press();
    EXPECT_FALSE(open->Interactable());
    ASSERT_TRUE(Pump([&] { return open->Interactable(); }));
    EXPECT_TRUE(list.view.subRows.At(0)->DashboardLoader->isHidden());
    // A failed sign-in as the trainee must leave the user on the home.
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::OrganizationDashboard);

    open->Press();
    ASSERT_TRUE(Pump([&] { return SceneManager::Get().ActiveSceneName() == SceneNames::EndUserDashboard; }));
    EXPECT_EQ(data->ImpersonatingUser, "usr-1001");
    EXPECT_EQ(data->PreviousOrgDashPage, OrgDashboardPage::Home);
}

// Who sees what in the header, by role and configuration.
TEST_F(OrgHomeServiceTest, TheHeaderByRole)
{
    // The owner may add users even with mayAdd false, while a trainer depends on that flag.
    // Offline takes only the billing away from the owner. All rows have a ReferralId, so the
    // referral column depends on the role alone.
    const struct {
        const char* name;
        const char* role;
        bool mayAdd;
        DataManager::ConfigType config;
        bool billing, addUser, referral;
    } rows[] = {
        {"owner", "ORG_SUADMIN", false, DataManager::ConfigType::Local, true, true, true},
        {"owner offline", "ORG_SUADMIN", false, DataManager::ConfigType::Offline, false, true, true},
        {"trainer who may add", "ORG_ADMIN", true, DataManager::ConfigType::Local, false, true, false},
        {"trainer", "ORG_ADMIN", false, DataManager::ConfigType::Local, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Signing in builds a new organisation each time, which is why the ReferralId is set again
        // in each row.
        SignIn("usr-2002", row.role, "Sam", row.mayAdd);
        data->OrganizationInfo->OrgDetails->ReferralId = "NB-REF-2025";
        data->UseConfigType = row.config;
        // The header does not need the figures, so the statistics are not waited for.
        ASSERT_TRUE(Open(false));
        EXPECT_EQ(!page->view.billingButton->isHidden(), row.billing);
        EXPECT_EQ(!page->view.settingsButton->isHidden(), QString(row.role) == "ORG_SUADMIN") << "the owner's settings";
        EXPECT_EQ(!page->view.addUserButton->isHidden(), row.addUser);
        EXPECT_EQ(!page->view.referralPortalButton->isHidden(), row.referral);
        EXPECT_TRUE(page->view.backToOrgButton->isHidden());
        const bool owner = QString(row.role) == "ORG_SUADMIN";
        EXPECT_EQ(page->view.homeTitle->Text(), owner ? "Northbridge Performance Lab" : "Evening Group")
            << "a trainer of one group sees its name";
    }
    // An administrator viewing a trainee comes back with the way back, not the remembered page.
    data->AdminUserAuthData = Auth("usr-2001", "ORG_SUADMIN", "t");
    data->PreviousOrgDashPage = OrgDashboardPage::Stats;
    ASSERT_TRUE(Open(false));
    EXPECT_FALSE(page->view.backToOrgButton->isHidden());
    // Tab 2 is the home. The remembered Stats page would have led elsewhere, so this shows that
    // the administrator's return takes precedence.
    EXPECT_EQ(page->pages->CurrentTab, 2);
    data->AdminUserAuthData.reset();
}

// The name is put in capitals and cut after 30 characters. With 30 letters it stays whole; with 31
// the last one gives way to three dots, which makes 33 characters. Without a profile a fixed name
// is used.
TEST_F(OrgHomeServiceTest, TheWelcomeName)
{
    EXPECT_EQ(PopulateOrganizationDashboard::CreateUserName(std::nullopt), "TEST USER");
    UserInfo user;
    user.sFirstName = QString(30, 'a');
    EXPECT_EQ(PopulateOrganizationDashboard::CreateUserName(user), QString(30, 'A'));
    user.sFirstName = QString(31, 'a');
    EXPECT_EQ(PopulateOrganizationDashboard::CreateUserName(user), QString(30, 'A') + "...");
}
}

namespace {
// A user guide that begins with "{" is the list of help tiles, shown for the role "admin";
// any other text wires the two links.
TEST_F(OrgHomeServiceTest, TheHelpPageShowsTilesOrLinks)
{
    data->AllUserInfo->Data->UserGuideURL =
        R"({"squares":[{"icon":"star","url":"https://guide.example/start","name":"Getting started","role":"enduser"},)"
        R"({"icon":"USER","url":"https://guide.example/admin","name":"Managing trainees","role":"admin"}]})";
    // The signed-in owner has the role ORG_SUADMIN, which counts as "admin" here, so the tile
    // marked "enduser" must be left out.
    ASSERT_TRUE(Open(false));
    QStringList names;
    for (const HelpSquareData& square : page->view.helpSquares->Shown()) names << square.name;
    EXPECT_TRUE(names.contains("Managing trainees")) << names.join(", ").toStdString();
    EXPECT_FALSE(names.contains("Getting started"));

    // The same field now holds a plain address. The scene is loaded again below because the help
    // page has to be built from the new values.
    data->AllUserInfo->Data->UserGuideURL = "https://guide.example/org";
    data->AllUserInfo->Data->SupportEmail = "help@example.org";
    data->AllUserInfo->Data->UserGuideName = "Organisation guide";
    ASSERT_TRUE(Open(false));
    EXPECT_EQ(page->view.help.supportLabel->Text(), "help@example.org");
    EXPECT_EQ(page->view.help.userGuideLabel->Text(), "Organisation guide");
}
}

#include "dashboards/PopulateEndUserDashboard.h"
#include "engine/input/Input.h"

namespace {
// The owner opens Alex's dashboard from a milestone, in Alex's name; Escape brings her back to
// the home, as herself.
TEST_F(OrgHomeServiceTest, FromAMilestoneToTheTraineeAndBack)
{
    SceneManager::Get().Register(SceneNames::EndUserDashboard, [](Scene& s) { PopulateEndUserDashboard::Build(s); });
    // Needed before the key events further down can be injected.
    Input::Install();
    ASSERT_TRUE(Open());
    OrgHomeMilestones& list = *page->homeStats->Milestones;
    list.view.rows.At(0)->ArrowBtn->Press();
    ASSERT_EQ(list.view.subRows.At(0)->Username->Text(), "Alex Martin");
    list.view.subRows.At(0)->DashboardButton->Press();
    ASSERT_TRUE(Pump([&] { return SceneManager::Get().ActiveSceneName() == SceneNames::EndUserDashboard; }));
    // The trainee's dashboard finishes its calls first, so that the identity is checked and Escape
    // pressed in a settled state.
    ASSERT_TRUE(Pump([&] { return Quiet(); }));
    // While she views the trainee, the session's own login is the trainee's, not just a marker
    // beside hers.
    EXPECT_EQ(data->UserAuthData->user_id, "usr-1001");

    // The frame between down and up is needed: the key is looked at while a frame runs, and a
    // release straight away could go unnoticed.
    Input::InjectKeyDown(Qt::Key_Escape);
    Step();
    Input::InjectKeyUp(Qt::Key_Escape);
    ASSERT_TRUE(Pump([&] { return SceneManager::Get().ActiveSceneName() == SceneNames::OrganizationDashboard; }));
    ASSERT_TRUE(Pump([&] { return Quiet(); }));
    EXPECT_EQ(data->UserAuthData->user_id, "usr-2001") << "herself again";
    // Looked up again, since page still points to the dashboard of the earlier load.
    auto* home = SceneManager::Get().FindFirst<PopulateOrganizationDashboard>();
    ASSERT_TRUE(home);
    EXPECT_EQ(home->pages->CurrentTab, 2) << "the home, where she left";
}
}

#include "core/tours/TourTriggers.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
// Every shown button of the home takes the keyboard's focus, and Return presses it.
TEST_F(OrgHomeServiceTest, TabAndReturnReachTheHomesButtons)
{
    ASSERT_TRUE(Open());
    int buttons = 0;
    for (Button* button : page->view.homePage->findChildren<Button*>()) {
        // isVisibleTo asks whether the button would show if the home did, so the test works
        // without a window on the screen. Hidden and disabled buttons are passed over.
        if (!button->isVisibleTo(page->view.homePage) || !button->Interactable()) continue;
        ++buttons;
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << button->objectName().toStdString();
    }
    // Without a lower bound the loop could find no button and still pass.
    EXPECT_GE(buttons, 10) << "count buttons, cards, milestone arrows, news, actions";
    // Drops whatever loading the home may have recorded, so the single entry expected below comes
    // from the key.
    pagesPort->selections.clear();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the selection can be checked without
    // stepping a frame.
    QApplication::sendEvent(page->homeStats->view.ActiveUsers, &enter);
    ASSERT_EQ(pagesPort->selections.size(), 1u);
    EXPECT_EQ(pagesPort->selections[0].filters, (OrgTableFilters{{"LastSessionDate", {"1"}}}));
}

// The leaderboard opt-in tour of an organisation not opted in moves on only once the choice
// is saved; a failed save says so and leaves the step for another try.
TEST_F(OrgHomeServiceTest, TheOptInStepMovesOnOnlyOnceSaved)
{
    // Records the tours that are asked for and closes the welcome tour at once, as a user would,
    // so that the tours waiting behind it can follow.
    struct Tours : TourTriggers {
        std::vector<EventSequence> fired;
        void TriggerEvent(EventSequence s) override
        {
            const bool welcome = s.Trigger == SequenceTrigger::LoadAdmin;
            // Stored before OnClose is called, because closing may trigger the next tour and
            // re-enter this method. The order of the list is then the order of the triggers, and s
            // is a copy that the growing list cannot move.
            fired.push_back(s);
            if (welcome && s.OnClose) s.OnClose(true);
        }
    };
    auto tours = std::make_shared<Tours>();
    // Installed before Open, because the dashboard fires its tours while it loads.
    TourTriggersPort::Install(tours);
    data->OrganizationInfo->OrgDetails->IsOptInLeaderboard = false;
    ASSERT_TRUE(Open());
    // A copy: later triggers grow the list and would leave a pointer into it dangling.
    std::optional<EventSequence> unlock;
    // The loop does not stop at a match, so the last tour of this kind is the one used.
    for (const EventSequence& s : tours->fired)
        if (s.Trigger == SequenceTrigger::UnlockFeature) unlock = s;
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->Parameters->value("name", std::string()), "leaderboard admin");
    int moved = 0;
    service.SetNextFault(RouteKey::Exact("PUT", "/api/admin/SetIsOptInLeaderboard"), Fault::Status(500, "{}"));
    // The first callback moves the tour on and is counted; the second is not needed here and does
    // nothing.
    unlock->PrimaryButton([&] { ++moved; }, [] {});
    const auto saves = [&] { return service.Log().ForPath(ApiPath("admin/SetIsOptInLeaderboard")).size(); };
    // Both conditions are needed: Quiet alone could hold before the request is sent, and the log
    // alone could show it before its reply has been handled.
    ASSERT_TRUE(Pump([&] { return saves() == 1 && Quiet(); }));
    // Gives a late callback the chance to run, so that the zero below means something.
    StepFrames(2);
    EXPECT_EQ(moved, 0) << "not saved: the step stays";
    unlock->PrimaryButton([&] { ++moved; }, [] {});
    ASSERT_TRUE(Pump([&] { return moved == 1; }));
    // back() is the second save, the one that succeeded. The value goes out as "True" with a
    // capital letter.
    EXPECT_EQ(service.Log().ForPath(ApiPath("admin/SetIsOptInLeaderboard")).back().QueryValue("value"), "True");
    TourTriggersPort::Reset();
}
}
