// The organisation home's demo button on the demo service: the exercise tip first, then the
// training scene in the warm-up mode; a failed tip shows its toast and leaves the home as it is.
#include "core/SceneNames.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "core/net/APIUtils.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "tests/core/data/DataFixture.h"
#include "tools/fakeservice/DemoService.h"

// Each test begins on a loaded organisation dashboard, signed in as usr-2001, with the demo
// service answering its requests. The training scene is registered as a bare counter, so a test
// can see that it was loaded without building it. Pressing the demo button starts a request whose
// reply arrives later, so the tests pump until its effect shows and only then read the scene, the
// toasts and the launch data.
class DemoButtonTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        DashboardStorePort::Install(std::make_shared<DataManagerDashboardStore>());
        ASSERT_TRUE(DemoService::Install(service, APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo").Ok());
        // Both scenes are registered before LoadScene asks for the dashboard by name, and the
        // store is already installed when the page is built.
        SceneManager::Get().Register(SceneNames::OrganizationDashboard,
                                     [](Scene& s) { PopulateOrganizationDashboard::Build(s); });
        SceneManager::Get().Register(SceneNames::Training, [this](Scene&) { ++trainingLoads; });
        StartDataManager();
        data->SetAuthUserData(Auth("usr-2001", "ORG_SUADMIN", "demo-access-usr-2001"));
        SceneManager::Get().LoadScene(SceneNames::OrganizationDashboard);
        StepFrames(2);
        page = SceneManager::Get().FindFirst<PopulateOrganizationDashboard>();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        DashboardStorePort::Reset();
        DataFixture::TearDown();
    }
    // Counts logged requests, including one that is answered with an injected fault.
    size_t Tips() { return service.Log().ForPath("/api/Account/GetTip").size(); }

    PopulateOrganizationDashboard* page = nullptr;
    int trainingLoads = 0;
};

TEST_F(DemoButtonTest, AFailedTipShowsItsToastAndChangesNoScene)
{
    // Starting from a mode other than WarmUp makes a wrongly early switch visible at the end.
    data->TrainingSceneType = TrainingSceneType::Training;
    service.SetNextFault(RouteKey::Exact("GET", "/api/Account/GetTip"), Fault::Status(500, "{}"));
    toasts.clear();
    page->view.demoButton->Press();
    // A logged request is not yet a handled reply, so the wait also needs the running calls to
    // reach zero.
    ASSERT_TRUE(Pump([&] { return Tips() == 1 && APIUtils::RunningAPICalls() == 0; }));
    // The extra frames give an unwanted scene load time to happen before its absence is checked.
    StepFrames(3);
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::OrganizationDashboard);
    EXPECT_EQ(trainingLoads, 0);
    EXPECT_FALSE(toasts.empty()) << "the failure is shown";
    EXPECT_EQ(data->TrainingSceneType, TrainingSceneType::Training) << "the launch mode stays";
    EXPECT_FALSE(data->ExerciseTip.has_value());
}

TEST_F(DemoButtonTest, TheTipComesFirstThenTheWarmUp)
{
    page->view.demoButton->Press();
    ASSERT_TRUE(Pump([&] { return trainingLoads == 1; }));
    EXPECT_EQ(Tips(), 1u);
    EXPECT_EQ(data->TrainingSceneType, TrainingSceneType::WarmUp);
    ASSERT_TRUE(data->ExerciseTip.has_value());
    EXPECT_EQ(data->ExerciseTip->Type, "focus");
}
