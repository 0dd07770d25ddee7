// The home widgets from the keyboard: tabs, rows, arrows, toggles, goal choices and help tiles
// take Tab's focus, and Return on a focused one does what a click does.
#include "engine/platform/Opener.h"
#include "tests/dashboards/home/TraineeHomeOnService.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {
// Opens the home on fixed replies and swaps the program launcher for one that records its
// arguments, so a pressed help tile can be checked without starting a browser.
class HomeWidgetsKeyboardTest : public TraineeHomeOnService {
protected:
    void SetUp() override
    {
        TraineeHomeOnService::SetUp();
        Reply("GET", "Account/GetTip", R"({"Data":null,"Result":"Success"})");
        Reply("GET", "Enduser/GetLeaderboard", R"({"Data":{"Values":[{"Name":"Sam","Value":"2"}]},"Result":"Success","Message":""})");
        Reply("POST", "Account/SetWeeklyGoalTotal", R"({"Data":"","Result":"Success","Message":""})");
        // The guide is written into the user record that the base SetUp has just created, so it
        // has to come after that call and before the page is opened.
        data->AllUserInfo->Data->UserGuideURL = R"({"squares":[{"icon":"book","url":"https://guide.example/start","name":"Guide"}]})";
        Opener::SetLauncher([this](const QString&, const QStringList& arguments) {
            opened << arguments.join(' ');
            return true;
        });
    }
    void TearDown() override
    {
        // The launcher's lambda holds a pointer to this fixture, so it is taken out before the
        // fixture goes.
        Opener::SetLauncher({});
        TraineeHomeOnService::TearDown();
    }
    // sendEvent delivers the key press straight to the widget and returns once it is handled, so
    // the widget needs no focus and the result can be checked on the next line.
    static void Return(QWidget* w)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    }
    QStringList opened;
};

TEST_F(HomeWidgetsKeyboardTest, TabReachesTheWidgetsAndReturnPressesThem)
{
    auto* page = Open();
    ASSERT_TRUE(page);
    CurrentScene().View()->window()->resize(1440, 900);
    CurrentScene().View()->show();  // as on a desktop: the strips' tabs wire their presses when shown
    ASSERT_TRUE(Pump([&] { return APIUtils::RunningAPICalls() == 0 && page->view.leaderboard.layoutElement->width() == 515; }));
    std::vector<QWidget*> reached{page->rankings->view.rows[0], page->view.programCarousel.rightArrow,
                                  page->view.phaseCarousel.leftArrow, page->view.render2D, page->view.renderAnaglyph,
                                  page->view.render3D, page->weeklyGoal->view._toggle,
                                  page->weeklyGoal->view._optionCasual->Button, page->view.helpSquares->tiles.At(0)->button};
    for (const LeaderboardTabKey& tab : page->rankings->view.typeTabs) reached.push_back(tab.TabItem->_button);
    for (const LeaderboardTabKey& tab : page->rankings->view.periodTabs) reached.push_back(tab.TabItem->_button);
    // Tests the Tab bit and not equality, so a widget with StrongFocus, which includes TabFocus,
    // passes too.
    for (QWidget* w : reached) EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus) << w->objectName().toStdString();

    StepFrames(2);
    Return(page->rankings->view.typeTabs[1].TabItem->_button);
    EXPECT_EQ(page->rankings->SelectedType(), "improvement");
    Return(page->weeklyGoal->view._optionCasual->Button);
    // The casual choice stands for a goal of 3.
    EXPECT_EQ(page->weeklyGoal->Total(), 3);
    Return(page->view.helpSquares->tiles.At(0)->button);
    // The whole list is compared, so the tile must have launched exactly once, with the address as
    // its only argument.
    EXPECT_EQ(opened, QStringList{"https://guide.example/start"});

    page->rankings->view.rows[0]->setFocus();
    // Fails only when the focused row has hover details and still keeps them hidden.
    EXPECT_FALSE(page->rankings->view.rows[0]->_hoverDetails->isHidden() && page->rankings->view.rows[0]->HasHoverDetails());
}
}
