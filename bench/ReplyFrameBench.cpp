// Frames while a large reply comes in: the frame driver paces at 60 Hz on the main loop while a
// task awaits the 5,000-session results list (3.6 MB) from the fake service over loopback
// through the request runner, as the dashboards do. Each round fetches it twice: once with the
// body read into records on the main loop (the threshold raised out of reach: the before), once
// with the runner's threshold (read on a worker thread: the after).
// A frame is late when it ends more than one 60 Hz frame (16.7 ms) after it was due, i.e. more
// than two frame periods after the frame before it.
// Goal: late_frames_worker is 0 (no frame waits longer than one 60 Hz frame during the fetch).
// Counters per fetch: late frames, the longest gap between two frames, the longest frame; and,
// for the machine's own share, late frames over as long a span of frames without a fetch.
#include "bench/LoadAverage.h"
#include "bench/SessionsReply.h"
#include "core/net/APIUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"
#include "tools/fakeservice/FakeService.h"

#include <QEventLoop>
#include <QLoggingCategory>

#include <algorithm>
#include <chrono>
#include <limits>

#include <benchmark/benchmark.h>

namespace {
using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct LoopbackStore : IApiDataStore {
    QString url;
    QString GetWebserviceURL() const override { return url; }
    QString GetBaseRequest() const override { return QStringLiteral("/api/"); }
    QString GetAccessToken() const override { return QStringLiteral("bench-token"); }
    int GetLoginCount() const override { return 0; }
};

struct FrameStats {
    int frames = 0;
    double elapsedMs = 0;
    int lateFrames = 0;
    double maxGapMs = 0;
    double maxFrameMs = 0;
};

// What the frame hooks write into while a fetch runs.
struct FrameRecorder {
    bool on = false;
    Clock::time_point begin;
    Clock::time_point lastEnd;
    FrameStats stats;
};
FrameRecorder g_recorder;

Task AwaitSessions(IApiDataStore* store, bool* done, size_t* sessions)
{
    ApiResult<AllSessionsData> reply =
        co_await APIUtils::Get<AllSessionsData>("EndUser/GetUserVXoResults", CallOptions().Store(store));
    *sessions = reply ? reply.Value().Sessions.size() : 0;
    *done = true;
}

// One fetch while the driver runs frames; the records are freed on the main loop as a screen
// would. Without a store: as many frames without a fetch (what the machine's load alone does).
FrameStats FetchDuringFrames(LoopbackStore* store, qsizetype workerReadMinBytes, int idleFrames = 0)
{
    APIUtils::WorkerReadMinBytes = workerReadMinBytes;
    bool done = false;
    size_t sessions = 0;
    int frames = 0;
    QEventLoop loop;
    const QMetaObject::Connection watch = QObject::connect(&FrameDriver::Get(), &FrameDriver::FrameEnded, &loop, [&] {
        const Clock::time_point end = Clock::now();
        FrameStats& s = g_recorder.stats;
        const double gap = MsBetween(g_recorder.lastEnd, end);
        s.maxGapMs = std::max(s.maxGapMs, gap);
        s.maxFrameMs = std::max(s.maxFrameMs, MsBetween(g_recorder.begin, end));
        if (gap > 2000.0 * FrameDriver::Get().FramePeriod()) ++s.lateFrames;
        g_recorder.lastEnd = end;
        ++frames;
        if (done || (!store && frames >= idleFrames)) loop.quit();
    });
    g_recorder.stats = {};
    g_recorder.lastEnd = Clock::now();
    g_recorder.on = true;
    if (store) TaskScheduler::Get().Start(AwaitSessions(store, &done, &sessions), nullptr);
    const Clock::time_point start = Clock::now();
    loop.exec();
    g_recorder.on = false;
    QObject::disconnect(watch);
    if (store && sessions != 5000) qFatal("ReplyFrameBench: the reply held %zu sessions", sessions);
    g_recorder.stats.frames = frames;
    g_recorder.stats.elapsedMs = MsBetween(start, Clock::now());
    return g_recorder.stats;
}

void BM_FramesWhileSessionsReplyArrives(benchmark::State& state)
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.info=false"));
    Engine::ResetForTests(std::make_shared<SteadyClock>());
    SceneManager::Get().Register("Bench", [](Scene&) {});
    SceneManager::Get().LoadScene("Bench");
    static bool s_hooked = false;
    if (!s_hooked) {
        FrameDriver::Get().AddFrameBeginHook([] {
            if (g_recorder.on) g_recorder.begin = Clock::now();
        });
        // Frames keep coming while a fetch is measured, as they do while anything animates.
        FrameDriver::Get().AddBusyCheck([] { return g_recorder.on; });
        s_hooked = true;
    }
    FakeService service;
    service.Start();
    service.SetJsonReply(RouteKey::Exact("GET", "/api/EndUser/GetUserVXoResults"), SessionsReply(5000).toStdString());
    LoopbackStore store;
    store.url = QString::fromStdString(service.BaseUrl());
    FrameDriver::Get().Start(60);

    FrameStats mainLoop, worker, idle;
    for (auto _ : state) {
        const FrameStats before = FetchDuringFrames(&store, std::numeric_limits<qsizetype>::max());
        const FrameStats after = FetchDuringFrames(&store, APIUtils::kWorkerReadMinBytes);
        const int framesPerFetch = static_cast<int>(after.elapsedMs / 1000.0 / FrameDriver::Get().FramePeriod());
        const FrameStats quiet = FetchDuringFrames(nullptr, APIUtils::kWorkerReadMinBytes, std::max(1, framesPerFetch));
        mainLoop.lateFrames += before.lateFrames;
        worker.lateFrames += after.lateFrames;
        idle.lateFrames += quiet.lateFrames;
        idle.maxGapMs = std::max(idle.maxGapMs, quiet.maxGapMs);
        mainLoop.maxGapMs = std::max(mainLoop.maxGapMs, before.maxGapMs);
        worker.maxGapMs = std::max(worker.maxGapMs, after.maxGapMs);
        mainLoop.maxFrameMs = std::max(mainLoop.maxFrameMs, before.maxFrameMs);
        worker.maxFrameMs = std::max(worker.maxFrameMs, after.maxFrameMs);
    }
    FrameDriver::Get().Stop();
    APIUtils::WorkerReadMinBytes = APIUtils::kWorkerReadMinBytes;
    const double n = static_cast<double>(state.iterations());
    state.counters["late_frames_main"] = mainLoop.lateFrames / n;
    state.counters["late_frames_worker"] = worker.lateFrames / n;
    state.counters["max_gap_ms_main"] = mainLoop.maxGapMs;
    state.counters["max_gap_ms_worker"] = worker.maxGapMs;
    state.counters["max_frame_ms_main"] = mainLoop.maxFrameMs;
    state.counters["max_frame_ms_worker"] = worker.maxFrameMs;
    state.counters["late_frames_no_fetch"] = idle.lateFrames / n;
    state.counters["max_gap_ms_no_fetch"] = idle.maxGapMs;
    ReportGoal(state, "goal_late_frames_worker", 0);
    Engine::ResetForTests(std::make_shared<SteadyClock>());
}
BENCHMARK(BM_FramesWhileSessionsReplyArrives)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
}
