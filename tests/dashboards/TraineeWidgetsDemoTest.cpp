// The home widgets on the demo service, as a new user meets them: alex expands the leaderboard,
// switches measure and period, walks programs and phases, sets a weekly goal that the next
// sign-in reads back and picks the display mode the next session uses; sam's help page shows
// the administrators' tiles.
#include "core/SceneNames.h"
#include "core/net/APIUtils.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "dashboards/PopulateEndUserDashboard.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "engine/platform/AppFolders.h"
#include "tests/core/data/DataFixture.h"
#include "tools/fakeservice/DemoService.h"

#include <QTemporaryDir>

namespace {
// Signs in through the demo service and then loads a scene, so the widgets show what the service
// answers and not records filled in by hand. SetUp installs the store, the service's fixtures and
// both scenes before it starts the data manager.
class TraineeWidgetsDemoTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        // The temporary directory is a member, so it is removed only when the fixture is
        // destroyed, after TearDown has lifted this override.
        AppFolders::SetDataFolderOverride(folder.path());
        DashboardStorePort::Install(std::make_shared<DataManagerDashboardStore>());
        ASSERT_TRUE(DemoService::Install(service, APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo").Ok());
        SceneManager::Get().Register(SceneNames::EndUserDashboard, [](Scene& s) { PopulateEndUserDashboard::Build(s); });
        SceneManager::Get().Register(SceneNames::OrganizationDashboard, [](Scene& s) { PopulateOrganizationDashboard::Build(s); });
        StartDataManager();
    }
    // The store port and the folder override are set through static calls and would carry over
    // into the next test, so both are undone before the base fixture closes down.
    void TearDown() override
    {
        DashboardStorePort::Reset();
        AppFolders::SetDataFolderOverride({});
        DataFixture::TearDown();
    }
    // Builds the token from the id, as in "demo-access-usr-1001", starts the fetch as a task and
    // pumps until its callback sets `done`. Calling it again fetches the user anew, which is how a
    // test reads back what the service has stored.
    void SignIn(const char* id, const char* role, bool trainee)
    {
        data->SetAuthUserData(Auth(id, role, QStringLiteral("demo-access-") + id));
        bool done = false;
        data->RunTask(data->FetchUserData(trainee, [&] { done = true; }));
        ASSERT_TRUE(Pump([&] { return done; }));
    }
    PopulateEndUserDashboard* Home()
    {
        SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
        StepFrames(2);
        auto* page = SceneManager::Get().FindFirst<PopulateEndUserDashboard>();
        // This is an EXPECT because gtest's ASSERT macros return nothing and cannot stand in a
        // function with a result. A width above 0 is enough to pass, so 30 more frames run before
        // a caller compares the exact width.
        EXPECT_TRUE(Pump([&] { return APIUtils::RunningAPICalls() == 0 && page->view.leaderboard.layoutElement->width() > 0; }));
        StepFrames(30);
        return page;
    }
    // Takes the text of each row, filled or not, so counting "---" gives the number of rows
    // without a trainee.
    static QStringList Users(PopulateEndUserDashboard* page)
    {
        QStringList users;
        for (const auto& row : page->rankings->view.rows) users << row->_user->Text();
        return users;
    }
    QTemporaryDir folder;
};

TEST_F(TraineeWidgetsDemoTest, AlexMeetsTheHomeWidgets)
{
    SignIn("usr-1001", "END_USER", true);
    PopulateEndUserDashboard* page = Home();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->view.leaderboard.layoutElement->width(), 60) << "alex left it collapsed";

    // The panel is 60 wide when collapsed and 515 when expanded; the rows are read only once the
    // loader is hidden as well.
    page->view.leaderboard.expandButton->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return page->view.leaderboard.layoutElement->width() == 515; }));
    ASSERT_TRUE(Pump([&] { return page->rankings->view.loader->isHidden(); }));
    QStringList users = Users(page);
    EXPECT_EQ(users.count("---"), 6) << "four trainees this week, ten rows";
    EXPECT_TRUE(users.contains("Alex Trainee"));

    // The type tabs run performance, improvement, frequency, and the period tabs start with the
    // week and end with all time.
    page->rankings->view.typeTabs[2].TabItem->OnSelect();  // frequency: nobody this week yet
    // The loader was already hidden before the switch, so the wait also asks for the empty view,
    // which shows that the answer without values has been displayed.
    ASSERT_TRUE(Pump([&] { return page->rankings->view.loader->isHidden() && !page->rankings->view.emptyTable->isHidden(); }));
    page->rankings->view.periodTabs[2].TabItem->OnSelect();  // all time
    ASSERT_TRUE(Pump([&] { return page->rankings->view.loader->isHidden() && !page->rankings->view.table->isHidden(); }));
    users = Users(page);
    EXPECT_EQ(users.count("---"), 0) << "all time fills every row";
    // Only the frequency measure writes "Sessions", so this also shows that changing the period
    // kept the chosen measure.
    EXPECT_TRUE(page->rankings->view.rows[0]->_score->Text().contains("Sessions"));

    // Programs of five and three phases: the second has three slides, no right arrow on the last.
    ProgramPhaseCarouselManager* carousels = page->carousels;
    ASSERT_EQ(carousels->programs.size(), 2u);
    EXPECT_EQ(carousels->PhaseCarousel->TotalSlides, 5);
    page->view.programCarousel.rightArrow->onClick.Invoke();
    EXPECT_EQ(carousels->currentProgramIndex, 1);
    EXPECT_EQ(carousels->PhaseCarousel->TotalSlides, 3);
    page->view.phaseCarousel.rightArrow->onClick.Invoke();
    page->view.phaseCarousel.rightArrow->onClick.Invoke();
    EXPECT_TRUE(page->view.phaseCarousel.rightArrow->isHidden());
    // Slides count from 0, so the last of three is number 2 and rests at an inset of minus two
    // steps. The inset is compared only when the carousel has stopped moving.
    ASSERT_TRUE(StepUntil([&] { return !carousels->PhaseCarousel->IsMoving(); }));
    EXPECT_EQ(carousels->PhaseCarousel->Inset(), -2 * carousels->PhaseCarousel->Step());

    // A weekly goal of 10 (alex had 3): stored by the service, read back at the next sign-in.
    page->weeklyGoal->view._toggle->SetIsOn(true);
    page->weeklyGoal->view._optionDetermined->Button->onClick.Invoke();
    // A logged request shows only that the service received it. Waiting for the running calls to
    // end lets the reply be handled before the error text is checked.
    ASSERT_TRUE(Pump([&] { return CountOf("Account/SetWeeklyGoalTotal") == 1 && APIUtils::RunningAPICalls() == 0; }));
    EXPECT_TRUE(page->weeklyGoal->view._errorText->isHidden());

    // The display mode the next session uses.
    page->view.render2D->SetIsOn(true);
    EXPECT_EQ(data->ConfigData.RenderingMode, "2D");
    // The three mode toggles exclude one another: switching 2D on leaves the other two off.
    EXPECT_FALSE(page->view.renderAnaglyph->IsOn() || page->view.render3D->IsOn());

    // Fetching the user again makes the 10 below the service's value and not one left over in
    // memory.
    SignIn("usr-1001", "END_USER", true);
    EXPECT_EQ(data->AllUserInfo->Data->WeeklyGoalTotal, 10);
    // The scene is loaded again, so `page` must be replaced; `carousels` belongs to the earlier
    // page and is not used from here on.
    page = Home();
    EXPECT_TRUE(page->weeklyGoal->view._optionDetermined->IsActive());
    EXPECT_TRUE(page->view.render2D->IsOn()) << "the mode stays for the rest of the run";
}

TEST_F(TraineeWidgetsDemoTest, SamsHelpPageShowsTheAdministratorsTiles)
{
    SignIn("usr-2002", "ORG_ADMIN", false);
    SceneManager::Get().LoadScene(SceneNames::OrganizationDashboard);
    StepFrames(5);
    auto* squares = CurrentScene().View()->findChild<HelpSquares*>();
    ASSERT_TRUE(squares);
    QStringList names;
    for (const HelpSquareData& s : squares->Shown()) names << s.name;
    // Comparing whole lists checks the order of the tiles too, and that there are no others.
    EXPECT_EQ(names, (QStringList{"Getting started", "Write to support", "Managing trainees", "What's new"}));
}
}
