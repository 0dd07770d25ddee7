// The window opens as remembered after a run that did not quit, and at its default size
// after one that did (WindowSetup forgets the window at quit).
#include "app/MainWindow.h"
#include "engine/core/Lifecycle.h"
#include "engine/platform/WindowSettings.h"
#include "engine/platform/WindowSetup.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempSettings.h"

#include <QSettings>

namespace {
class MainWindowTest : public EngineFixture {
protected:
    TempSettings sandbox{"main-window"};
};
}

TEST_F(MainWindowTest, OpensAsRememberedUntilTheProgramQuits)
{
    {
        MainWindow first;
        EXPECT_EQ(first.size(), MainWindow::DefaultSize) << "nothing remembered: the default window";
        first.ShowAsRemembered();
        first.resize(1280, 720);
        first.showFullScreen();
        first.Remember();
    }
    const auto remembered = WindowSettings::Load();
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->resolution, QSize(1280, 720)) << "the windowed size, not the full-screen one";
    EXPECT_TRUE(remembered->fullScreen);
    EXPECT_EQ(remembered->fullScreenMode, "FullScreenWindow");
    {
        // A run that ended without quitting: the next window opens as the last one was.
        MainWindow second;
        EXPECT_EQ(second.size(), QSize(1280, 720));
        second.ShowAsRemembered();
        EXPECT_TRUE(second.isFullScreen());
    }
    WindowSetup::Install();
    Lifecycle::NotifyQuit();
    MainWindow third;
    EXPECT_EQ(third.size(), MainWindow::DefaultSize) << "after a quit the next launch opens the default window";
    third.ShowAsRemembered();
    EXPECT_FALSE(third.isFullScreen());
}
