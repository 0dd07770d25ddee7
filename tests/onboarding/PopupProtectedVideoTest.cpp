// A popup step's protected video: fetched through the media cache and played from there; a
// fetch that fails is one log line, and the time limit reveals the step without it.
#include "core/media/DownloadCDNProtectedFile.h"
#include "engine/core/EngineObject.h"
#include "engine/media/FakeVideoPlayer.h"
#include "tests/onboarding/PlayerFixture.h"
#include "tests/support/LogCapture.h"
#include "tools/fakeservice/ContentStore.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {
const QString kFixtures = APP_SOURCE_DIR "/tools/fakeservice/fixtures/media";
}

// Fills the player's own popup view directly through Init, without a tour around it, so a test
// deals with a single step and the tour callbacks stay empty.
class PopupProtectedVideoTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        // The base comes first: it creates the player and the popup that ShowVideo reaches into.
        PlayerFixture::SetUp();
        ContentStore::Install(service, kFixtures.toStdString());
        data->AccessToken = "token-1";
    }
    void ShowVideo(const QString& name)
    {
        Result<SequenceStep> step = FromJsonText<SequenceStep>(R"({"Type":"popup","MediaType":"video"})");
        StepPopupRequest request;
        request.step = step.Value();
        request.mediaSource = MediaSource::CDN;
        request.mediaPath = name;
        // The layer and the popup are switched on before Init, since no tour is running here that
        // would do it.
        Engine::SetActive(player->_layer, true);
        popup->SetShown(true);
        popup->Init({}, std::move(request));
    }
    // The cast holds because the base SetUp installed a factory that makes nothing but
    // FakeVideoPlayer.
    FakeVideoPlayer* Fake() const { return static_cast<FakeVideoPlayer*>(popup->view._video->VideoPlayer()); }
    int ErrorLines(const QString& name) const
    {
        // Counts whole lines equal to this text; a line with anything before or after it does not
        // count.
        return int(LogCapture::Lines().count("Error downloading video '" + name + "' from CDN"));
    }
};

TEST_F(PopupProtectedVideoTest, AProtectedVideoPlaysFromTheMediaCache)
{
    ShowVideo(QStringLiteral("sample.mp4"));
    ASSERT_TRUE(Pump([&] { return Fake()->IsPlaying() && popup->IsMediaLoaded(); }));
    EXPECT_EQ(CountOf("EndUser/GetS3File"), 1u);
    // Canonical paths resolve links, so a temporary folder reached through a link still compares
    // equal.
    EXPECT_EQ(QFileInfo(Fake()->Source().toLocalFile()).canonicalFilePath(),
              QFileInfo(DownloadCDNProtectedFile::MediaFolder() + "/sample.mp4").canonicalFilePath());
}

TEST_F(PopupProtectedVideoTest, AFailedFetchIsLoggedAndTheLimitRevealsTheStep)
{
    LogCapture log;
    service.SetFault(RouteKey::Exact("GET", "/api/EndUser/GetS3File"), Fault::Status(500, "{}"));
    ShowVideo(QStringLiteral("sample.mp4"));
    ASSERT_TRUE(Pump([&] { return popup->IsMediaLoaded(); })) << LogCapture::Lines().join("\n").toStdString();
    EXPECT_EQ(ErrorLines("sample.mp4"), 1) << LogCapture::Lines().join("\n").toStdString();
    // Together with the loaded flag above this shows that the step was revealed without a video,
    // not by a late one.
    EXPECT_FALSE(Fake()->IsPlaying());
}
