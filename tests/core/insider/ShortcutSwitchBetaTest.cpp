/*
 * Tests the key chord that switches between the insider and public channels, and the developer
 * keys that the insider channel unlocks. The choice is kept as a marker file in the current
 * folder, so the fixture moves the process into a temporary folder and back. Keys are injected
 * into shared input state and acted on as frames are stepped. That state and the switch's own are
 * cleared before and after each test, since both are static.
 */
#include "core/SceneNames.h"
#include "core/insider/DebugTrigger.h"
#include "core/insider/ShortcutSwitchBeta.h"
#include "engine/input/Input.h"
#include "tests/core/data/DataFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
class ShortcutSwitchBetaTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        // The current folder belongs to the whole process. It is remembered before the change, and
        // TearDown returns to it before the temporary folder is removed.
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        ShortcutSwitchBeta::ResetForTests();
        Input::Install();
        Input::ResetForTests();
        // An empty builder is enough: the warm-up test only checks that this scene becomes the
        // active one.
        for (const QString& scene : {SceneNames::Training}) SceneManager::Get().Register(scene, [](Scene&) {});
        StartDataManager();
        data->AccessToken = "token-1";
        SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
        Step();
        beta = Engine::AddComponent<ShortcutSwitchBeta>(data->Host());
        Step();
    }
    void TearDown() override
    {
        Input::ResetForTests();
        // F6 can leave the scale at 10, which is global and would carry over into later tests.
        Time::SetTimeScale(1);
        QDir::setCurrent(previousFolder);
        ShortcutSwitchBeta::ResetForTests();
        DataFixture::TearDown();
    }
    void Press(Qt::Key key)
    {
        // Down and up each get a frame of their own, so that the press is seen before it is
        // released.
        Input::InjectKeyDown(key);
        Step();
        Input::InjectKeyUp(key);
        Step();
    }
    void Chord()
    {
        // The keys go down one frame apart and all stay down, so the fourth completes the chord.
        // They are released together, which leaves nothing held for the next press.
        for (Qt::Key key : beta->shortcutKeycodes) {
            Input::InjectKeyDown(key);
            Step();
        }
        for (Qt::Key key : beta->shortcutKeycodes) Input::InjectKeyUp(key);
        Step();
    }
    // Looks at the disk itself, so the file is checked independently of IsBetatester.
    bool Marker() const { return QFile::exists(folder.path() + "/betatester.txt"); }

    QTemporaryDir folder;
    QString previousFolder;
    ShortcutSwitchBeta* beta = nullptr;
};
}

TEST_F(ShortcutSwitchBetaTest, TheChordSwitchesOnceOnItsFourthKeyAndBackOnTheNextPress)
{
    ASSERT_EQ(beta->shortcutKeycodes, (std::array<Qt::Key, 4>{Qt::Key_Control, Qt::Key_Alt, Qt::Key_Shift, Qt::Key_I}));
    for (int i = 0; i < 3; ++i) {
        Input::InjectKeyDown(beta->shortcutKeycodes[static_cast<std::size_t>(i)]);
        Step();
    }
    EXPECT_FALSE(Marker()) << "three keys are not the chord";
    Input::InjectKeyDown(Qt::Key_I);
    StepFrames(120);  // held for two seconds
    EXPECT_TRUE(Marker());
    EXPECT_TRUE(ShortcutSwitchBeta::IsBetatester());
    EXPECT_EQ(ToastTexts(), QStringList{ShortcutSwitchBeta::InsiderText}) << "held: one switch";

    Input::InjectKeyUp(Qt::Key_I);
    Step();
    Input::InjectKeyDown(Qt::Key_I);
    Step();
    EXPECT_FALSE(Marker());
    EXPECT_EQ(ToastTexts(), (QStringList{ShortcutSwitchBeta::InsiderText, ShortcutSwitchBeta::PublicText}));
    EXPECT_EQ(ShortcutSwitchBeta::InsiderText,
              "You are now on the insider channel. Please restart the application to apply changes.");
    EXPECT_EQ(ShortcutSwitchBeta::PublicText,
              "You are now on the public channel. Please restart the application to apply changes.");
}

TEST_F(ShortcutSwitchBetaTest, AMarkerThatCannotBeWrittenChangesNothing)
{
    // A folder has the marker's name, so the file can't be created. The folder must not count as a
    // marker either, and no toast may announce a switch.
    ASSERT_TRUE(
        QDir(folder.path()).mkdir("betatester.txt"));  // a folder: root can neither create nor remove it as a file
    Chord();
    EXPECT_FALSE(ShortcutSwitchBeta::IsBetatester());
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ShortcutSwitchBetaTest, DeveloperKeysAreForInsidersOnly)
{
    if (ShortcutSwitchBeta::IsDevelopmentEnvironment()) GTEST_SKIP() << "a development build answers them always";
    Press(Qt::Key_F6);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    Press(Qt::Key_F8);
    // Nothing can be waited for when no request is expected; a few frames give one time to reach
    // the log.
    StepFrames(5);
    EXPECT_TRUE(service.Log().All().empty());

    Chord();
    Press(Qt::Key_F6);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 10);
    Press(Qt::Key_F6);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1) << "F6 twice restores the time scale";
}

TEST_F(ShortcutSwitchBetaTest, F7ShowsTheTourPanelAndF8StartsAWarmUpAfterTheTip)
{
    Chord();
    auto* panel = new QWidget(CurrentScene().View());
    panel->hide();
    // A bare widget serves as the container, since only the panel's active state matters here.
    DebugTrigger::Instance()->_container = panel;
    Press(Qt::Key_F7);
    EXPECT_TRUE(DebugTrigger::Instance()->IsActive);
    Press(Qt::Key_F7);
    EXPECT_FALSE(DebugTrigger::Instance()->IsActive);

    service.SetNextFault(RouteKey::Exact("GET", "/api/Account/GetTip"), Fault::Status(500, "{}"));
    Press(Qt::Key_F8);
    // Zero running calls is also true before the request starts, so the wait needs the count as
    // well.
    ASSERT_TRUE(Pump([&] { return CountOf("Account/GetTip") == 1 && APIUtils::RunningAPICalls() == 0; }));
    StepFrames(3);
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::EndUserDashboard) << "a failed tip changes no scene";
    EXPECT_NE(data->TrainingSceneType, TrainingSceneType::WarmUp) << "nor the launch mode";

    Reply("GET", "Account/GetTip",
          R"({"Data":{"Type":"breathing","Description":{"en":"Slow down","fr":"","ja":""}},"Result":"Success"})");
    Press(Qt::Key_F8);
    ASSERT_TRUE(Pump([&] { return SceneManager::Get().ActiveSceneName() == SceneNames::Training; }));
    EXPECT_EQ(data->TrainingSceneType, TrainingSceneType::WarmUp);
    EXPECT_TRUE(data->ExerciseTip.has_value());
}

TEST_F(ShortcutSwitchBetaTest, NoDeveloperKeysOnTheLoginScene)
{
    // The insider channel is switched on first, so only the login scene can be the reason the keys
    // do nothing.
    Chord();
    SceneManager::Get().LoadScene(SceneNames::Login);
    Step();
    Press(Qt::Key_F8);
    StepFrames(5);
    EXPECT_EQ(CountOf("Account/GetTip"), 0u);
    Press(Qt::Key_F7);
    EXPECT_FALSE(DebugTrigger::Instance()->IsActive);
}
