// The trainee home against the fake service over HTTP: failures of the tip, the leaderboard
// save and the logo download each leave what was there.
#include "core/SceneNames.h"
#include "core/tours/TourTriggers.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "dashboards/PopulateEndUserDashboard.h"
#include "engine/platform/AppFolders.h"
#include "tests/dashboards/home/TraineeHomeOnService.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// Lets one request fail at a time and checks that the earlier tip, panel view or logo file is
// still there, and whether the user is told.
class TraineeHomeServiceTest : public TraineeHomeOnService {
protected:
    void SetUp() override
    {
        TraineeHomeOnService::SetUp();
        Reply("GET", "Account/GetTip", R"({"Data":{"Type":"t","Description":{"en":"New tip"}},"Result":"Success"})");
        Reply("GET", "Enduser/GetLeaderboard", R"({"Data":{"Values":[]},"Result":"Success","Message":""})");
    }
    // Looks through all messages collected so far for exactly this text, so it tells that a
    // message appeared but not when or how often.
    bool Toasted(const QString& text) const
    {
        for (const Toast& t : toasts)
            if (t.text == text) return true;
        return false;
    }
};

TEST_F(TraineeHomeServiceTest, TheTipIsAskedForTheNextSessionAndAFailureKeepsTheOldOne)
{
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Pump([&] { return data->ExerciseTip.has_value(); }));
    EXPECT_EQ(data->ExerciseTip->Description->en, "New tip");
    EXPECT_EQ(CountOf("Account/GetTip"), 1u);
    // The fixture has four past sessions, so the tip is asked for session 4 + 1 = 5.
    EXPECT_EQ(service.Log().ForPath(ApiPath("Account/GetTip")).back().QueryValue("sessionNumber"), "5");

    // From here on the same request gets a 500. The log keeps the first request, so the second
    // visit brings the count to 2.
    Reply("GET", "Account/GetTip", "{}", 500);
    ASSERT_TRUE(Open());
    // The count alone would be reached before the failure had been handled; the wait for running
    // calls and the two extra frames let the message appear.
    ASSERT_TRUE(Pump([&] { return CountOf("Account/GetTip") == 2 && APIUtils::RunningAPICalls() == 0; }));
    StepFrames(2);
    EXPECT_TRUE(Toasted("Oops, something went wrong. Please try again later."));
    ASSERT_TRUE(data->ExerciseTip);
    EXPECT_EQ(data->ExerciseTip->Description->en, "New tip") << "kept";
}

// The header switch saves before it moves the panel; a failed save puts it back, unsaved.
TEST_F(TraineeHomeServiceTest, AFailedSwitchSavePutsTheSwitchBack)
{
    Reply("PUT", "account/SetLeaderboardState", R"({"Data":"","Result":"Success","Message":""})");
    auto* page = Open();
    ASSERT_TRUE(page);
    StepFrames(30);
    // The saved "show_expand" starts the switch on and the panel at its full 515.
    ASSERT_TRUE(page->view.leaderboardSwitch->IsOn);
    ASSERT_EQ(page->view.leaderboard.layoutElement->width(), 515);

    page->view.leaderboardSwitch->ToggleValue();
    // Switched off, the panel goes to width 0, not to the 60 it has when collapsed.
    ASSERT_TRUE(Pump([&] { return page->view.leaderboard.layoutElement->width() == 0; }));
    EXPECT_EQ(data->AllUserInfo->Data->LeaderboardState, "hide") << "the next visit reads the saved view";

    Reply("PUT", "account/SetLeaderboardState", "{}", 500);
    const std::size_t sent = CountOf("account/SetLeaderboardState");
    page->view.leaderboardSwitch->ToggleValue();
    // ToggleValue turns the switch on at first, so finding it off again means that the failed save
    // has been handled.
    ASSERT_TRUE(Pump([&] { return !page->view.leaderboardSwitch->IsOn; }));
    // The extra frames give a save sent by mistake, or a late move of the panel, time to show
    // before the checks.
    StepFrames(20);
    EXPECT_FALSE(page->view.leaderboardSwitch->IsOn) << "back where the service has it";
    EXPECT_EQ(page->view.leaderboard.layoutElement->width(), 0) << "the panel keeps its view";
    EXPECT_EQ(CountOf("account/SetLeaderboardState"), sent + 1) << "putting it back saves nothing";
    EXPECT_EQ(data->AllUserInfo->Data->LeaderboardState, "hide");
    EXPECT_TRUE(Toasted("Oops, something went wrong. Please try again later."));
}

// The cached file's name is built from the organisation's id, org-1. It is written before the page
// opens, so the page finds it while the download is still to fail.
TEST_F(TraineeHomeServiceTest, ALogoDownloadThatFailsKeepsTheCachedLogo)
{
    const QString address = QString::fromStdString(service.BaseUrl()) + "/content/org-logo.png";
    data->AllUserInfo->Data->OrgLogoUrl = address;
    const QString file = folder.path() + "/Media/OrgLogo/org-1-Logo.png";
    // Opening a QFile for writing does not create missing folders.
    QDir().mkpath(folder.path() + "/Media/OrgLogo");
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old logo");
    // Closing writes the buffered text to disk before the page reads the file.
    old.close();

    service.SetJsonReply(RouteKey::Exact("GET", "/content/org-logo.png"), "{}", 500);
    auto* page = Open();
    ASSERT_TRUE(page);
    // The file is checked only after the download was asked for and has ended, otherwise its
    // content would prove nothing about the failure.
    ASSERT_TRUE(Pump([&] { return service.Log().ForPath("/content/org-logo.png").size() == 1 && APIUtils::RunningAPICalls() == 0; }));
    StepFrames(2);
    EXPECT_FALSE(page->view.logoParent->isHidden()) << "the cached logo shows at once";
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old logo");
    EXPECT_FALSE(Toasted("Oops, something went wrong. Please try again later.")) << "a logo is no reason to alarm";
}

// A failed unlock request runs no close callback: once the service is quiet and no tour is on
// show, the panel takes its saved view anyway and the home is uncovered.
TEST_F(TraineeHomeServiceTest, AFailedUnlockStillUncoversTheHome)
{
    // Swallows the unlock event without running its close callback and passes other events on to
    // the real triggers.
    struct UnlockFails : TourTriggers {
        void TriggerEvent(EventSequence s) override
        {
            if (s.Trigger == SequenceTrigger::UnlockFeature) return;  // as a failed request: no close
            TourTriggers::TriggerEvent(std::move(s));
        }
    };
    // Installed before the page opens, because the unlock event is sent while the home loads.
    TourTriggersPort::Install(std::make_shared<UnlockFails>());
    data->AllUserInfo->Data->LeaderboardState = "show_expand";
    auto* page = Open();
    ASSERT_TRUE(page);
    // Open has stepped only two frames, so the cover is still on; the wait below ends when the
    // page takes it off without the callback.
    EXPECT_FALSE(page->view.leaderboard.dashboardOverlay->isHidden()) << "covered at first";
    ASSERT_TRUE(Pump([&] { return page->view.leaderboard.dashboardOverlay->isHidden(); }));
    EXPECT_EQ(page->view.leaderboard.layoutElement->width(), 515);
    // The port is shared between tests and would otherwise keep swallowing unlock events in the
    // next ones.
    TourTriggersPort::Reset();
}
}
