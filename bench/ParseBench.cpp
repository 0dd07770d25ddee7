// Reply handling cost of the request runner: parsing the signed-in user's profile and a
// 5,000-session results list, and masking such a reply for the "Response [" line.
// The yardstick is the same reply fetched from the fake service over loopback, uncompressed
// (Accept-Encoding: identity) and waited for in an event loop that sleeps until the reply.
// Goals: BM_ParseOverFetch reports parse / fetch under 1.0 for 5,000 sessions; parsing
// 50,000 sessions costs ten times 5,000 (BM_ParseGrowth). Each ratio is printed beside its goal
// and the load average it was measured at.
#include "core/net/LogMasking.h"
#include "bench/LoadAverage.h"
#include "bench/SessionsReply.h"
#include "records/DashboardRecords.h"
#include "records/UserInfo.h"
#include "engine/net/HttpClient.h"
#include "tools/fakeservice/FakeService.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>

#include <benchmark/benchmark.h>

namespace {
QByteArray UserInfoReply()
{
    UserInfo user;
    user.Instance = "9f0c6d1e-2b7a-4c55-8f0e-3d7d8e1a9b21";
    user.sEmail = "trainee@example.org";
    user.sOrgName = "Example Clinic";
    user.sFirstName = "Ada";
    user.sLastName = "Lovelace";
    user.CreatedOn = "2023-04-01 09:30:00.000 +02:00";
    user.sLang = "en";
    user.fInitialBaseline = 1.25f;
    user.fCurrentBaseline = 1.75f;
    user.UserGuideURL = R"({"tiles":[{"title":"Start","url":"https://example.org/start"}]})";
    user.WeeklyGoalTotal = 3;
    AllUserInfo reply;
    reply.Data = user;
    reply.Result = "Success";
    return QByteArray::fromStdString(ToJsonText(reply));
}

void BM_ParseUserInfoReply(benchmark::State& state)
{
    const QByteArray text = UserInfoReply();
    for (auto _ : state) {
        Result<AllUserInfo> parsed = FromJsonText<AllUserInfo>(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ParseUserInfoReply);

void BM_ParseSessionsReply(benchmark::State& state)
{
    const QByteArray text = SessionsReply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Result<AllSessionsData> parsed = FromJsonText<AllSessionsData>(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["load1"] = LoadAverage();
}
BENCHMARK(BM_ParseSessionsReply)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// 5,000 and 50,000 sessions parsed side by side; the counter is their ratio (goal about 10).
void BM_ParseGrowth(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const QByteArray small = SessionsReply(5000), large = SessionsReply(50000);
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(FromJsonText<AllSessionsData>(small));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(FromJsonText<AllSessionsData>(large));
        const auto t2 = Clock::now();
        smallMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        largeMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    state.counters["goal"] = 10;
    state.counters["load1"] = LoadAverage();
}
BENCHMARK(BM_ParseGrowth)->Unit(benchmark::kMillisecond)->UseRealTime();

// One fetch of `url`, uncompressed; the event loop sleeps until the reply is in.
qint64 Fetch(HttpClient& client, const QUrl& url)
{
    HttpRequest request = HttpRequest::Get(url);
    request.SetHeader("Accept-Encoding", "identity");
    QEventLoop loop;
    qint64 size = 0;
    client.Send(request, &loop, [&](const HttpReply& r) {
        size = r.body.size();
        loop.quit();
    });
    loop.exec();
    return size;
}

struct LoopbackService {
    explicit LoopbackService(const QByteArray& reply)
    {
        service.Start();
        service.SetJsonReply(RouteKey::Exact("GET", "/sessions"), reply.toStdString());
        url = QUrl(QString::fromStdString(service.BaseUrl()) + "/sessions");
    }
    FakeService service;
    QUrl url;
};

// The yardstick of the parse: the same reply fetched from the fake service over loopback.
void BM_LoopbackRoundTripSessionsReply(benchmark::State& state)
{
    LoopbackService loopback(SessionsReply(static_cast<int>(state.range(0))));
    HttpClient client;
    for (auto _ : state) benchmark::DoNotOptimize(Fetch(client, loopback.url));
}
BENCHMARK(BM_LoopbackRoundTripSessionsReply)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Parse and fetch of the same reply side by side in one run; the counter is their ratio.
void BM_ParseOverFetch(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const QByteArray text = SessionsReply(static_cast<int>(state.range(0)));
    LoopbackService loopback(text);
    HttpClient client;
    double parse = 0, fetch = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(Fetch(client, loopback.url));
        const auto t1 = Clock::now();
        Result<AllSessionsData> parsed = FromJsonText<AllSessionsData>(text);
        benchmark::DoNotOptimize(parsed);
        const auto t2 = Clock::now();
        fetch += std::chrono::duration<double, std::milli>(t1 - t0).count();
        parse += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["fetch_ms"] = fetch / n;
    state.counters["parse_ms"] = parse / n;
    state.counters["parse_over_fetch"] = fetch > 0 ? parse / fetch : 0;
    state.counters["goal_under"] = 1;
    state.counters["load1"] = LoadAverage();
}
BENCHMARK(BM_ParseOverFetch)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MaskSessionsReplyForLog(benchmark::State& state)
{
    const QString text = QString::fromUtf8(SessionsReply(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        QString masked = LogMasking::MaskReply("EndUser/GetUserVXoResults", text);
        benchmark::DoNotOptimize(masked);
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_MaskSessionsReplyForLog)->Arg(5000)->Unit(benchmark::kMillisecond);
}
