// The statistics page's progression graph under load, each figure with the machine's load
// average beside it:
// - a drawing of 10 users x 500 sessions (the band, the mean, the aggregate, ten lines, the
//   list, the view) in one chart batch, the chart's redraw included; goal: under one 60 Hz
//   frame (16.7 ms), and from 10 x 50 to 10 x 500 at most linear. BM_DisplayOnly is the same
//   drawing without the chart's redraw, to tell the graph's own share from the chart kit's.
// - a pointer-tracking frame on the selected user's line (the point under the pointer found,
//   the tooltip filled and moved); goal: under a twentieth of a frame (0.83 ms).
#include "bench/LoadAverage.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "stats/StatsGraphView.h"
#include "stats/compare/SessionsGraph.h"
#include "ui/charts/LineChart.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {
GetSessionsStatsResponse Reply(int users, int sessions)
{
    GetSessionsStatsResponseData data;
    data.AggregatedSessions = GetSessionsStatsResponseAggregatedSessions{1200, 40, 12, {}};
    for (int k = 0; k < sessions; ++k) data.AggregatedSessions->Sessions.push_back(1.0f + 0.001f * float(k));
    data.Users.emplace();
    for (int u = 0; u < users; ++u) {
        GetSessionsStatsResponseUsers user{QStringLiteral("First%1").arg(u), QStringLiteral("Last"), QStringLiteral("u%1").arg(u),
                                           float(2 + u), {}};
        for (int k = 0; k < sessions; ++k) {
            GetSessionsStatsResponseUserSession s;
            s.SessionNumber = QString::number(k);
            s.dDateRun = QStringLiteral("2025-07-01 10:00:00.000 +02:00");
            s.sDateRunUTCOffset = QStringLiteral("+02:00");
            s.fScore = 2.0f + float((k * 7 + u) % 13) * 0.1f;
            s.fNormAt4 = 1.0f + float((k * 5 + u) % 11) * 0.05f;
            s.sVXe = QStringLiteral("Focus");
            user.Sessions.push_back(s);
        }
        data.Users->push_back(std::move(user));
    }
    GetSessionsStatsResponse reply;
    reply.Data = std::move(data);
    reply.Result = QStringLiteral("Success");
    return reply;
}

GetSessionsNormativeData Normative()
{
    GetSessionsNormativeDataValues band;
    for (int i = 0; i < 12; ++i) {
        band.Avg.push_back(1.0f + 0.03f * float(i));
        band.Top.push_back(band.Avg.back() * 1.1f);
        band.Bottom.push_back(band.Avg.back() * 0.9f);
    }
    GetSessionsNormativeData file;
    file.All = GetSessionsNormativeDataAges{};
    file.All->All = band;
    return file;
}

struct Graph {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    QWidget* host = nullptr;
    SessionsGraph* graph = nullptr;

    Graph(int users, int sessions)
    {
        Engine::ResetForTests(clock);
        SceneManager::Get().Register("BenchScene", [](Scene&) {});
        SceneManager::Get().LoadScene("BenchScene");
        QWidget* view = SceneManager::Get().ActiveScene()->View();
        view->resize(1500, 900);
        host = new QWidget(view);
        host->setGeometry(0, 0, 480, 820);
        StatsGraphView list;
        SessionsGraphView own;
        using namespace Builder;
        Column{list.HeaderItems(QStringLiteral("Sessions progression")), own.ChartItems(), list.UserListItems()}.Fill(host);
        graph = SessionsGraphView::Attach(host, view, std::move(list), std::move(own), nullptr, nullptr);
        view->show();
        for (int i = 0; i < 3; ++i) Step();
        graph->normativeDataResponse = Normative();
        graph->sessionsDataResponse = Reply(users, sessions);
    }
    ~Graph() { Engine::ResetForTests(clock); }
    void Step()
    {
        clock->Advance(1.0 / 60);
        FrameDriver::Get().Step();
    }
};

void BM_DrawInOneBatch(benchmark::State& state)
{
    const int sessions = int(state.range(0));
    Graph g(10, sessions);
    QImage target(g.host->size(), QImage::Format_ARGB32_Premultiplied);
    LineChart* chart = g.graph->graph.Graph;
    int replaces = 0, draws = 0;
    for (auto _ : state) {
        const int before = chart->SeriesReplaceCount();
        g.graph->DisplayData();
        QPainter painter(&target);
        g.host->render(&painter);
        QCoreApplication::processEvents();
        replaces += chart->SeriesReplaceCount() - before;
        ++draws;
    }
    state.counters["series_replaced_per_drawing"] = double(replaces) / std::max(1, draws);
    state.counters["load1"] = LoadAverage();
    if (sessions == 500) ReportGoal(state, "goal_ms", 1e3 / 60);
    state.SetComplexityN(sessions);
}
BENCHMARK(BM_DrawInOneBatch)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawInOneBatch)->RangeMultiplier(2)->Range(50, 500)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_PointerTrackingFrame(benchmark::State& state)
{
    Graph g(10, int(state.range(0)));
    g.graph->DisplayData();
    g.graph->OnUserClick(0, false);
    const auto& points = g.graph->userPoints[0];
    int k = 0;
    for (auto _ : state) {
        // From one session to the next: each frame the hovered point changes.
        k = (k + 1) % 20;
        g.graph->TrackPointer(QPointF(k + 1, points[std::size_t(k)].Score), false);
        benchmark::DoNotOptimize(g.graph->pointHover);
    }
    ReportGoal(state, "goal_us", 1e6 / 60 / 20);
}
void BM_DisplayOnly(benchmark::State& state)
{
    Graph g(10, int(state.range(0)));
    for (auto _ : state) g.graph->DisplayData();
    state.counters["load1"] = LoadAverage();
}
BENCHMARK(BM_DisplayOnly)->Arg(500)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PointerTrackingFrame)->Arg(500)->Unit(benchmark::kMicrosecond);
}
