#pragma once
// The training scene drawn by OpenGL on a display, for the suites that look at it: silent
// audio, injected input, the demo service with its trainee signed in and read, the OpenGL view
// maker installed. Skips itself without a 3.3 display; a derived SetUp returns when skipped.
#include "engine/input/Input.h"
#include "engine/media/SilentAudioPlayer.h"
#include "engine/render/qt/GlArenaView.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/GlDisplay.h"
#include "tools/fakeservice/DemoService.h"
#include "training/audio/AudioProfiles.h"
#include "engine/media/PersistentAudioHelper.h"
#include "training/display/DataManagerDisplaySettingsStore.h"
#include "training/hud/DataManagerTrainingExitStore.h"
#include "training/scene/TrainingScene.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>

class DrawnSceneFixture : public DataFixture {
protected:
    static constexpr double Frame = 1.0 / 30;

    void SetUp() override
    {
        if (!CanRenderGl33()) GTEST_SKIP() << "no X display with OpenGL 3.3 (run under xvfb-run with Mesa)";
        DataFixture::SetUp();
        Input::Install();
        Input::ResetForTests();
        AudioProfiles::Current() = AudioProfiles::Packaged();
        PersistentAudioHelper::ResetForTests();
        PersistentAudioHelper::SetDataFolder(folder.path());
        PersistentAudioHelper::SetPlayerFactory([] { return std::make_unique<SilentAudioPlayer>(); });
        Time::SetTimeScale(1);
        DisplaySettingsPort::Install(std::make_shared<DataManagerDisplaySettingsStore>());
        TrainingExitPort::Install(std::make_shared<DataManagerTrainingExitStore>());
        ASSERT_TRUE(DemoService::Install(service, APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo").Ok());
        StartDataManager();
        data->SetAuthUserData(Auth("usr-1001", "END_USER", "demo-access-usr-1001"));
        bool fetched = false;
        data->RunTask(data->FetchUserData(true, [&] { fetched = true; }));
        ASSERT_TRUE(Pump([&] { return fetched; }, 10000));
        ASSERT_TRUE(data->NextSessionInfo && data->NextSessionInfo->Data) << "the demo trainee has a next session";
        TrainingScene::SetViewMaker([](QWidget* parent) -> IArenaView* { return new GlArenaView(parent); });
    }
    void TearDown() override
    {
        DisplaySettingsPort::Reset();
        TrainingExitPort::Reset();
        if (IsSkipped()) return;
        TrainingScene::SetViewMaker({});
        DataFixture::TearDown();
        PersistentAudioHelper::ResetForTests();
        Input::ResetForTests();
        Time::SetTimeScale(1);
    }
    // Frames on the hand clock with the event loop's turn between them (layouts, paints), as
    // in the program.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            Step(Frame);
            QApplication::processEvents();
        }
    }
    // The window's picture, saved as screenshots/<fileStem>.png.
    QImage Shot(const QString& fileStem)
    {
        QApplication::processEvents();
        const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QDir().mkpath(APP_SCREENSHOT_DIR);
        EXPECT_TRUE(image.save(QString(APP_SCREENSHOT_DIR "/%1.png").arg(fileStem)));
        return image;
    }

    QTemporaryDir folder;
    QPointer<QWidget> window;
};
