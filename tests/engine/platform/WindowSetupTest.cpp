// The window's remembered settings: read back as written, unusable sizes ignored, and every
// one of them deleted at quit by the surviving WindowSetup, other settings left alone.
#include "engine/core/Lifecycle.h"
#include "engine/platform/WindowSettings.h"
#include "engine/platform/WindowSetup.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempSettings.h"

#include <QSettings>

namespace {
class WindowSetupTest : public EngineFixture {
protected:
    // Each test gets its own fixture object and with it a fresh sandbox, which is why the first
    // Load below can expect nothing.
    TempSettings sandbox{"window-setup"};
};
}

TEST_F(WindowSetupTest, RememberedWindowReadsBackAndUnusableSizesAreIgnored)
{
    EXPECT_FALSE(WindowSettings::Load()) << "nothing remembered";
    RememberedWindow full;
    full.resolution = {2560, 1440};
    full.fullScreen = true;
    full.fullScreenMode = "FullScreenWindow";
    full.useNativeResolution = true;
    WindowSettings::Save(full);
    const auto back = WindowSettings::Load();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->resolution, QSize(2560, 1440));
    EXPECT_TRUE(back->fullScreen);
    EXPECT_EQ(back->fullScreenMode, "FullScreenWindow");
    EXPECT_TRUE(back->useNativeResolution);

    // Each row spoils one side, by a zero, a negative, a word, an empty string or a number too
    // large, and leaves the other usable. One bad side is enough to drop the whole remembered
    // window.
    const struct {
        const char* width;
        const char* height;
    } bad[] = {{"0", "900"}, {"1440", "-5"}, {"wide", "900"}, {"1440", ""}, {"99999", "900"}};
    for (const auto& row : bad) {
        QSettings settings;
        settings.setValue("Window/ResolutionWidth", row.width);
        settings.setValue("Window/ResolutionHeight", row.height);
        settings.sync();
        EXPECT_FALSE(WindowSettings::Load()) << row.width << "x" << row.height;
    }
}

TEST_F(WindowSetupTest, SurvivesSceneChangesAndDeletesTheWindowSettingsAtQuit)
{
    // The guarded pointer turns null if the scene change destroys the object, so the check below
    // fails cleanly instead of reading freed memory.
    QPointer<WindowSetup> setup = WindowSetup::Install();
    SceneManager::Get().Register("Other", [](Scene&) {});
    SceneManager::Get().LoadScene("Other");
    Step();
    Step();
    ASSERT_TRUE(setup) << "the object survives the scene change";
    EXPECT_EQ(setup->Host()->objectName(), "WindowSetup");

    RememberedWindow window;
    window.resolution = {1280, 720};
    window.fullScreen = true;
    WindowSettings::Save(window);
    // A setting outside the window's keys, to show that quitting does not simply clear the whole
    // store.
    QSettings().setValue("Audio/Level", 0.4);

    // The settings are checked straight after this call, so the deletion has to happen inside it.
    Lifecycle::NotifyQuit();
    QSettings settings;
    // Looking at each key matters: Load also returns nothing when just the size is unusable, so on
    // its own it would not reveal leftover keys.
    for (const QString& key : WindowSettings::Keys()) EXPECT_FALSE(settings.contains(key)) << qPrintable(key);
    EXPECT_FALSE(WindowSettings::Load());
    EXPECT_EQ(settings.value("Audio/Level").toDouble(), 0.4) << "only the window's settings go";
}
