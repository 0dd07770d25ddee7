// The leaderboard on the trainee home against the fake service: quick tab switches show only
// the latest reply, an older failure still hides the loader, and the panel's buttons save
// their view once each.
#include "tests/dashboards/home/TraineeHomeOnService.h"

#include <array>

namespace {
const char* kBoardPath = "/api/Enduser/GetLeaderboard";

std::string Rows(const std::string& name)
{
    return R"({"Data":{"Values":[{"IsSelf":true,"Name":")" + name + R"(","Value":"2","Targets":"4","Duration":"8",)"
           R"("sVXe":"Core","dDateRun":"2025-07-04 10:00:00.000 +00:00"}]},"Result":"Success","Message":""})";
}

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
        for (Gate& g : gates) g.Open();
        TraineeHomeOnService::TearDown();
    }
    // The switches' requests wait at their own gate (they may arrive in any order); the reply
    // names its tabs; `failing` answers 500.
    void HoldSwitches(const std::string& failing = {})
    {
        service.SetRoute(RouteKey::Exact("GET", kBoardPath), [this, failing](const RecordedRequest& r) {
            const std::string tabs = r.QueryValue("type") + "/" + r.QueryValue("period");
            const std::array<std::string, 3> held{"improvement/week", "frequency/week", "frequency/month"};
            for (std::size_t i = 0; i < held.size(); ++i)
                if (tabs == held[i]) gates[i].Pass();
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

    page->rankings->view.typeTabs[1].TabItem->OnSelect();
    page->rankings->view.typeTabs[2].TabItem->OnSelect();
    page->rankings->view.periodTabs[1].TabItem->OnSelect();
    EXPECT_FALSE(page->rankings->view.loader->isHidden());
    ASSERT_TRUE(Pump([&] { return Board() == 4; }));
    for (int i = 2; i >= 0; --i) {
        gates[std::size_t(i)].Open();
        if (i == 2) {
            ASSERT_TRUE(Pump([&] { return FirstName(page) == "frequency/month"; }));
        }
    }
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
    ASSERT_TRUE(Pump([&] { return Board() == 3; }));
    gates[0].Open();
    ASSERT_TRUE(Pump([&] { return page->rankings->view.loader->isHidden(); }));
    EXPECT_EQ(FirstName(page), "performance/week") << "the rows stay";
    gates[1].Open();
    ASSERT_TRUE(Pump([&] { return FirstName(page) == "frequency/week"; }));
}

TEST_F(LeaderboardServiceTest, ThePanelsButtonsSaveTheirViewOnce)
{
    auto* page = Open();
    ASSERT_TRUE(page);
    ASSERT_TRUE(Pump([&] { return page->view.leaderboard.layoutElement->width() == 515; }));
    const std::size_t before = CountOf("account/SetLeaderboardState");
    page->view.leaderboard.collapseButton->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return page->view.leaderboard.layoutElement->width() == 60; }));
    page->view.leaderboard.expandButton->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return page->view.leaderboard.layoutElement->width() == 515; }));
    ASSERT_TRUE(Pump([&] { return CountOf("account/SetLeaderboardState") == before + 2 && APIUtils::RunningAPICalls() == 0; }));
    const auto saves = service.Log().ForPath(ApiPath("account/SetLeaderboardState"));
    ASSERT_GE(saves.size(), 2u);
    EXPECT_EQ(saves[saves.size() - 2].QueryValue("state"), "show_collapse");
    EXPECT_EQ(saves.back().QueryValue("state"), "show_expand");
}
}
