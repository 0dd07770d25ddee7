// A dual-task card's video comes through the protected-content cache from the service
// ("EndUser/GetS3File" then the signed address) and plays on the scene's player; a failed
// fetch is one log line and leaves the card as it was.
#include "session/questions/EADQuestionSelectBig.h"
#include "session/questions/QuestionMedia.h"

#include "core/media/DownloadCDNProtectedFile.h"
#include "core/media/VideoPlayerView.h"
#include "engine/media/FakeVideoPlayer.h"
#include "engine/platform/AppFolders.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/LogCapture.h"
#include "tools/fakeservice/ContentStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
const QString kFixtures = APP_SOURCE_DIR "/tools/fakeservice/fixtures/media";

// Stands in for the application's media source. Both members are QPointers, so it owns neither
// object and returns null once one has been destroyed.
class TestMedia : public QuestionMedia {
public:
    TestMedia(QPointer<DownloadCDNProtectedFile> cache, QPointer<StreamVideo> player) : _cache(cache), _player(player) {}
    QPointer<DownloadCDNProtectedFile> Cache() override { return _cache; }
    QPointer<StreamVideo> Player() override { return _player; }

private:
    QPointer<DownloadCDNProtectedFile> _cache;
    QPointer<StreamVideo> _player;
};

class CardVideoTest : public DataFixture {
protected:
    // The order counts. The data folder is redirected and the service given its content before the
    // data manager starts, the fake factory is in place before the player is built, and the media
    // port comes last because it needs both the cache and the player.
    void SetUp() override
    {
        DataFixture::SetUp();
        AppFolders::SetDataFolderOverride(folder.path() + "/data");
        ContentStore::Install(service, kFixtures.toStdString());
        StartDataManager();
        data->AccessToken = "token-1";
        StreamVideo::PlayerFactory = [] { return std::make_unique<FakeVideoPlayer>(); };
        auto* host = new QWidget(CurrentScene().View());
        host->resize(640, 400);
        player = BuildVideoPlayer(host).video;
        Engine::SetActive(host, false);  // the scene's player, not shown until a video plays
        QuestionMediaPort::Install(std::make_shared<TestMedia>(data->CDNWrapper, player));

        EADQuestion q;
        q.Instance = "dt";
        AnswerTemplateKey key;
        key.Type = "DTSelect";
        AnswerItem item;
        item.Sequence = 1;
        item.Text = MultiLanguageText("Counting", {}, {});
        item.Desc = MultiLanguageText("Count backwards by three", {}, {});
        // A bare file name, which is also the name the cached file and the error line are expected
        // to carry.
        item.MediaURL = MultiLanguageText("sample.mp4", {}, {});
        key.Items.push_back(item);
        q.AnswerTemplateKey = key;
        cards = new EADQuestionSelectBig(CurrentScene().View());
        cards->Init(q, {}, true, false, true);
        cards->show();
        // Card 0 is None, so this chooses "Counting" and each test begins with the answer "0".
        cards->ClickCard(1);
        Step();
    }
    // The media port, the player factory and the folder override outlive the fixture object, so
    // each is undone here; otherwise the next test would inherit the fake player or a folder that
    // has been deleted.
    void TearDown() override
    {
        QuestionMediaPort::Reset();
        StreamVideo::PlayerFactory = nullptr;
        AppFolders::SetDataFolderOverride({});
        DataFixture::TearDown();
    }
    // The cast is unchecked and holds for the fixture's own player, built while the fake factory
    // was set. The test on the real player keeps its own pointer instead.
    FakeVideoPlayer* Fake() const { return static_cast<FakeVideoPlayer*>(player->VideoPlayer()); }
    // Counts whole lines equal to this text, so a line with anything added to it does not match.
    int ErrorLines() const { return int(LogCapture::Lines().count("Error downloading 'sample.mp4' from CDN")); }

    QTemporaryDir folder;
    QPointer<StreamVideo> player;
    QPointer<EADQuestionSelectBig> cards;
};
}

TEST_F(CardVideoTest, TheCardsVideoComesThroughTheCacheAndPlays)
{
    // A same-named file elsewhere in the data folder belongs to nobody: it is not played.
    QDir().mkpath(folder.path() + "/data");
    QFile decoy(folder.path() + "/data/sample.mp4");
    ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
    // The content differs from the fixture, so the byte comparison at the end would also reveal
    // the wrong file.
    decoy.write("another video");
    decoy.close();

    EADQuestionSelectBigOption* card = cards->_options[1];
    ASSERT_FALSE(card->_mediaBtn->isHidden());
    card->_mediaBtn->Press();
    // The press just starts the fetch; events have to be pumped until the file has arrived and the
    // player has been started.
    ASSERT_TRUE(Pump([&] { return Fake()->IsPlaying(); }));
    EXPECT_EQ(CountOf("EndUser/GetS3File"), 1u);
    const QString played = Fake()->Source().toLocalFile();
    // Canonical paths resolve symbolic links, so a temporary folder reached through a link still
    // compares equal.
    EXPECT_EQ(QFileInfo(played).canonicalFilePath(),
              QFileInfo(DownloadCDNProtectedFile::MediaFolder() + "/sample.mp4").canonicalFilePath());
    QFile cached(played);
    ASSERT_TRUE(cached.open(QIODevice::ReadOnly));
    QFile original(kFixtures + "/sample.mp4");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(cached.readAll(), original.readAll());
    // SetUp deactivated the host, so it can be active here just because playing the video showed
    // it.
    EXPECT_TRUE(Engine::ActiveInHierarchy(player->Host()));
    // The card stays chosen with its texts.
    EXPECT_EQ(cards->GetAnswer(), "0");
}

TEST_F(CardVideoTest, AFailedFetchIsOneLogLineAndLeavesTheCardAsItWas)
{
    LogCapture log;
    // The fault hits the request for the signed address, so the fetch fails before there is a file
    // to download.
    service.SetFault(RouteKey::Exact("GET", "/api/EndUser/GetS3File"), Fault::Status(500, "{}"));
    EADQuestionSelectBigOption* card = cards->_options[1];
    card->_mediaBtn->Press();
    // Waiting for the log line alone could end while a call is still running, and a later second
    // line would go uncounted.
    ASSERT_TRUE(Pump([&] { return ErrorLines() > 0 && APIUtils::RunningAPICalls() == 0; }));
    // Extra frames give a repeated log line or a late start of the player time to appear before
    // the checks.
    StepFrames(10);
    EXPECT_EQ(ErrorLines(), 1) << LogCapture::Lines().join("\n").toStdString();
    EXPECT_TRUE(Fake()->Source().isEmpty());
    EXPECT_FALSE(Fake()->IsPlaying());
    EXPECT_EQ(card->_title->Text(), "Counting");
    EXPECT_EQ(cards->_description->Text(), "Count backwards by three");
    EXPECT_TRUE(card->IsOn());
    // Still usable: another card, then this one again.
    cards->ClickCard(0);
    EXPECT_EQ(cards->GetAnswer(), "-1");
    // Pressed through the card itself and not through ClickCard, after another card was chosen, so
    // it has to become the choice again.
    card->Press();
    EXPECT_EQ(cards->GetAnswer(), "0");
}

TEST_F(CardVideoTest, OnTheRealPlayerTheFetchedVideoRuns)
{
    // Clearing the factory affects players built from now on. The fixture's player is already a
    // fake one, hence the second host and player below.
    StreamVideo::PlayerFactory = nullptr;
    auto* host = new QWidget(CurrentScene().View());
    host->resize(640, 400);
    QPointer<StreamVideo> real = BuildVideoPlayer(host).video;
    Engine::SetActive(host, false);
    // Replaces the fixture's port with one that has the same cache but the real player; the card
    // asks the port for its player, so it needs no rebuilding.
    QuestionMediaPort::Install(std::make_shared<TestMedia>(data->CDNWrapper, real));
    cards->_options[1]->_mediaBtn->Press();
    // The inner player may not exist yet while the file is being fetched, so it is tested for null
    // first.
    ASSERT_TRUE(Pump([&] { return real->VideoPlayer() && real->VideoPlayer()->IsPrepared(); }, 15000));
    real->VideoPlayer()->SetMuted(true);
    // Being prepared does not prove playback; a timestamp past 0.3 shows that the clip is moving.
    ASSERT_TRUE(Pump([&] { return real->GetTimestamp() > 0.3; }, 15000)) << "the sample clip never ran";
    EXPECT_TRUE(Engine::ActiveInHierarchy(host));
    real->ToggleVideoPause(true);
}
