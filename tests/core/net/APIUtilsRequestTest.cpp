// How the runner builds and sends requests: addresses, headers, bodies, reply types.
#include "tests/core/net/ApiFixture.h"

#include <QBuffer>
#include <algorithm>
#include <QImage>

namespace {
class APIUtilsRequestTest : public ApiFixture {};

// One case of how a base path and an end point are joined. The address is checked in two forms: as
// it reached the service, split into path and query, and as it appears in the log without the base
// path.
struct AddressRow {
    const char* name;
    const char* baseRequest;
    const char* endPoint;
    const char* path;  // as the service saw it
    const char* rawQuery;
    const char* loggedPath;  // inside the "Request [" brackets
};

// The first "&" opens the query only if the base path has no "?" yet: "/api/" with
// "Stats/Get&a=1&b=2" gives "/api/Stats/Get" and the query "a=1&b=2". After "index.php?r=" the
// query is already open, so the same sign just separates values. A leading "/" leaves out the base
// path.
const AddressRow kAddresses[] = {
    {"plain base path: first & becomes ?", "/api/", "account/GetEAD&Instance=7", "/api/account/GetEAD", "Instance=7",
     "account/GetEAD?Instance=7"},
    {"plain base path: later & stay", "/api/", "Stats/Get&a=1&b=2", "/api/Stats/Get", "a=1&b=2", "Stats/Get?a=1&b=2"},
    {"base path with ?: & kept", "/api/index.php?r=", "account/GetEAD&Instance=7", "/api/index.php",
     "r=account/GetEAD&Instance=7", "account/GetEAD&Instance=7"},
    {"/-path skips the base path", "/api/", "/authenticate?version=", "/authenticate",
     "version=", "/authenticate?version="},
};
}

TEST_F(APIUtilsRequestTest, AddressesFollowThePathRules)
{
    // The rows lead to different paths, so a prefix route answers all of them. A wrong address
    // then shows up as a failed comparison rather than as a missing reply.
    service.SetRoute(RouteKey::Prefix("GET", "/"), [](const RecordedRequest&) { return FakeReply::Json(kSuccess); });
    for (const AddressRow& row : kAddresses) {
        // Both logs are emptied for each row, since the checks below expect exactly one request
        // line and read the last recorded request.
        service.Log().Clear();
        logLines.clear();
        store.baseRequest = row.baseRequest;
        bool delivered = false;
        Start(APIUtils::GET_API_Call<Reply>(&store, row.endPoint, [&](Reply r) { delivered = r.Result == "Success"; }));
        ASSERT_TRUE(Pump([&] { return delivered; })) << row.name;
        const RecordedRequest request = *service.Log().Last();
        EXPECT_EQ(request.path, row.path) << row.name;
        EXPECT_EQ(request.rawQuery, row.rawQuery) << row.name;
        ASSERT_EQ(LogLines("Request [").size(), 1) << row.name;
        EXPECT_TRUE(LogLines("Request [")[0].startsWith(QString("Request [%1]: GET (").arg(row.loggedPath)))
            << row.name;
        // Rebuilds the full address from what the service received. Every row has a query, so the
        // "?" can be added without a condition.
        EXPECT_TRUE(LogLines("Request [")[0].endsWith(store.webserviceURL + request.path.c_str() + "?" + row.rawQuery))
            << row.name;
    }
}

TEST_F(APIUtilsRequestTest, AbsoluteAddressGoesAsItIsWithoutTokenAndIsNeverDropped)
{
    service.SetReply(RouteKey::Exact("GET", "/content/notice.txt"), FakeReply::Text("maintenance at noon"));
    store.accessToken = "tok";
    QString text;
    // This form takes no data store, so there is no sign-in count to compare the reply with and no
    // token to send, although the fixture's store holds one.
    Start(APIUtils::GET_API_Call<QString>(
        store.webserviceURL + "/content/notice.txt?v=2", [&](QString t) { text = t; }, {}, false, false));
    // The sign-in has to happen while the reply is under way. If the count went up before the
    // request left, the test would not show that a late reply is still accepted.
    ASSERT_TRUE(PumpUntilServed());
    ++store.loginCount;  // a sign-in meanwhile: no data store given, so the reply still counts
    ASSERT_TRUE(Pump([&] { return !text.isEmpty(); }));
    EXPECT_EQ(text, "maintenance at noon");
    const RecordedRequest request = *service.Log().Last();
    EXPECT_EQ(request.rawQuery, "v=2");
    EXPECT_FALSE(request.HasHeader("Authorization"));
    EXPECT_FALSE(request.HasHeader("Content-Type"));
}

TEST_F(APIUtilsRequestTest, AbsoluteAddressNeverCarriesTheStoresToken)
{
    service.SetJsonReply(RouteKey::Exact("GET", "/elsewhere"), kSuccess);
    store.accessToken = "tok";
    bool done = false;
    // Here a store with a token is passed, and the address even points to the same service. The
    // token is left out simply because the end point is an absolute address.
    Start(APIUtils::GET_API_Call<Reply>(&store, store.webserviceURL + "/elsewhere", [&](Reply) { done = true; }));
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_EQ(service.Log().Last()->path, "/elsewhere");
    EXPECT_FALSE(service.Log().Last()->HasHeader("Authorization"));
}

TEST_F(APIUtilsRequestTest, HeadersByCallKind)
{
    // Any verb and path gets the same JSON, except for the picture. That needs a real PNG, because
    // its row counts as done only when the image could be decoded.
    service.SetRoute(RouteKey::Prefix("*", "/"), [](const RecordedRequest& r) {
        if (r.path == "/api/pic") {
            FakeReply png;
            QImage image(2, 2, QImage::Format_RGB32);
            image.fill(Qt::red);
            QByteArray bytes;
            // The buffer writes into `bytes` and has to be open before the image is saved into it.
            // Afterwards `bytes` holds the complete file.
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            png.contentType = "image/png";
            png.body = bytes.toStdString();
            return png;
        }
        return FakeReply::Json(kSuccess);
    });
    struct Row {
        const char* name;
        QString token;
        // Each row starts its own kind of call and reports through the reference. The referenced
        // flag lives in the loop body, which waits for the call before it ends.
        std::function<Task(bool&)> call;
        const char* contentType;  // "" when none
        const char* authorization;
        const char* accept;
    };
    const std::vector<Row> rows = {
        {"GET with token", "tok",
         [&](bool& done) { return APIUtils::GET_API_Call<Reply>(&store, "a/b", [&](Reply) { done = true; }); },
         "application/json", "Bearer tok", "application/json"},
        {"GET signed out: no Authorization", "",
         [&](bool& done) { return APIUtils::GET_API_Call<Reply>(&store, "a/b", [&](Reply) { done = true; }); },
         "application/json", "", "application/json"},
        {"picture: Accept */*", "tok",
         [&](bool& done) {
             // `Accept` follows the type asked for: a picture may come in any format, whereas a
             // structured reply has to be JSON.
             return APIUtils::GET_API_Call<QImage>(&store, "pic", [&](QImage i) { done = !i.isNull(); });
         },
         "application/json", "Bearer tok", "*/*"},
        {"form POST: form content type", "",
         [&](bool& done) {
             return APIUtils::POST_API_Call<Reply>(&store, "/authenticate?version=", {},
                                                   QList<FormField>{{"UserName", "u"}, {"grant_type", "password"}},
                                                   [&](Reply) { done = true; });
         },
         "application/x-www-form-urlencoded", "", "application/json"},
        {"JSON POST", "tok",
         [&](bool& done) {
             return APIUtils::POST_API_Call<Reply>(&store, "a/b", R"({"k":1})", {}, [&](Reply) { done = true; });
         },
         "application/json", "Bearer tok", "application/json"},
    };
    for (const Row& row : rows) {
        service.Log().Clear();
        // Set before the call is started, so that this row's token goes into the header. An empty
        // token must leave the header out, not send "Bearer" with nothing after it.
        store.accessToken = row.token;
        bool done = false;
        Start(row.call(done));
        ASSERT_TRUE(Pump([&] { return done; })) << row.name;
        const RecordedRequest r = *service.Log().Last();
        // Where a row holds an empty text, the header must not have been sent; the same comparison
        // covers both cases.
        EXPECT_EQ(r.Header("Content-Type"), row.contentType) << row.name;
        EXPECT_EQ(r.Header("Authorization"), row.authorization) << row.name;
        EXPECT_EQ(r.Header("Accept"), row.accept) << row.name;
    }
}

TEST_F(APIUtilsRequestTest, BodiesByVerb)
{
    service.SetRoute(RouteKey::Prefix("*", "/"), [](const RecordedRequest&) { return FakeReply::Json(kSuccess); });
    struct Row {
        const char* name;
        std::function<Task(bool&)> call;
        const char* verb;
        const char* body;
    };
    const std::vector<Row> rows = {
        {"PUT without JSON sends {}",
         [&](bool& d) { return APIUtils::PUT_API_Call<Reply>(&store, "x/Put", {}, [&](Reply) { d = true; }); }, "PUT",
         "{}"},
        {"PUT with JSON sends it",
         [&](bool& d) {
             // The accented letter shows that the body goes out as UTF-8 and unescaped, since the
             // recorded bytes must equal the literal.
             return APIUtils::PUT_API_Call<Reply>(&store, "x/Put", R"({"a":"é"})", [&](Reply) { d = true; });
         },
         "PUT", R"({"a":"é"})"},
        {"JSON POST sends the raw text",
         [&](bool& d) {
             return APIUtils::POST_API_Call<Reply>(&store, "x/Post", R"({"b":2})", {}, [&](Reply) { d = true; });
         },
         "POST", R"({"b":2})"},
        {"form POST sends the encoded fields",
         [&](bool& d) {
             // When there are form fields, the JSON text is ignored. Names and values are
             // percent-encoded, so "1 2" becomes "1%202", and "x&y" becomes "x%26y" and is not
             // split into two fields.
             return APIUtils::POST_API_Call<Reply>(&store, "x/Post", R"({"ignored":1})",
                                                   QList<FormField>{{"a", "1 2"}, {"b", "x&y"}},
                                                   [&](Reply) { d = true; });
         },
         "POST", "a=1%202&b=x%26y"},
        {"DELETE sends nothing and reads the reply",
         [&](bool& d) {
             // The flag depends on a member of the reply, so the wait ends only if a DELETE, which
             // sends no body, still has its reply read.
             return APIUtils::DELETE_API_Call<Reply>(&store, "x/Del&ids=1,2", [&](Reply r) { d = r.Data == "ok"; });
         },
         "DELETE", ""},
    };
    for (const Row& row : rows) {
        service.Log().Clear();
        bool done = false;
        Start(row.call(done));
        ASSERT_TRUE(Pump([&] { return done; })) << row.name;
        const RecordedRequest r = *service.Log().Last();
        EXPECT_EQ(r.verb, row.verb) << row.name;
        EXPECT_EQ(r.body, row.body) << row.name;
    }
}

TEST_F(APIUtilsRequestTest, MultipartPostSendsItsSections)
{
    service.SetJsonReply(RouteKey::Exact("POST", "/api/x/Upload"), kSuccess);
    bool done = false;
    // One plain field and one file, so both kinds of section are covered. The empty argument
    // before them is the place for JSON text.
    Start(APIUtils::POST_MULTIPART_API_Call<Reply>(
        &store, "x/Upload", {}, {MultipartPart::Field("name", "n"), MultipartPart::File("file", "a.bin", "\x01\x02")},
        [&](Reply) { done = true; }));
    ASSERT_TRUE(Pump([&] { return done; }));
    const RecordedRequest r = *service.Log().Last();
    ASSERT_EQ(r.parts.size(), 2u);
    // The file is looked up by name, so the order of the sections does not matter. The ASSERT that
    // follows keeps the iterator from being used when nothing was found.
    const auto file =
        std::find_if(r.parts.begin(), r.parts.end(), [](const UploadedPart& p) { return p.name == "file"; });
    ASSERT_NE(file, r.parts.end());
    EXPECT_EQ(file->fileName, "a.bin");
    EXPECT_EQ(file->content, "\x01\x02");
    // Only the start is compared, because the boundary that separates the sections follows it.
    EXPECT_TRUE(QString::fromStdString(r.Header("Content-Type")).startsWith("multipart/form-data"));
}

TEST_F(APIUtilsRequestTest, ReplyTypesReachTheCallback)
{
    service.SetReply(RouteKey::Exact("GET", "/api/t"), FakeReply::Text("héllo"));
    service.SetReply(RouteKey::Exact("GET", "/api/clip.ogg"), FakeReply{200, "audio/ogg", "OggS..", {}});
    QString text;
    QByteArray raw;
    AudioClipDownload clip;
    // The same reply is asked for as text and as raw bytes. The accented letter takes two bytes in
    // UTF-8, so the five letters arrive as six bytes and a wrong decoding would show.
    Start(APIUtils::GET_API_Call<QString>(&store, "t", [&](QString t) { text = t; }));
    Start(APIUtils::GET_API_Call<QByteArray>(&store, "t", [&](QByteArray b) { raw = b; }));
    Start(APIUtils::GET_API_Call<AudioClipDownload>(&store, "clip.ogg", [&](AudioClipDownload c) { clip = c; }));
    // The three calls run at the same time and may finish in any order, so the wait covers all the
    // results.
    ASSERT_TRUE(Pump([&] { return !text.isEmpty() && !raw.isEmpty() && !clip.data.isEmpty(); }));
    EXPECT_EQ(text, "héllo");
    EXPECT_EQ(raw, QString("héllo").toUtf8());
    EXPECT_EQ(clip.type, AudioType::OGGVORBIS);
    EXPECT_EQ(clip.data, "OggS..");
    // Sounds are not written into the log.
    EXPECT_EQ(LogLines("Response [clip.ogg]").size(), 0);
    // Text is logged in full, which shows that the sound's missing line comes from its type and
    // not from logging being off.
    EXPECT_TRUE(Logged("Response [t]: héllo"));
}

TEST_F(APIUtilsRequestTest, RegistryHoldsACallUntilItsReplyIsHandled)
{
    service.SetJsonReply(RouteKey::Exact("GET", "/api/slow"), kSuccess);
    // The delay keeps the call open long enough to look at the registry before the reply arrives.
    service.SetNextFault(RouteKey::Exact("GET", "/api/slow"), Fault::Delay(100));
    int seenDuringCallback = -1;
    Start(APIUtils::GET_API_Call<Reply>(&store, "slow",
                                        [&](Reply) { seenDuringCallback = APIUtils::RunningAPICalls(); }));
    // Checked straight after the start, without a step in between: a call counts as running as
    // soon as it has been started. The registry keeps the end point as the caller gave it.
    EXPECT_EQ(APIUtils::RunningAPICalls(), 1);
    EXPECT_EQ(APIUtils::RunningAPICallsDict.first(), "slow");
    ASSERT_TRUE(Pump([&] { return seenDuringCallback >= 0; }));
    EXPECT_EQ(seenDuringCallback, 1);  // still counted while its reply is being handled
    // No further step is made after the wait, so the entry has to be gone once the callback has
    // returned and the turn is over.
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
}
