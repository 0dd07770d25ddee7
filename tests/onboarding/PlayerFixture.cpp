/*
 * Puts the scene's tour player on top of the tour engine's fixture and lets a test feed it and
 * read back what it did. SetUp prepares the surroundings, attaches the player to the current
 * scene's view and keeps its popup view at hand. Tests then pass it the results of Tour and
 * Request; the callbacks append to the inherited `events`, while Logged and FilesInCache look at
 * the service's log and the media folder.
 */
#include "tests/onboarding/PlayerFixture.h"

#include "core/media/StreamVideo.h"
#include "engine/core/EngineObject.h"
#include "engine/media/FakeVideoPlayer.h"
#include "engine/platform/AppFolders.h"
#include "records/Json.h"

#include <QDir>

#include <nlohmann/json.hpp>

void PlayerFixture::SetUp()
{
    // Set ahead of the base SetUp, so that code run there already sees it.
    qputenv("APP_ASSETS_DIR", APP_SOURCE_DIR "/assets");
    TourFixture::SetUp();
    // The factory, the data folder and the two replies are in place before Attach, so the player
    // starts out with them.
    StreamVideo::PlayerFactory = [] { return std::make_unique<FakeVideoPlayer>(); };
    AppFolders::SetDataFolderOverride(folder.path());
    const std::string ok = R"({"Data":null,"Result":"Success","Message":""})";
    Reply("POST", kSeenPath, ok);
    Reply("POST", kLogPath, ok);
    QWidget* view = CurrentScene().View();
    view->window()->resize(1280, 800);
    view->resize(1280, 800);
    view->window()->show();
    player = OnboardingManager::Attach(view, engine);
    popup = player->_popup;
    Step();
}

void PlayerFixture::TearDown()
{
    player = nullptr;
    popup = nullptr;
    AppFolders::SetDataFolderOverride({});
    TourFixture::TearDown();
    // Reset only after the base teardown, so a video player asked for until then is still a fake.
    StreamVideo::PlayerFactory = nullptr;
}

Onboarding::Sequence PlayerFixture::Tour(const QString& instance, const std::string& steps)
{
    // dump() escapes the instance and starts with a brace; the steps go in as raw text right
    // behind it, giving {"Steps":[...],"Instance":"gone","Type":"popup"}.
    const std::string json =
        nlohmann::json{{"Instance", instance.toStdString()}, {"Type", "popup"}}.dump().insert(1, "\"Steps\":[" + steps + "],");
    Result<Onboarding::Sequence> sequence = FromJsonText<Onboarding::Sequence>(json);
    EXPECT_TRUE(sequence) << json;
    return sequence ? sequence.Value() : Onboarding::Sequence{};
}

EventSequence PlayerFixture::Request(bool bypass)
{
    EventSequence request(SequenceTrigger::Test);
    request.IsBypassCount = bypass;
    request.OnShowPopup = [this] { events << "show"; };
    request.OnClose = [this](bool flag) { events << QStringLiteral("close %1").arg(flag); };
    request.OnOptionSelect = [this](int index) { events << QStringLiteral("option %1").arg(index); };
    return request;
}

std::string PlayerFixture::Url(const std::string& path) const { return service.BaseUrl() + path; }

QStringList PlayerFixture::Logged() const
{
    QStringList out;
    for (const RecordedRequest& request : service.Log().ForPath(kLogPath)) {
        // With exceptions switched off, a body that is not JSON parses to a discarded value, which
        // is no object and is skipped.
        const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object()) continue;
        out << QStringLiteral("%1 %2 %3")
                   .arg(QString::fromStdString(body.value("Action", "")))
                   .arg(body.value("Step", -1))
                   .arg(QString::fromStdString(body.value("Trigger", "")));
    }
    // The order is that of text, so "Step 10" would come before "Step 2".
    out.sort();
    return out;
}

bool PlayerFixture::PopupInits(int count)
{
    // At least, not exactly: the counter may pass `count` between two looks.
    return Pump([&] { return popup->TotalRequestCounter() >= count; });
}

QStringList PlayerFixture::FilesInCache() const
{
    return QDir(player->_mediaCacheDir).entryList(QDir::Files);
}
