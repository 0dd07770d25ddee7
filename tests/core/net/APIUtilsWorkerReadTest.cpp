// Large record replies are read on a worker thread: they reach their callers in the order the
// calls were made, fail with the messages of a read on the main loop, and are dropped safely
// when their task's owner goes while they are being read.
#include "tests/core/net/ApiFixture.h"
#include "tests/core/net/TaskOwner.h"

#include "engine/core/FrameDriver.h"
#include "engine/net/HttpClient.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThreadPool>

#include <future>
#include <limits>
#include <memory>
#include <string>

namespace {
struct Item {
    QString Name;
    int Number = 0;
    APP_FIELDS(Name, Number)
};
struct Items {
    std::vector<Item> Data;
    QString Result;
    APP_FIELDS(Data, Result)
};

// A list reply well above the worker threshold; `last` is the last item's text.
std::string LargeItems(const std::string& last = R"({"Name":"last","Number":7})")
{
    std::string body = R"({"Result":"Success","Data":[)";
    while (body.size() < static_cast<size_t>(2 * APIUtils::kWorkerReadMinBytes))
        body += R"({"Name":"item with a longish name","Number":1},)";
    return body + last + "]}";
}

const char* kSmall = R"({"Result":"Success","Data":[{"Name":"small","Number":1}]})";

using Outcome = Awaited<Items>;

// Keeps the read pool's one thread busy until released, so a large body's read waits: the
// test decides when it ends, without timing.
class PoolHold {
public:
    PoolHold()
    {
        APIUtils::ReadPool().setMaxThreadCount(1);
        APIUtils::ReadPool().start([gate = _gate] { gate->acquire(); });
    }
    ~PoolHold()
    {
        Release();
        APIUtils::ReadPool().waitForDone();
        APIUtils::ReadPool().setMaxThreadCount(2);
    }
    PoolHold(const PoolHold&) = delete;
    PoolHold& operator=(const PoolHold&) = delete;
    void Release()
    {
        if (!_released) _gate->release();
        _released = true;
    }

private:
    std::shared_ptr<QSemaphore> _gate = std::make_shared<QSemaphore>();
    bool _released = false;
};

class APIUtilsWorkerReadTest : public ApiFixture {
protected:
    void TearDown() override
    {
        APIUtils::WorkerReadMinBytes = APIUtils::kWorkerReadMinBytes;
        ApiFixture::TearDown();
    }
    bool ReplyIn(const QString& path) { return !LogLines("Reply [" + path + "]: 200").isEmpty(); }
};
}

TEST_F(APIUtilsWorkerReadTest, ASmallReplyWaitsBehindALargeOneCalledEarlier)
{
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Large"), LargeItems());
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Small"), kSmall);
    QStringList delivered;
    PoolHold hold;
    Start(APIUtils::GET_API_Call<Items>(&store, "x/Large", [&](Items items) {
        delivered << items.Data.back().Name;
    }));
    ASSERT_TRUE(Pump([&] { return ReplyIn("x/Large"); }));
    Start(APIUtils::GET_API_Call<Items>(&store, "x/Small", [&](Items items) {
        delivered << items.Data.back().Name;
    }));
    ASSERT_TRUE(Pump([&] { return ReplyIn("x/Small"); }));
    StepFrames(5);
    EXPECT_TRUE(delivered.isEmpty()) << "the small reply is read but waits for the large one";

    hold.Release();
    ASSERT_TRUE(Pump([&] { return delivered.size() == 2; }));
    EXPECT_EQ(delivered, (QStringList{"last", "small"}));
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
}

TEST_F(APIUtilsWorkerReadTest, AReplyNotYetInHoldsUpNoLaterOne)
{
    // The earlier call's reply stays at the service until the test lets it go.
    std::promise<void> letGo;
    std::shared_future<void> gate = letGo.get_future().share();
    service.SetRoute(RouteKey::Exact("GET", "/api/x/Slow"), [gate](const RecordedRequest&) {
        gate.wait();
        return FakeReply::Json(kSmall);
    });
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Large"), LargeItems());
    QStringList delivered;
    Start(APIUtils::GET_API_Call<Items>(&store, "x/Slow", [&](Items) { delivered << "slow"; }));
    Start(APIUtils::GET_API_Call<Items>(&store, "x/Large", [&](Items) { delivered << "large"; }));
    const bool largeFirst = Pump([&] { return !delivered.isEmpty(); });
    letGo.set_value();
    ASSERT_TRUE(largeFirst);
    ASSERT_TRUE(Pump([&] { return delivered.size() == 2; }));
    EXPECT_EQ(delivered, (QStringList{"large", "slow"}));
}

// The same reply read on the worker and on the main loop gives the same record or failure.
TEST_F(APIUtilsWorkerReadTest, ALargeReplyReadsAndFailsAsOnTheMainLoop)
{
    struct Row {
        const char* name;
        std::string body;
        const char* problem;  // empty: the reply fits
    };
    std::string cutShort = LargeItems();
    cutShort.resize(cutShort.size() - 5);
    const Row rows[] = {
        {"fits", LargeItems(), ""},
        {"cut short", cutShort, "Reply does not parse: malformed JSON"},
        {"wrong type at the end", LargeItems(R"({"Name":"last","Number":"seven"})"),
         "Reply does not parse: field 'Data' has the wrong type"},
    };
    for (const Row& row : rows) {
        service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Large"), row.body);
        std::optional<ApiResult<Items>> seen[2];
        const qsizetype thresholds[2] = {APIUtils::kWorkerReadMinBytes, std::numeric_limits<qsizetype>::max()};
        for (int i = 0; i < 2; ++i) {
            APIUtils::WorkerReadMinBytes = thresholds[i];
            logLines.clear();
            Outcome out;
            Start(AwaitGet(&store, "x/Large", &out));
            ASSERT_TRUE(Pump([&] { return out.done; })) << row.name;
            seen[i] = out.result;
            if (*row.problem) {
                EXPECT_EQ(LogLines("[x/Large]: "), QStringList{QString("[x/Large]: ") + row.problem}) << row.name;
            }
        }
        const ApiResult<Items>& worker = *seen[0];
        const ApiResult<Items>& mainLoop = *seen[1];
        ASSERT_EQ(worker.Ok(), !*row.problem) << row.name;
        ASSERT_EQ(mainLoop.Ok(), worker.Ok()) << row.name;
        if (worker.Ok()) {
            ASSERT_EQ(worker.Value().Data.size(), mainLoop.Value().Data.size());
            EXPECT_EQ(worker.Value().Data.back().Name, "last");
            EXPECT_EQ(worker.Value().Data.back().Number, 7);
            EXPECT_EQ(worker.Value().Result, "Success");
        } else {
            EXPECT_EQ(worker.Failure().message, row.problem) << row.name;
            EXPECT_EQ(worker.Failure().message, mainLoop.Failure().message) << row.name;
            EXPECT_EQ(worker.Failure().status, 200) << row.name;
            EXPECT_EQ(mainLoop.Failure().status, 200) << row.name;
        }
    }
}

TEST_F(APIUtilsWorkerReadTest, AnOwnerGoneWhileItsReplyIsReadDropsItAndHoldsUpNoOne)
{
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Large"), LargeItems());
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Small"), kSmall);
    auto* object = new EngineObject("Screen", CurrentScene().Root());
    Owner* owner = Engine::AddComponent<Owner>(object);
    auto gone = std::make_unique<Outcome>();  // on the heap, so a late write shows in the sanitized build
    PoolHold hold;
    owner->StartTask(AwaitGet(&store, "x/Large", gone.get()));
    ASSERT_TRUE(Pump([&] { return ReplyIn("x/Large"); }));
    Engine::Destroy(object);
    Step();
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
    hold.Release();
    APIUtils::ReadPool().waitForDone();
    StepFrames(3);
    EXPECT_FALSE(gone->done);

    // The dropped call keeps no place in the order of replies.
    Outcome later;
    Start(AwaitGet(&store, "x/Small", &later));
    ASSERT_TRUE(Pump([&] { return later.done; }));
    EXPECT_TRUE(later.result->Ok());
    EXPECT_FALSE(gone->done);
}

TEST_F(APIUtilsWorkerReadTest, ASignOutWhileALargeReplyIsReadDropsIt)
{
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Large"), LargeItems());
    Outcome out;
    PoolHold hold;
    Start(AwaitGet(&store, "x/Large", &out));
    ASSERT_TRUE(Pump([&] { return ReplyIn("x/Large"); }));
    ++store.loginCount;
    hold.Release();
    ASSERT_TRUE(Pump([&] { return out.done; }));
    EXPECT_TRUE(out.result->IsDropped());
    EXPECT_TRUE(Logged("[x/Large]: User logged out. Ignoring API callback"));
}

// An idle client sleeps between frames; the end of a read must bring the next frame.
TEST_F(APIUtilsWorkerReadTest, TheEndOfAReadWakesASleepingFrameDriver)
{
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Large"), LargeItems());
    Outcome out;
    PoolHold hold;
    Start(AwaitGet(&store, "x/Large", &out));
    ASSERT_TRUE(Pump([&] { return ReplyIn("x/Large"); }));
    FrameDriver& driver = FrameDriver::Get();
    driver.Start(60);
    for (int i = 0; i < 10 && !driver.Sleeping(); ++i) {
        clock->Advance(1.0 / 60.0);
        driver.TimedFrame();
        QCoreApplication::sendPostedEvents();  // nothing else pending may wake it
    }
    ASSERT_TRUE(driver.Sleeping()) << "the task waits for the read, so the frames are quiet";

    hold.Release();
    APIUtils::ReadPool().waitForDone();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(driver.Sleeping());
    driver.Stop();
    ASSERT_TRUE(Pump([&] { return out.done; }));
    EXPECT_TRUE(out.result->Ok());
}

// With the default log nothing of a large body is written (or masked for writing).
TEST_F(APIUtilsWorkerReadTest, TheQuietLogWritesOnlyTheSizeOfALargeReply)
{
    bodies.reset();
    const std::string body = LargeItems(R"({"Name":"ann@example.org","Number":7})");
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Large"), body);
    Outcome out;
    Start(AwaitGet(&store, "x/Large", &out));
    ASSERT_TRUE(Pump([&] { return out.done; }));
    ASSERT_TRUE(out.result->Ok());
    EXPECT_EQ(out.result->Value().Data.back().Name, "ann@example.org");
    EXPECT_EQ(LogLines("Reply [x/Large]: "),
              QStringList{QString("Reply [x/Large]: 200, %1 bytes").arg(body.size())});
    EXPECT_TRUE(LogLines("Response [").isEmpty());
    for (const QString& line : logLines) EXPECT_FALSE(line.contains("example.org")) << line.toStdString();
}
