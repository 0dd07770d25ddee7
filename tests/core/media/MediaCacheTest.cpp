/*
 * Tests the on-disk media cache and the helpers that turn protected, local and public files into
 * pictures and sounds. A protected file takes two requests: the API is asked for a signed address,
 * then the bytes are fetched from it and stored under the data folder for reuse. The fixture gives
 * the cache a fixed clock and a temporary folder, and counts callbacks, because a request has to
 * be answered exactly once. The helpers are tried in both forms, callback and awaited, which have
 * to agree in requests, toasts and results.
 */
#include "core/media/DownloadCDNProtectedFile.h"
#include "core/media/MediaHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineObject.h"
#include "engine/platform/AppFolders.h"
#include "tests/core/data/DataFixture.h"
#include "tools/fakeservice/ContentStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// The fake store serves from this folder and the tests read their expected bytes from it, so both
// sides compare the same files.
const QString kFixtures = APP_SOURCE_DIR "/tools/fakeservice/fixtures/media";

// A file that can't be opened reads as empty bytes, the same as an empty file.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Calls are counted and not just flagged, so a callback that runs twice shows up as 2.
struct Outcome {
    int calls = 0;
    bool success = false;
    QString path;
};

class MediaCacheTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        // Set before the data manager starts, as the cache under test is the one found on it
        // afterwards.
        AppFolders::SetDataFolderOverride(folder.path() + "/data");
        ContentStore::Install(service, kFixtures.toStdString());
        StartDataManager();
        data->AccessToken = "token-1";
        cache = data->CDNWrapper;
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `cache`
        // without checking it.
        ASSERT_TRUE(cache);
        // Ages are measured against this fixed time, not the wall clock, which makes a limit
        // testable to the second.
        cache->Now = [this] { return now; };
    }
    void TearDown() override
    {
        AppFolders::SetDataFolderOverride({});
        // One test shortens this static timeout; the others need the default back.
        APIUtils::DefaultTimeoutMs = HttpRequest::kDefaultTimeoutMs;
        DataFixture::TearDown();
    }

    // Runs one request to its end. The callback writes into a local by reference, so this must not
    // return while a call could still be running.
    Outcome Get(const QString& name)
    {
        Outcome outcome;
        cache->GetObject(name, [&outcome](bool success, const QString& path) {
            ++outcome.calls;
            outcome.success = success;
            outcome.path = path;
        });
        // If the wait runs out, `calls` stays 0 and `success` false, and that is what the caller
        // gets to check.
        Pump([&] { return outcome.calls > 0 && APIUtils::RunningAPICalls() == 0; });
        // A second callback would come within a few more frames.
        StepFrames(3);
        return outcome;
    }

    // The cache keeps the service's relative name below Media, sub-folders included.
    QString Cached(const QString& name) const { return folder.path() + "/data/Media/" + name; }
    void Age(const QString& name, qint64 seconds)
    {
        // ReadWrite opens the file without emptying it, as WriteOnly alone would, so only its time
        // changes. The age counts back from the fixture's `now`.
        QFile file(Cached(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(now.addSecs(-seconds), QFileDevice::FileModificationTime));
    }

    QTemporaryDir folder;
    QDateTime now = QDateTime(QDate(2025, 3, 12), QTime(10, 0, 0));
    // Not owned here; it reads as null once the component is destroyed.
    QPointer<DownloadCDNProtectedFile> cache;
};
}

TEST_F(MediaCacheTest, FetchesThroughASignedAddressIntoSubFolders)
{
    const QString name = "questionnaires/week1/picture.png";
    const Outcome got = Get(name);
    EXPECT_EQ(got.calls, 1);
    ASSERT_TRUE(got.success);
    EXPECT_EQ(got.path, Cached(name));
    // Comparing the bytes, not just the file's presence, would also show a cut-off download or an
    // error text saved in its place.
    EXPECT_EQ(ReadAll(got.path), ReadAll(kFixtures + "/" + name));

    const auto& requests = service.Log().All();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/api/EndUser/GetS3File");
    EXPECT_EQ(requests[0].QueryValue("path"), name.toStdString());
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer token-1");
    EXPECT_EQ(requests[1].path, "/content-store/" + name.toStdString());
    EXPECT_FALSE(requests[1].HasHeader("Authorization")) << "the signed address gets no token";
}

TEST_F(MediaCacheTest, ReusesAFileForExactlyTwoHours)
{
    ASSERT_TRUE(Get("logo.png").success);
    // The first fetch only fills the cache; its two requests must not count in the checks that
    // follow.
    service.Log().Clear();

    // The limit is inclusive: 7200 seconds still counts as fresh, 7201 does not. A stale file
    // costs both requests again, as a new signed address is asked for too.
    Age("logo.png", 2 * 3600);
    Outcome got = Get("logo.png");
    EXPECT_TRUE(got.success);
    EXPECT_EQ(got.calls, 1);
    EXPECT_TRUE(service.Log().All().empty()) << "2 h 0 min 0 s old: reused";

    Age("logo.png", 2 * 3600 + 1);
    got = Get("logo.png");
    EXPECT_TRUE(got.success);
    EXPECT_EQ(service.Log().All().size(), 2u) << "2 h 0 min 1 s old: fetched again";
}

TEST_F(MediaCacheTest, RefusesNamesThatLeaveTheCacheWithoutAnyRequest)
{
    QDir().mkpath(folder.path() + "/data/Media");
    QDir().mkpath(folder.path() + "/outside");
    // A link inside the cache that leads out of it. "link/x.png" has no parent step in its text,
    // so it can be refused only by following the path.
    QFile::link(folder.path() + "/outside", folder.path() + "/data/Media/link");
    // Parent steps, an absolute path, a backslash, the link, and empty or blank names. "a/../../x"
    // starts inside, but its first ".." only cancels "a" and the second leaves the cache.
    for (const QString& name : {QString("../x"), QString("a/../../x"), QString("/etc/passwd"), QString("a\\b"),
                                QString("link/x.png"), QString(""), QString("   ")}) {
        const Outcome got = Get(name);
        // A refusal still calls back, once, so a waiting caller is not left hanging.
        EXPECT_EQ(got.calls, 1) << name.toStdString();
        EXPECT_FALSE(got.success) << name.toStdString();
    }
    EXPECT_TRUE(service.Log().All().empty());
    EXPECT_TRUE(QDir(folder.path() + "/outside").isEmpty());
    // Seen from Media, "../x" and "a/../../x" would both land here.
    EXPECT_FALSE(QFile::exists(folder.path() + "/data/x"));
}

TEST_F(MediaCacheTest, EscapesTheNameInThePath)
{
    // The outcome is ignored, since only the request's query matters.
    Get("a&b=c.png");
    const auto& requests = service.Log().All();
    ASSERT_FALSE(requests.empty());
    // Unescaped, the "&" would end the value and the service would read the path as "a". As %26
    // and %3D both signs stay part of one name.
    EXPECT_EQ(requests[0].rawQuery, "path=a%26b%3Dc.png");
    EXPECT_EQ(requests[0].QueryValue("path"), "a&b=c.png");
}

TEST_F(MediaCacheTest, AFailedAddressRequestShowsTheToastAndFails)
{
    service.SetFault(RouteKey::Exact("GET", "/api/EndUser/GetS3File"), Fault::Status(500, "{}"));
    const Outcome got = Get("logo.png");
    EXPECT_EQ(got.calls, 1);
    EXPECT_FALSE(got.success);
    // The address request is the step that tells the user; a failed download, tested below, stays
    // silent.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, "Oops, something went wrong. Please try again later.");
    EXPECT_FALSE(QFile::exists(Cached("logo.png")));
}

TEST_F(MediaCacheTest, AFailedDownloadLogsAndFailsWithoutAToast)
{
    // The fault without a reply has to wait out the timeout, so a short one keeps the test quick.
    APIUtils::DefaultTimeoutMs = 300;
    for (Fault fault : {Fault::Drop(), Fault::NoReply(), Fault::Status(403, "Access denied")}) {
        // Clears the previous round's fault, so that each round meets only its own: a dropped
        // connection, silence, then a refusal.
        service.ClearFaults();
        service.SetFault(RouteKey::Prefix("GET", "/content-store/"), fault);
        const Outcome got = Get("logo.png");
        EXPECT_EQ(got.calls, 1);
        EXPECT_FALSE(got.success);
        // The refusal comes with a body, and that text must not be saved as the picture. A
        // leftover file would also let the next round succeed from the cache.
        EXPECT_FALSE(QFile::exists(Cached("logo.png")));
    }
    EXPECT_TRUE(toasts.empty());
}

TEST_F(MediaCacheTest, AReplyWithoutAnAddressFails)
{
    // The second reply does carry an address, but its Result is Fail, so Data alone is not enough.
    // The third is JSON cut off in the middle, which has to end as an ordinary failure.
    for (const char* body : {R"({"Data":"","Result":"Success","Message":""})",
                             R"({"Data":"https://x/y","Result":"Fail","Message":""})", R"({"Data":)"}) {
        service.SetJsonReply(RouteKey::Exact("GET", "/api/EndUser/GetS3File"), body);
        const Outcome got = Get("logo.png");
        EXPECT_EQ(got.calls, 1) << body;
        EXPECT_FALSE(got.success) << body;
    }
}

TEST_F(MediaCacheTest, SpritesAndSoundsFromEachSource)
{
    std::optional<QImage> cdn, local, missing;
    // The four requests run side by side and share this counter; each has its own result, so the
    // order in which they finish doesn't matter.
    int calls = 0;
    MediaHelper::FetchSpriteFromSource(MediaSource::CDN, "portrait.png", [&](std::optional<QImage> image) {
        cdn = std::move(image);
        ++calls;
    });
    MediaHelper::FetchSpriteFromSource(MediaSource::Local, kFixtures + "/logo.png", [&](std::optional<QImage> image) {
        local = std::move(image);
        ++calls;
    });
    MediaHelper::FetchSpriteFromSource(MediaSource::Local, kFixtures + "/none.png", [&](std::optional<QImage> image) {
        missing = std::move(image);
        ++calls;
    });
    std::optional<AudioClipDownload> sound;
    MediaHelper::FetchAudioFromSource(MediaSource::Local, kFixtures + "/beep.wav",
                                      [&](std::optional<AudioClipDownload> clip) {
                                          sound = std::move(clip);
                                          ++calls;
                                      });
    ASSERT_TRUE(Pump([&] { return calls == 4; }));
    ASSERT_TRUE(cdn.has_value());
    EXPECT_EQ(cdn->size(), QSize(300, 600));
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(local->size(), QSize(64, 32));
    // `missing` was empty from the start; it is the counter reaching 4 that shows its callback
    // ran.
    EXPECT_FALSE(missing.has_value());
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->type, AudioType::WAV);
    EXPECT_EQ(sound->data, ReadAll(kFixtures + "/beep.wav"));
}

TEST_F(MediaCacheTest, PrefetchComparesTheKindExactly)
{
    // The kind is compared with its case, so "Image" starts nothing and "image" does.
    // ParseMediaType, tested below, is more lenient.
    MediaHelper::FetchAndCacheMedia("Image", "logo.png", MediaSource::CDN);
    StepFrames(5);
    EXPECT_TRUE(service.Log().All().empty());
    MediaHelper::FetchAndCacheMedia("image", "logo.png", MediaSource::CDN);
    ASSERT_TRUE(Pump([&] { return QFile::exists(Cached("logo.png")) && APIUtils::RunningAPICalls() == 0; }));
}

TEST(MediaHelper, MediaTypes)
{
    struct Row {
        const char* name;
        MediaType type;
    };
    // The text after the last dot decides, in either case: "clip.MP4" is a video. A gif is Other,
    // not Image, and so is a name without an extension.
    for (const Row& row :
         {Row{"clip.MP4", MediaType::Video}, Row{"a.b/x.gif", MediaType::Other}, Row{"song.mp3", MediaType::Audio},
          Row{"x.JPEG", MediaType::Image}, Row{"noextension", MediaType::Other}, Row{"beep.wav", MediaType::Audio}})
        EXPECT_EQ(MediaHelper::GetMediaType(row.name), row.type) << row.name;
    // Surrounding blanks and case are ignored; an unknown word gives Other and not an error.
    EXPECT_EQ(MediaHelper::ParseMediaType("  Image "), MediaType::Image);
    EXPECT_EQ(MediaHelper::ParseMediaType("VIDEO"), MediaType::Video);
    EXPECT_EQ(MediaHelper::ParseMediaType("sound"), MediaType::Other);
    EXPECT_FALSE(MediaHelper::LoadTexture(kFixtures + "/beep.wav").has_value()) << "not a picture";
}

namespace {
// Does nothing itself; it is something a task can be started on and destroyed with.
class Screen : public Behaviour {};

// `done` tells a task that finished with nothing from one that never finished, as `value` is empty
// in both.
template <class V>
struct Heard {
    bool done = false;
    std::optional<V> value;
};

// The address is taken by value because the coroutine outlives the call's temporaries while it is
// suspended. `out` is only a pointer, so its target must live until the task has ended.
Task AwaitSprite(MediaSource source, QString address, Heard<QImage>* out)
{
    out->value = co_await MediaHelper::Sprite(source, address);
    out->done = true;
}

Task AwaitAudio(MediaSource source, QString address, Heard<AudioClipDownload>* out)
{
    out->value = co_await MediaHelper::Audio(source, address);
    // Set last, so once it is true the value is in place.
    out->done = true;
}
}

// Each source, found and not: the awaited forms send what the callback forms send and give
// what they hand over.
TEST_F(MediaCacheTest, TheAwaitedFormsGiveWhatTheCallbackFormsGive)
{
    // Public rows need a full address, so the service's base goes before the path.
    const std::string base = service.BaseUrl();
    service.SetRoute(RouteKey::Exact("GET", "/public/logo.png"), [](const RecordedRequest&) {
        FakeReply reply;
        reply.contentType = "image/png";
        reply.body = ReadAll(kFixtures + "/logo.png").toStdString();
        return reply;
    });
    service.SetRoute(RouteKey::Exact("GET", "/public/gone.png"),
                     [](const RecordedRequest&) { return FakeReply::Text("not here", 404); });
    struct Row {
        const char* name;
        MediaSource source;
        QString address;
        bool sound;
        std::optional<QByteArray> expected;  // a picture's size, a sound's bytes
    };
    const QByteArray beep = ReadAll(kFixtures + "/beep.wav");
    const Row rows[] = {
        {"protected picture", MediaSource::CDN, "portrait.png", false, QByteArray("300x600")},
        {"protected picture missing", MediaSource::CDN, "none.png", false, std::nullopt},
        {"unsafe protected name", MediaSource::CDN, "../x.png", false, std::nullopt},
        {"local picture", MediaSource::Local, kFixtures + "/logo.png", false, QByteArray("64x32")},
        {"local file not a picture", MediaSource::Local, kFixtures + "/beep.wav", false, std::nullopt},
        {"public picture", MediaSource::URL, QString::fromStdString(base + "/public/logo.png"), false, QByteArray("64x32")},
        {"public picture missing", MediaSource::URL, QString::fromStdString(base + "/public/gone.png"), false,
         std::nullopt},
        {"protected sound", MediaSource::CDN, "beep.wav", true, beep},
        {"local sound", MediaSource::Local, kFixtures + "/beep.wav", true, beep},
        {"local sound missing", MediaSource::Local, kFixtures + "/none.wav", true, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // What one form leaves behind, gathered so the two forms can be compared piece by piece.
        struct Trace {
            std::vector<std::string> paths;
            std::vector<std::string> toasts;
            std::optional<QByteArray> got;  // the sound's bytes, or the picture's size
        };
        // Also wipes the log, the toasts and the cached files. Without that, the awaited form
        // would find the file the callback form had stored, send no request, and the paths would
        // differ.
        const auto take = [&](std::optional<QByteArray> got) {
            Trace t{Paths(), {}, std::move(got)};
            for (const Toast& toast : toasts) t.toasts.push_back(toast.text.toStdString());
            service.Log().Clear();
            toasts.clear();
            QDir(folder.path() + "/data/Media").removeRecursively();
            return t;
        };
        // Reduces a picture to text such as "300x600", so that pictures and sounds fit one type of
        // expected value.
        const auto sizeOf = [](const std::optional<QImage>& image) {
            return image ? std::optional<QByteArray>(QByteArray::number(image->width()) + "x" +
                                                     QByteArray::number(image->height()))
                         : std::nullopt;
        };
        const auto bytesOf = [](const std::optional<AudioClipDownload>& clip) {
            return clip ? std::optional<QByteArray>(clip->data) : std::nullopt;
        };

        int calls = 0;
        std::optional<QByteArray> byCallback;
        if (row.sound) {
            MediaHelper::FetchAudioFromSource(row.source, row.address, [&](std::optional<AudioClipDownload> clip) {
                ++calls;
                byCallback = bytesOf(clip);
            });
        } else {
            MediaHelper::FetchSpriteFromSource(row.source, row.address, [&](std::optional<QImage> image) {
                ++calls;
                byCallback = sizeOf(image);
            });
        }
        ASSERT_TRUE(Pump([&] { return calls > 0 && APIUtils::RunningAPICalls() == 0; }));
        // Leaves time for a second callback, which the count of exactly one would then show.
        StepFrames(3);
        EXPECT_EQ(calls, 1);
        const Trace callback = take(byCallback);

        std::optional<QByteArray> byAwait;
        if (row.sound) {
            Heard<AudioClipDownload> heard;
            RunToEnd(AwaitAudio(row.source, row.address, &heard));
            ASSERT_TRUE(heard.done);
            byAwait = bytesOf(heard.value);
        } else {
            Heard<QImage> heard;
            RunToEnd(AwaitSprite(row.source, row.address, &heard));
            ASSERT_TRUE(heard.done);
            byAwait = sizeOf(heard.value);
        }
        const Trace awaited = take(byAwait);

        EXPECT_EQ(awaited.paths, callback.paths);
        EXPECT_EQ(awaited.toasts, callback.toasts);
        EXPECT_EQ(awaited.got, callback.got);
        // Two forms that are wrong in the same way would still agree, so the result is checked
        // against the table too.
        EXPECT_EQ(awaited.got, row.expected);
    }
}

TEST_F(MediaCacheTest, AProtectedFileLandsInTheCacheWhenTheAwaitingScreenHasGone)
{
    // Holds the download open long enough for the screen to be destroyed in the middle of it.
    service.SetFault(RouteKey::Prefix("GET", "/content-store/"), Fault::Delay(120));
    auto* object = new EngineObject("Screen", CurrentScene().Root());
    Screen* screen = Engine::AddComponent<Screen>(object);
    Heard<QImage> heard;
    // Started on the screen, so the task ends with it.
    screen->StartTask(AwaitSprite(MediaSource::CDN, "logo.png", &heard));
    // By now the address has been answered and the download itself is out, which is the moment the
    // test needs.
    ASSERT_TRUE(Pump([&] { return service.Log().ForPath("/content-store/logo.png").size() == 1; }));
    Engine::Destroy(object);
    // The download doesn't belong to the screen: it runs on and fills the cache for the next
    // caller.
    ASSERT_TRUE(Pump([&] { return QFile::exists(Cached("logo.png")) && APIUtils::RunningAPICalls() == 0; }));
    EXPECT_EQ(ReadAll(Cached("logo.png")), ReadAll(kFixtures + "/logo.png"));
    // The waiting coroutine was not resumed after its screen had gone.
    EXPECT_FALSE(heard.done);
}
