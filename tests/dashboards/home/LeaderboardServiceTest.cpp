// The leaderboard on the trainee home against the fake service: quick tab switches show only
// the latest reply, an older failure still hides the loader, and the panel's buttons save
// their view once each.
#include "engine/widgets/ScrollView.h"
#include "tests/dashboards/home/TraineeHomeOnService.h"

#include <array>

namespace {
const char* kBoardPath = "/api/Enduser/GetLeaderboard";

// A reply with one row, named after the tabs that asked for it, so the name on screen tells which
// reply is being shown. The name enters the JSON unescaped and must hold no quote or backslash.
std::string Rows(const std::string& name)
{
    return R"({"Data":{"Values":[{"IsSelf":true,"Name":")" + name + R"(","Value":"2","Targets":"4","Duration":"8",)"
           R"("sVXe":"Core","dDateRun":"2025-07-04 10:00:00.000 +00:00"}]},"Result":"Success","Message":""})";
}

// Controls the order in which leaderboard replies come back. Each of the three switch requests
// waits in the service at its own gate, and a test opens the gates in the order it wants to try.
class LeaderboardServiceTest : public TraineeHomeOnService {
protected:
    void SetUp() override
    {
        TraineeHomeOnService::SetUp();
        Reply("GET", "Account/GetTip", R"({"Data":null,"Result":"Success"})");
        Reply("PUT", "account/SetLeaderboardState", R"({"Data":"","Result":"Success","Message":""})");
    }
    void TearDown() override
    {
        // A test that stops early can leave a request waiting at its gate, so all are opened
        // before the service is closed down. A gate may already be open by then.
        for (Gate& g : gates) g.Open();
        TraineeHomeOnService::TearDown();
    }
    // The switches' requests wait at their own gate (they may arrive in any order); the reply
    // names its tabs; `failing` answers 500.
    void HoldSwitches(const std::string& failing = {})
    {
        // The route is used long after HoldSwitches has returned, so `failing` is captured by
        // copy.
        service.SetRoute(RouteKey::Exact("GET", kBoardPath), [this, failing](const RecordedRequest& r) {
            const std::string tabs = r.QueryValue("type") + "/" + r.QueryValue("period");
            // The position in this list is also the number of the gate. The page's first request,
            // performance/week, is not listed and so is answered at once.
            const std::array<std::string, 3> held{"improvement/week", "frequency/week", "frequency/month"};
            for (std::size_t i = 0; i < held.size(); ++i)
                if (tabs == held[i]) gates[i].Pass();
            // The check comes after the gate, so the failing request is held like the others and
            // fails only when the test lets it.
            if (tabs == failing) return FakeReply::Json("{}", 500);
            return FakeReply::Json(Rows(tabs));
        });
    }
    QString FirstName(PopulateEndUserDashboard* page) const { return page->rankings->view.rows[0]->_user->Text(); }
    std::size_t Board() const { return service.Log().ForPath(kBoardPath).size(); }
    std::array<Gate, 3> gates;
};

TEST_F(LeaderboardServiceTest, QuickSwitchesShowOnlyTheLastReply)
{
    HoldSwitches();
    auto* page = Open();
    ASSERT_TRUE(page);
    ASSERT_TRUE(Pump([&] { return FirstName(page) == "performance/week"; }));
    EXPECT_EQ(service.Log().ForPath(kBoardPath).front().QueryValue("limit"), "10");
    EXPECT_TRUE(page->rankings->view.loader->isHidden());

    // The three switches follow one another without a frame between them and ask for
    // improvement/week, frequency/week and frequency/month, held at gates 0, 1 and 2.
    page->rankings->view.typeTabs[1].TabItem->OnSelect();
    page->rankings->view.typeTabs[2].TabItem->OnSelect();
    page->rankings->view.periodTabs[1].TabItem->OnSelect();
    EXPECT_FALSE(page->rankings->view.loader->isHidden());
    // One request from opening the page and three from the switches. With all four received before
    // a gate opens, the order of the replies is up to the test.
    ASSERT_TRUE(Pump([&] { return Board() == 4; }));
    // Opens the gates from newest to oldest, and waits for the newest reply to be on screen before
    // it lets the older ones go.
    for (int i = 2; i >= 0; --i) {
        gates[std::size_t(i)].Open();
        if (i == 2) {
            ASSERT_TRUE(Pump([&] { return FirstName(page) == "frequency/month"; }));
        }
    }
    // Without this wait the name could be checked before the older replies had arrived, and the
    // test would show nothing about them.
    ASSERT_TRUE(Pump([&] { return APIUtils::RunningAPICalls() == 0; }));
    StepFrames(2);
    EXPECT_EQ(FirstName(page), "frequency/month") << "the older replies came later and were dropped";
    EXPECT_TRUE(page->rankings->view.loader->isHidden());
    EXPECT_EQ(page->rankings->view.rows[0]->_score->Text(), "<b>2</b>   <color=#ffffffbf>Sessions</color>");
}

TEST_F(LeaderboardServiceTest, AnOlderFailureHidesTheLoaderWhileANewerRequestRuns)
{
    HoldSwitches("improvement/week");
    auto* page = Open();
    ASSERT_TRUE(page);
    ASSERT_TRUE(Pump([&] { return FirstName(page) == "performance/week"; }));
    page->rankings->view.typeTabs[1].TabItem->OnSelect();
    page->rankings->view.typeTabs[2].TabItem->OnSelect();
    // One request from opening the page and two from the switches.
    ASSERT_TRUE(Pump([&] { return Board() == 3; }));
    gates[0].Open();
    // Only the failed improvement request has ended; frequency/week still waits at gate 1, yet the
    // loader is already hidden.
    ASSERT_TRUE(Pump([&] { return page->rankings->view.loader->isHidden(); }));
    EXPECT_EQ(FirstName(page), "performance/week") << "the rows stay";
    // The request that was still running is not affected by the older failure and fills the rows
    // when it is answered.
    gates[1].Open();
    ASSERT_TRUE(Pump([&] { return FirstName(page) == "frequency/week"; }));
}

TEST_F(LeaderboardServiceTest, ThePanelsButtonsSaveTheirViewOnce)
{
    auto* page = Open();
    ASSERT_TRUE(page);
    ASSERT_TRUE(Pump([&] { return page->view.leaderboard.layoutElement->width() == 515; }));
    // Saves made while the page was opening are left out by counting from here.
    const std::size_t before = CountOf("account/SetLeaderboardState");
    page->view.leaderboard.collapseButton->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return page->view.leaderboard.layoutElement->width() == 60; }));
    page->view.leaderboard.expandButton->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return page->view.leaderboard.layoutElement->width() == 515; }));
    // The exact count fails if a press saves twice, and waiting for the running calls means that
    // both saves have been answered.
    ASSERT_TRUE(Pump([&] { return CountOf("account/SetLeaderboardState") == before + 2 && APIUtils::RunningAPICalls() == 0; }));
    const auto saves = service.Log().ForPath(ApiPath("account/SetLeaderboardState"));
    ASSERT_GE(saves.size(), 2u);
    // The log is in order of arrival: the last entry but one is from the collapse button, the last
    // from the expand button.
    EXPECT_EQ(saves[saves.size() - 2].QueryValue("state"), "show_collapse");
    EXPECT_EQ(saves.back().QueryValue("state"), "show_expand");
}
}

namespace {
// The home with the rankings, programs and weekly goal filled from the service, as a picture.
TEST_F(LeaderboardServiceTest, Screenshot)
{
    // Replaces the leaderboard's answer with three fixed rows whatever tabs are asked for, so no
    // gate is involved.
    service.SetRoute(RouteKey::Exact("GET", kBoardPath), [](const RecordedRequest&) {
        return FakeReply::Json(R"({"Data":{"Values":[
            {"IsSelf":false,"Name":"Jordan Lee","Value":"3.42","Targets":"4","Duration":"8","sVXe":"Core","dDateRun":"2026-12-22 17:05:00.000 -05:00"},
            {"IsSelf":true,"Name":"Alex Trainee","Value":"2.96","Targets":"4","Duration":"8","sVXe":"Core","dDateRun":"2026-12-23 18:20:00.000 -05:00"},
            {"IsSelf":false,"Name":"Morgan Blake","Value":"2.71","Targets":"3","Duration":"8","sVXe":"Dynamic","dDateRun":"2026-12-19 12:15:00.000 -05:00"}]},
            "Result":"Success","Message":""})");
    });
    UserInfo& user = *data->AllUserInfo->Data;
    user.WeeklyGoalTotal = 6;
    user.WeeklyGoalCurrent = 4;
    user.WeeklyGoalStreak = 3;
    UserProgramInfo programs;
    // Data has to hold a value before the program can be added through it below.
    programs.Data = ProgramInfo{};
    Program foundations;
    foundations.sTitle = "Foundations";
    foundations.sLDesc = "Five phases from the first steps to keeping the gains.";
    for (int i = 0; i < 5; ++i) {
        Phase phase;
        phase.iSequence = i + 1;
        phase.sTitle = QStringList{"Getting started", "Building speed", "Sharpening focus", "Dual tasks", "Keeping the gains"}[i];
        phase.sLDesc = "Six sessions at your own pace.";
        phase.iSessionsTotal = 6;
        // The first phase is complete with 6 of 6 sessions, the second stands at 2 of 6 and the
        // other three have not begun, so the picture shows each state.
        phase.iSessionsComplete = i == 0 ? 6 : i == 1 ? 2 : 0;
        foundations.Phases.push_back(phase);
    }
    programs.Data->Programs.push_back(foundations);
    data->UserProgramInfo = programs;
    data->NextSessionInfo->Data->CurrentProgramInfo = CurrentProgramInfo{};
    data->NextSessionInfo->Data->CurrentProgramInfo->iCurrentVXP = 1;
    // The phase counts from 1 and the slides from 0, so phase 2 opens the carousel at slide 1, as
    // checked below.
    data->NextSessionInfo->Data->CurrentProgramInfo->iCurrentVXPPh = 2;
    data->ConfigData.RenderingMode = "Anaglyph";

    SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
    QWidget* view = CurrentScene().View();
    view->window()->resize(1600, 1000);
    view->show();
    auto* page = SceneManager::Get().FindFirst<PopulateEndUserDashboard>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(Pump([&] { return FirstName(page) == "Jordan Lee" && page->view.leaderboard.layoutElement->width() == 515; }));
    // Puts the pointer on the user's own row so that its highlight and hover details are both in
    // the picture.
    page->rankings->view.rows[1]->PointerEntered();
    StepFrames(60);
    EXPECT_EQ(page->carousels->PhaseCarousel->CurrentSlide, 1);
    EXPECT_TRUE(page->view.renderAnaglyph->IsOn());
    EXPECT_EQ(page->weeklyGoal->Total(), 6);
    // The path is relative to the working directory. Saving does not create folders, so this one
    // is made first; mkpath also succeeds when it already exists.
    QDir().mkpath("screenshots");
    EXPECT_TRUE(view->window()->grab().save("screenshots/trainee-home-leaderboard.png"));
    // Lower down: the programs, the weekly goal with its choices open, the display modes.
    auto* scroll = view->findChild<ScrollView*>("HomeScroll");
    ASSERT_TRUE(scroll);
    page->view.phaseCarousel.rightArrow->onClick.Invoke();
    page->weeklyGoal->view._toggle->SetIsOn(true);
    // Gives the carousel time to go from slide 1 to slide 2 and the goal's choices time to open.
    StepFrames(90);
    EXPECT_EQ(page->carousels->PhaseCarousel->CurrentSlide, 2);
    EXPECT_FALSE(page->carousels->PhaseCarousel->IsMoving());
    scroll->widget()->findChild<QWidget*>("ProgramCarouselCard")->setFocus();
    // Scrolling waits until the choices have opened, so it works with the positions they end up
    // in.
    scroll->ensureWidgetVisible(scroll->widget()->findChild<QWidget*>("WeeklyGoalOptions"));
    StepFrames(2);
    EXPECT_TRUE(view->window()->grab().save("screenshots/trainee-home-widgets.png"));
}
}
