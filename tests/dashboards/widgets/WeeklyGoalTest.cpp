// The weekly goal card: its texts by figures, the chosen option, the streak's fix-up when the
// goal changes, and the service's answer to the goal's save (a refusal puts goal and streak
// back and says so).
#include "dashboards/DataManagerDashboardStore.h"
#include "dashboards/widgets/WeeklyGoal.h"
#include "tests/core/data/DataFixture.h"

namespace {
// Checks the weekly goal card from its plain text functions up to a full save against scripted
// service replies. A test opens a card on figures placed in the data manager's user record, then
// changes the goal on it. The change reaches the card and the record at once, and the save follows
// as a request that Pump has to wait for. An accepted save leaves the new figures in place, while
// a refusal restores the old goal and streak on both sides. The user record is shared by all cards
// opened within one test.
const char* kOk = R"({"Data":"","Result":"Success","Message":""})";

TEST(WeeklyGoalTextTest, TheDescriptionsFollowTheFigures)
{
    struct Case { int c, t; QString start; };
    // The cases follow the sessions left and not the share done: 8 of 10 and 4 of 6 both lack 2
    // and read "Keep at it!", while 7 of 10 lacks 3 and reads "Great start!", although it is a
    // larger share than 4 of 6. Going past the goal reads like meeting it.
    for (const Case& k : {Case{0, 10, "Get started"}, Case{7, 10, "Great start!"}, Case{8, 10, "Keep at it!"},
                          Case{10, 10, "Great work!"}, Case{4, 6, "Keep at it!"}, Case{3, 6, "Great start!"}, Case{12, 10, "Great work!"}})
        EXPECT_TRUE(WeeklyGoal::ProgressDescription(k.c, k.t).startsWith(k.start)) << k.c << "/" << k.t;
    struct Streak { int s; QString start; };
    for (const Streak& k : {Streak{0, "Achieving"}, Streak{1, "Congratulations"}, Streak{3, "Well done"}, Streak{4, "Well done"},
                            Streak{5, "You are a cognitive superstar"}, Streak{9, "You are a cognitive superstar"}})
        EXPECT_TRUE(WeeklyGoal::StreakDescription(k.s).startsWith(k.start)) << k.s;
    struct Choice { int t, choice; };
    // The card offers 3, 6 and 10. Another total takes the largest option that does not exceed it,
    // so 9 gives 6 and 15 gives 10. A positive total below 3 still gives 3, and zero or less means
    // that no goal is chosen.
    for (const Choice& k : {Choice{2, 3}, Choice{4, 3}, Choice{9, 6}, Choice{7, 6}, Choice{15, 10}, Choice{12, 10}, Choice{0, 0}, Choice{-1, 0}})
        EXPECT_EQ(WeeklyGoal::ChoiceFor(k.t), k.choice) << k.t;
}

class WeeklyGoalTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        DashboardStorePort::Install(std::make_shared<DataManagerDashboardStore>());
        StartDataManager();
        data->SetAuthUserData(Auth("usr-1001", "END_USER", "token-1"));
        // Both levels have to be filled, because Open and Stored dereference the user record
        // without a check.
        data->AllUserInfo = ::AllUserInfo{};
        data->AllUserInfo->Data = UserInfo{};
        // Saves succeed by default; a test that needs a refusal sets another reply for the same
        // path.
        Reply("POST", "Account/SetWeeklyGoalTotal", kOk);
    }
    void TearDown() override
    {
        DashboardStorePort::Reset();
        DataFixture::TearDown();
    }
    // The figures are written before the card is created on a hidden host, so it starts with them
    // once the host is shown. A second Open overwrites the same record, and Stored then speaks of
    // the newer card.
    WeeklyGoal* Open(int total, int current, int streak)
    {
        UserInfo& user = *data->AllUserInfo->Data;
        user.WeeklyGoalTotal = total;
        user.WeeklyGoalCurrent = current;
        user.WeeklyGoalStreak = streak;
        auto* host = new QWidget(CurrentScene().View());
        host->hide();
        auto* goal = Engine::AddComponent<WeeklyGoal>(host, WeeklyGoalView::Build(host));
        host->show();
        StepFrames(2);
        return goal;
    }
    std::size_t Saves() const { return CountOf("Account/SetWeeklyGoalTotal"); }
    const UserInfo& Stored() const { return *data->AllUserInfo->Data; }
};

TEST_F(WeeklyGoalTest, TheCardShowsTheWeekAndTheChosenGoal)
{
    WeeklyGoal* goal = Open(10, 7, 3);
    EXPECT_TRUE(goal->view._initialGoalHeader->isHidden());
    EXPECT_FALSE(goal->view._mainGoalHeader->isHidden());
    EXPECT_EQ(goal->view._progressHeaderText->Text(), "<color=#3266B7>7</color> / 10");
    EXPECT_EQ(goal->view._progressMeterText->Text(), goal->view._progressHeaderText->Text());
    // 7 of 10 sessions fill 0.7 of the meter, and the goal of 10 corresponds to the determined
    // option.
    EXPECT_FLOAT_EQ(goal->view._progressMeter->FillAmount(), 0.7f);
    EXPECT_EQ(goal->view._streakText->Text(), "3");
    EXPECT_TRUE(goal->view._optionDetermined->IsActive());
    EXPECT_FALSE(goal->view._optionSteady->IsActive() || goal->view._optionCasual->IsActive());

    WeeklyGoal* none = Open(0, 2, 0);
    EXPECT_FALSE(none->view._initialGoalHeader->isHidden()) << "no goal: the card invites a first choice";
    EXPECT_TRUE(none->view._mainToggleArea->isHidden());
}

TEST_F(WeeklyGoalTest, TheSameGoalSendsNothingAndClosesThePanel)
{
    WeeklyGoal* goal = Open(6, 2, 1);
    goal->view._toggle->SetIsOn(true);
    EXPECT_FALSE(goal->view._optionsPanel->isHidden());
    EXPECT_FLOAT_EQ(goal->view._toggleArrow->Rotation(), -90);
    // The steady option stands for 6, which is already the goal, so the click closes the panel and
    // changes nothing else.
    goal->view._optionSteady->Button->onClick.Invoke();
    EXPECT_FALSE(goal->view._toggle->IsOn());
    EXPECT_TRUE(goal->view._optionsPanel->isHidden());
    EXPECT_FLOAT_EQ(goal->view._toggleArrow->Rotation(), 90);
    // A few frames pass first, so that a request sent with a delay would still be counted.
    StepFrames(5);
    EXPECT_EQ(Saves(), 0u);
}

TEST_F(WeeklyGoalTest, ASmallerGoalMeetsTheWeekAndBackTakesItAgain)
{
    WeeklyGoal* goal = Open(10, 7, 2);
    // With 7 sessions the goal of 10 was not met, but a goal of 6 is, so the streak rises from 2
    // to 3. Going back to 10 takes that same step away again.
    goal->SetGoalTotal(6);
    EXPECT_EQ(goal->Streak(), 3) << "7 sessions meet a goal of 6";
    EXPECT_EQ(Stored().WeeklyGoalTotal, 6);
    EXPECT_EQ(Stored().WeeklyGoalStreak, 3);
    EXPECT_TRUE(goal->view._optionSteady->IsActive());
    // Waiting for the logged request is not enough: the call must also have finished, or the next
    // change would overlap with its answer.
    ASSERT_TRUE(Pump([&] { return Saves() == 1 && APIUtils::RunningAPICalls() == 0; }));
    EXPECT_EQ(service.Log().ForPath(ApiPath("Account/SetWeeklyGoalTotal")).back().QueryValue("weeklyGoalTotal"), "6");
    goal->SetGoalTotal(10);
    EXPECT_EQ(goal->Streak(), 2);
    ASSERT_TRUE(Pump([&] { return Saves() == 2 && APIUtils::RunningAPICalls() == 0; }));
    EXPECT_EQ(Stored().WeeklyGoalStreak, 2);

    // 11 sessions meet both 6 and 10, so changing between them leaves the streak alone.
    WeeklyGoal* met = Open(6, 11, 4);
    met->SetGoalTotal(10);
    EXPECT_EQ(met->Streak(), 4) << "met either way";
}

TEST_F(WeeklyGoalTest, AFirstChoiceShowsTheMainLookAndKeepsTheStreak)
{
    WeeklyGoal* goal = Open(0, 4, 1);
    // 4 sessions already meet the new goal of 3, which would raise the streak if an earlier goal
    // had been replaced. A first choice starts from a total of 0 and leaves it at 1.
    goal->SetGoalTotal(3);
    EXPECT_FALSE(goal->view._mainGoalHeader->isHidden());
    EXPECT_EQ(goal->Streak(), 1);
    EXPECT_TRUE(goal->view._optionCasual->IsActive());
    ASSERT_TRUE(Pump([&] { return Saves() == 1 && APIUtils::RunningAPICalls() == 0; }));
    StepFrames(2);
    EXPECT_TRUE(goal->view._errorText->isHidden());
}

TEST_F(WeeklyGoalTest, ARefusedSavePutsGoalAndStreakBackAndSaysSo)
{
    Reply("POST", "Account/SetWeeklyGoalTotal", "{}", 500);
    WeeklyGoal* goal = Open(10, 7, 2);
    goal->SetGoalTotal(6);
    // Read before any frame runs, this shows the raised streak that the refusal has to take back.
    EXPECT_EQ(goal->Streak(), 3);
    ASSERT_TRUE(Pump([&] { return !goal->view._errorText->isHidden(); }));
    EXPECT_EQ(goal->Total(), 10);
    EXPECT_EQ(goal->Streak(), 2);
    EXPECT_EQ(Stored().WeeklyGoalTotal, 10);
    EXPECT_EQ(Stored().WeeklyGoalStreak, 2);
    EXPECT_TRUE(goal->view._optionDetermined->IsActive());
    EXPECT_EQ(goal->view._errorText->Text(), "Your weekly goal could not be saved. Please try again.");

    // Here the refusal lies in the body, with the Result "Fail" and no error status given. It must
    // undo the change just like the 500 above.
    Reply("POST", "Account/SetWeeklyGoalTotal", R"({"Data":"","Result":"Fail","Message":"No"})");
    WeeklyGoal* first = Open(0, 1, 0);
    first->SetGoalTotal(3);
    ASSERT_TRUE(Pump([&] { return !first->view._errorText->isHidden(); }));
    // The total is 0 again, so the card returns to its invitation instead of keeping the main look
    // with a goal that was never saved.
    EXPECT_FALSE(first->view._initialGoalHeader->isHidden()) << "back to the first choice";
    EXPECT_EQ(Stored().WeeklyGoalTotal, 0);
}
}
