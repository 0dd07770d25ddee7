// A highlight on the trainee home as the trainee sees it, for a person to look at
// (build/screenshots/tour-highlight-start.png): the start button outlined, the window dimmed
// around it, the popup beside it with its pointer.
#include "core/SceneNames.h"
#include "dashboards/DashboardTargets.h"
#include "dashboards/DataManagerDashboardStore.h"
#include "dashboards/PopulateEndUserDashboard.h"
#include "tests/onboarding/PlayerFixture.h"
#include "tests/ui/ScreenshotSupport.h"

#include <optional>

// Builds the trainee home with a named user, shows a highlight on its start button through the
// scene's player, and saves the window as a picture. The theme and the dashboard store are
// installed around the base fixture and removed in reverse order. The checks only confirm that the
// highlight was fully revealed and that a picture exists; its look is left to a person.
class HighlightScreenshotTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        theme.emplace();
        PlayerFixture::SetUp();
        DashboardStorePort::Install(std::make_shared<DataManagerDashboardStore>());
    }
    void TearDown() override
    {
        DashboardStorePort::Reset();
        PlayerFixture::TearDown();
        theme.reset();
    }
    // Optional so that the theme can begin and end inside SetUp and TearDown, outside the base
    // fixture's own steps.
    std::optional<ScreenshotTheme> theme;
};

TEST_F(HighlightScreenshotTest, TheStartButtonOnTheTraineeHome)
{
    UserInfo user;
    user.sFirstName = "Alex";
    user.sLastName = "Martin";
    data->AllUserInfo = ::AllUserInfo{};
    data->AllUserInfo->Data = user;
    QWidget* view = CurrentScene().View();
    view->window()->resize(1280, 800);
    PopulateEndUserDashboard* home = PopulateEndUserDashboard::Build(CurrentScene());
    ASSERT_NE(home, nullptr);
    StepFrames(3);
    Result<SequenceStep> step = FromJsonText<SequenceStep>(std::string(R"({
        "Type":"highlight","HighlightId":"Start","Title":{"en":"Your next session"},
        "Description":{"en":"Start a session from here whenever you are ready.\\nIt takes about ten minutes."}})"));
    ASSERT_TRUE(step);
    // The first true shows the highlight at once instead of arming a pulse.
    player->ShowHighlight(QStringLiteral("highlight_get_started"), step.Value(), true, true, nullptr);
    const QImage shot = SaveScreenshot(view, QStringLiteral("tour-highlight-start"), [this] { Step(0.02); }, 30);
    // Time is held only from the last stage of the reveal, so this proves the picture was not
    // taken too early.
    EXPECT_TRUE(player->_highlight->HoldsTime());
    EXPECT_FALSE(shot.isNull());
    // The highlight is still open and the time scale is static, so it is set back for whatever
    // runs next.
    Time::SetTimeScale(1);
}
