// The probe's media through the data store against the fake service: a picture whose
// content-store address is refused shows nothing, and the trial goes on.
#include "core/media/StreamVideo.h"
#include "tests/core/data/DataFixture.h"
#include "tests/session/probe/ProbeFixture.h"

namespace {
const std::string kS3File = "/api/EndUser/GetS3File";

// Passes no media object to the scene, so its fetches go through the data manager to the fake
// service, which needs the signed-in user set up here.
class ProbeServiceTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        StartDataManager();
        data->SetAuthUserData(Auth("usr-1001", "END_USER", "token"));
        StreamVideo::PlayerFactory = [] { return std::make_unique<FakeVideoPlayer>(); };
        CurrentScene().View()->resize(1280, 720);
        parts = ProbeScene::Build(CurrentScene().View(), CurrentScene().Root(),
                                  {[this] { return ead; }, nullptr, std::make_shared<FakeProbeAudio>()});
        // A draw of 0 is below the definition's chance of 1, so the trial is sure to get its
        // probe.
        parts.manager->draw = [] { return 0.0; };
        Step();
    }
    void TearDown() override
    {
        StreamVideo::PlayerFactory = nullptr;
        DataFixture::TearDown();
    }

    std::optional<EAD> ead;
    ProbeScene::Parts parts;
};
}

TEST_F(ProbeServiceTest, APictureTheContentStoreRefusesShowsNothingAndTheTrialGoesOn)
{
    // Set before Init, because Init already prefetches pictures and would otherwise get a good
    // answer.
    service.SetFault(RouteKey::Exact("GET", kS3File), Fault::Status(500, "{}"));
    VXTATrial probe = Probe("logo.png", "image", 200, 500);
    probe.Desc = Texts("");  // no next-up notice
    EAD e;
    e.Instance = "ead";
    e.VXTA = Definition({probe}, 1, 1, false);
    ead = e;
    parts.manager->Init();

    bool shown = false;
    parts.manager->ShowNextUpPopup([&] { shown = true; });
    // The blank notice text lets the callback run inside the call, so no frame is stepped first.
    ASSERT_TRUE(shown);
    ASSERT_TRUE(parts.manager->CurrentVXTATrial());
    parts.manager->StartTrial();
    // Both conditions are needed: no running calls is also true before the first request has gone
    // out.
    ASSERT_TRUE(Pump([&] { return !service.Log().ForPath(kS3File).empty() && APIUtils::RunningAPICalls() == 0; }));
    // Two seconds of frames, well past the 0.2 s delay and the 0.5 s of showing.
    for (int i = 0; i < 120; ++i) Step(1.0 / 60);  // past the picture's time
    EXPECT_FALSE(parts.picture->isVisibleTo(CurrentScene().View())) << "nothing shown";

    bool answered = false;
    // The definition asks after the targets, so this end must pass straight on and leave the
    // question to the next call.
    parts.manager->EndTrialBeforeIdentification([&] { answered = true; });
    EXPECT_TRUE(answered) << "the movement's end goes on";
    bool corrected = false;
    parts.manager->EndTrialAfterIdentification([&] { corrected = true; });
    EXPECT_FALSE(corrected) << "the question is still asked after the targets";
    EXPECT_TRUE(parts.question->IsShowing());
}
