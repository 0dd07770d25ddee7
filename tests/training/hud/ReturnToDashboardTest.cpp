// The way out of the exercise against the fake service: back to an organisation's dashboard
// only once the user data are fetched again, with game time running again only then.
#include "core/SceneNames.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/core/data/DataFixture.h"
#include "tools/fakeservice/DemoService.h"
#include "training/hud/DataManagerTrainingExitStore.h"
#include "training/hud/ExerciseManager.h"
#include "ui/cursor/PointerCursor.h"

namespace {
// Each test listens to SceneLoaded and notes the scene name, the time scale and the count of user
// info reads at the moment of the load. The tests can thus judge the order of events, which the
// end state alone would not show.
class ReturnToDashboardTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        TrainingExitPort::Install(std::make_shared<DataManagerTrainingExitStore>());
        ASSERT_TRUE(DemoService::Install(service, APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo").Ok());
        StartDataManager();
        // The lambda holds this but is bound to the scene manager, not to the fixture, so it would
        // outlive the test and write into a dead object if TearDown did not cut it off.
        QObject::connect(&SceneManager::Get(), &SceneManager::SceneLoaded, &SceneManager::Get(),
                         [this](const QString& name) {
                             loaded << name;
                             timeScaleWhenLoaded = Time::TimeScale();
                             userInfoReadsWhenLoaded = CountOf("Account/GetUserInfo");
                         });
    }
    void TearDown() override
    {
        // A null slot drops every connection from this signal to the scene manager as receiver,
        // which is how a lambda without a kept handle can be removed.
        QObject::disconnect(&SceneManager::Get(), &SceneManager::SceneLoaded, &SceneManager::Get(), nullptr);
        // A test that ends while paused would otherwise hand scale 0 to the next one.
        Time::SetTimeScale(1);
        TrainingExitPort::Reset();
        DataFixture::TearDown();
    }
    QStringList loaded;
    // Starts at a scale no test sets, so a load that never came cannot pass for 0 or 1.
    float timeScaleWhenLoaded = -1;
    size_t userInfoReadsWhenLoaded = 0;
};
}

TEST_F(ReturnToDashboardTest, AnOrganisationDashboardShowsOnceTheUserDataAreFetchedAgain)
{
    data->SetAuthUserData(Auth("usr-2002", "ORG_ADMIN", "demo-access-usr-2002"));
    data->PreviousDashPage = DashboardPage::Organization;
    Time::SetTimeScale(0);  // quitting from the pause
    ExerciseManager hud;
    hud.ReturnToDashboard();
    EXPECT_TRUE(loaded.isEmpty()) << "held until the fetch is done";
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    ASSERT_TRUE(Pump([&] { return !loaded.isEmpty(); }, 10000));
    EXPECT_EQ(loaded, QStringList{SceneNames::OrganizationDashboard});
    EXPECT_EQ(timeScaleWhenLoaded, 1.0f);
    EXPECT_GE(userInfoReadsWhenLoaded, 1u) << "the user data were read before the dashboard showed";
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::OrganizationDashboard);
}

TEST_F(ReturnToDashboardTest, ATraineeDashboardShowsAtOnce)
{
    data->SetAuthUserData(Auth("usr-1001", "END_USER", "demo-access-usr-1001"));
    data->PreviousDashPage = DashboardPage::Enduser;
    Time::SetTimeScale(0);
    ExerciseManager hud;
    hud.ReturnToDashboard();
    // Read before Step: the scale must be back when the call returns, while the scene is looked
    // for only after a step.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    Step();
    EXPECT_EQ(loaded, QStringList{SceneNames::EndUserDashboard});
    EXPECT_EQ(CountOf("Account/GetUserInfo"), 0u) << "nothing is fetched on this way";
}

TEST_F(ReturnToDashboardTest, ExitAppFetchesTheTraineeDashboardThenShowsIt)
{
    // PreviousDashPage is not set here, unlike in the two tests above; the end-user dashboard is
    // expected all the same.
    data->SetAuthUserData(Auth("usr-1001", "END_USER", "demo-access-usr-1001"));
    Time::SetTimeScale(0);
    ExerciseManager hud;
    hud.ExitApp();
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "game time runs again at once";
    EXPECT_TRUE(loaded.isEmpty()) << "not before the dashboard data are in";
    ASSERT_TRUE(Pump([&] { return !loaded.isEmpty(); }, 10000));
    EXPECT_EQ(loaded, QStringList{SceneNames::EndUserDashboard});
    EXPECT_FALSE(service.Log().All().empty());
}
