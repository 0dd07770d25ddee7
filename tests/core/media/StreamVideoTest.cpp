/*
 * Plays clips through StreamVideo with a FakeVideoPlayer, so that time moves by the steps a test
 * asks for. The fixture sets the static player factory first, then builds the widgets, the view
 * and the component; Play starts a clip and returns once its callback has run. From there the
 * tests step game time and read the surface's alpha, the pause state and the player's frame. Tests
 * of slow or failing players put in a factory of their own before they create another StreamVideo.
 */
#include "core/media/StreamVideo.h"
#include "core/media/VideoSliderControls.h"
#include "engine/media/FakeVideoPlayer.h"
#include "tests/ui/UiFixture.h"

namespace {
// Colours keep their alpha in 16 bits.
constexpr float kAlphaStep = 1.0f / 4096;

class StreamVideoTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Static, so it reaches past this fixture; TearDown sets it back to null for whatever test
        // runs next.
        StreamVideo::PlayerFactory = [] { return std::make_unique<FakeVideoPlayer>(); };
        root = new QWidget(screen);
        root->resize(640, 400);
        surface = new RawImage(root);
        surface->resize(640, 360);
        controls = new QWidget(root);
        bar = new Image(controls);
        bar->setGeometry(20, 370, 300, 10);
        playFace = new QWidget(controls);
        pauseFace = new QWidget(controls);
        slider = Engine::AddComponent<VideoSliderControls>(bar);
        StreamVideoView v;
        v.RawImage = surface;
        v.Controls = controls;
        v.ProgressBar = bar;
        v.PlayBtnImage = playFace;
        v.PauseBtnImage = pauseFace;
        v.VideoSliderControls = slider;
        video = new StreamVideo(std::move(v));
        Engine::AttachComponent(root, video);
        root->show();
        Step();
    }
    void TearDown() override
    {
        StreamVideo::PlayerFactory = nullptr;
        UiFixture::TearDown();
    }
    // The cast is unchecked. It holds because SetUp's factory makes nothing but FakeVideoPlayer; a
    // test that uses another player type for `video` must not call this.
    FakeVideoPlayer& Player() { return *static_cast<FakeVideoPlayer*>(video->VideoPlayer()); }
    float Alpha() const { return surface->Color().alphaF(); }
    // The callback writes to a local of this function, so it has to run before the return, which
    // is what StepUntil waits for. A failed ASSERT here leaves this helper but not the test that
    // called it.
    void Play(bool loop, float fadeIn, float fadeOut)
    {
        bool done = false;
        video->StartTask(video->PlayVideo(VideoSourceKind::Url, "/tmp/clip.mp4", true, loop, true, false, false, fadeIn,
                                          fadeOut, [&done] { done = true; }));
        ASSERT_TRUE(StepUntil([&] { return done; }, 200));
    }

    QWidget* root = nullptr;
    RawImage* surface = nullptr;
    QWidget* controls = nullptr;
    Image* bar = nullptr;
    QWidget* playFace = nullptr;
    QWidget* pauseFace = nullptr;
    VideoSliderControls* slider = nullptr;
    StreamVideo* video = nullptr;
};
}

TEST_F(StreamVideoTest, FadesInOnGameTimeAndStandsStillWhileItIsStopped)
{
    Play(false, 1.0f, 0);
    EXPECT_NEAR(Alpha(), 0, kAlphaStep);
    EXPECT_FALSE(video->isPaused);
    EXPECT_TRUE(playFace->isHidden());
    EXPECT_FALSE(pauseFace->isHidden());
    std::vector<float> alphas;
    for (int i = 0; i < 2; ++i) {
        Step(0.25);
        alphas.push_back(Alpha());
    }
    Time::SetTimeScale(0);
    // Five frames of 0.25 would be 1.25 seconds, enough to finish the fade, were they not scaled
    // by 0.
    StepFrames(5, 0.25);
    EXPECT_NEAR(Alpha(), 0.5f, kAlphaStep) << "frozen at time scale 0";
    Time::SetTimeScale(1);
    for (int i = 0; i < 3; ++i) {
        Step(0.25);
        alphas.push_back(Alpha());
    }
    // Two values from before the stop and three from after: the fade goes on from 0.5 as if no
    // frames had passed, and the last step stays at 1 instead of running over.
    const std::vector<float> expected{0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    ASSERT_EQ(alphas.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], kAlphaStep) << i;
    // A bare path passed as a Url source reaches the player as a file URL.
    EXPECT_EQ(Player().Source(), QUrl::fromLocalFile("/tmp/clip.mp4"));
    EXPECT_EQ(surface->AspectRatio(), 16.0f / 9.0f);
}

TEST_F(StreamVideoTest, HideFadesOutAndPausesUnlessTheVideoLoops)
{
    Play(true, 0, 0.5f);
    EXPECT_NEAR(Alpha(), 1, kAlphaStep);
    video->Hide();
    EXPECT_FALSE(video->isPaused) << "a looping video goes on";
    // One second in all, twice the fade-out time, so a fade wrongly begun would have ended by now.
    StepFrames(10, 0.1);
    EXPECT_NEAR(Alpha(), 1, kAlphaStep);

    Play(false, 0, 0.5f);
    video->Hide();
    EXPECT_TRUE(video->isPaused) << "paused at once";
    EXPECT_FALSE(playFace->isHidden());
    // Half of the 0.5 second fade, hence alpha 0.5; the second step of 0.25 brings it to 0.
    Step(0.25);
    EXPECT_NEAR(Alpha(), 0.5f, kAlphaStep);
    Step(0.25);
    EXPECT_NEAR(Alpha(), 0, kAlphaStep);
}

TEST_F(StreamVideoTest, ReachingTheEndPausesOnceAndALoopNeverDoes)
{
    Play(false, 0, 0);
    // Three seconds of play, past the end of the clip: the timestamp stays at its 2.0 seconds.
    StepFrames(30, 0.1);
    EXPECT_TRUE(video->isPaused);
    EXPECT_DOUBLE_EQ(video->GetTimestamp(), 2.0);
    Play(true, 0, 0);
    StepFrames(30, 0.1);
    EXPECT_FALSE(video->isPaused);
    // After the same three seconds a loop has started over, so its time is below the clip's
    // length.
    EXPECT_LT(video->GetTimestamp(), 2.0);
}

TEST_F(StreamVideoTest, TheBarSeeksToWholeFrames)
{
    Play(false, 0, 0);
    EXPECT_EQ(Player().FrameCount(), 48);
    // A quarter of 48 frames is frame 12.
    slider->SkipToPercent(0.25f);
    EXPECT_EQ(Player().Frame(), 12);
    Player().length = 12.5;
    EXPECT_DOUBLE_EQ(video->GetDuration(), 12.5);
    Player().length = 12.5;
    Player().frameRate = 24;
    // 12.5 seconds at 24 frames a second.
    EXPECT_EQ(Player().FrameCount(), 300);
    PointerEventData press;
    press.button = Qt::LeftButton;
    // The press is given in global coordinates. 150 of the bar's 300 pixels is 0.5, and half of
    // 300 frames is frame 150.
    press.position = bar->mapToGlobal(QPoint(150, 5));
    slider->OnPointerDown(press);
    EXPECT_EQ(Player().Frame(), 150) << "the middle of the bar";
    // The fill is read after a frame has run, the seek itself right after the press.
    Step();
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
}

TEST_F(StreamVideoTest, TheFullFormWaitsOneSecondForASlowPlayerThenPlaysAnyway)
{
    StreamVideo::PlayerFactory = [] {
        auto player = std::make_unique<FakeVideoPlayer>();
        // Nothing in this test calls FinishPreparing, so the time limit alone can end the wait.
        player->preparesAtOnce = false;
        return player;
    };
    auto* slow = new StreamVideo();
    auto* host = new QWidget(screen);
    host->show();
    Engine::AttachComponent(host, slow);
    bool done = false;
    slow->StartTask(slow->PlayVideo(VideoSourceKind::Url, "https://cdn.example/v.mp4", false, false, true, false, false,
                                    0, 0, [&] { done = true; }));
    // 5 x 0.19 = 0.95 seconds, just short of the limit; the next 0.1 makes 1.05.
    StepFrames(5, 0.19);
    EXPECT_FALSE(done);
    Step(0.1);
    EXPECT_TRUE(done) << "after one second of game time";
    EXPECT_FALSE(slow->isPaused);
}

TEST_F(StreamVideoTest, ThePlainFormWaitsForThePlayerAndAnErrorEndsTheWait)
{
    StreamVideo::PlayerFactory = [] {
        auto player = std::make_unique<FakeVideoPlayer>();
        player->preparesAtOnce = false;
        return player;
    };
    auto* host = new QWidget(screen);
    host->show();
    auto* plain = new StreamVideo();
    Engine::AttachComponent(host, plain);
    bool done = false;
    plain->StartTask(plain->PlayVideo(VideoSourceKind::Url, "/tmp/a.mp4", false, false, [&] { done = true; }));
    // Twelve seconds, far past the one second after which the full form gives up waiting.
    StepFrames(120, 0.1);
    EXPECT_FALSE(done) << "no time limit";
    static_cast<FakeVideoPlayer*>(plain->VideoPlayer())->FinishPreparing();
    // The waiting task needs a frame to notice that the player is ready.
    Step();
    EXPECT_TRUE(done);
    EXPECT_TRUE(plain->VideoPlayer()->IsMuted());

    StreamVideo::PlayerFactory = [] {
        auto player = std::make_unique<FakeVideoPlayer>();
        player->failsToLoad = true;
        return player;
    };
    auto* broken = new StreamVideo();
    Engine::AttachComponent(host, broken);
    // Both callbacks write to this flag. The first has already run, so clearing it here leaves the
    // second as the one that can set it.
    done = false;
    broken->StartTask(broken->PlayVideo(VideoSourceKind::Url, "/tmp/missing.mp4", false, true, [&] { done = true; }));
    StepFrames(3);
    EXPECT_TRUE(done) << "an error ends the wait";
}
