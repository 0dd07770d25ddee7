// The video block with a real frame of the sample clip and its controls, saved to
// screenshots/video.png in the build tree for a person to look at.
#include "core/media/VideoPlayerView.h"
#include "tests/support/WaitFor.h"
#include "tests/ui/UiFixture.h"

#include <QDir>

namespace {
class VideoScreenshotTest : public UiFixture {};
}

TEST_F(VideoScreenshotTest, ABlockWithAFrameAndItsControls)
{
    StreamVideo::PlayerFactory = nullptr;
    auto* host = new QWidget(screen);
    host->setGeometry(40, 40, 720, 470);
    VideoPlayerView view = BuildVideoPlayer(host);
    host->show();
    Step();
    bool started = false;
    view.video->StartTask(view.video->PlayVideo(VideoSourceKind::Url,
                                                APP_SOURCE_DIR "/tools/fakeservice/fixtures/media/sample.mp4", true,
                                                false, true, false, false, 0, 0, [&] { started = true; }));
    ASSERT_TRUE(StepUntil([&] { return started; }, 400, 0.01));
    view.video->VideoPlayer()->SetMuted(true);
    ASSERT_TRUE(WaitFor([&] { return view.video->GetTimestamp() > 0.5; }, 10000));
    view.video->ToggleVideoPause(true);
    StepFrames(2);
    EXPECT_FALSE(view.video->view.RawImage->Texture().isNull());

    QDir().mkpath("screenshots");
    const QImage shot = host->grab().toImage();
    ASSERT_TRUE(shot.save("screenshots/video.png"));
}
