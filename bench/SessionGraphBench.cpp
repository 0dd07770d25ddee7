// The trainee's session graph under load, each figure with the machine's load average beside it:
// - a scroll step over 2,000 sessions with a highlight and answer labels shown (the chart moves,
//   the markers and labels follow, the card is drawn); goal: under a quarter of a 60 Hz frame
//   (4.2 ms).
// - a filter change (period and program) over 5,000 sessions: points filtered, the chart
//   refilled, markers and labels recomputed, the events it posted taken in; goal: under half a frame (8.3 ms); from 500 to
//   5,000 sessions it should grow linearly.
#include "bench/LoadAverage.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "stats/session/PopulateGraphSession.h"
#include "stats/session/SessionGraphCard.h"
#include "stats/session/SessionGraphStore.h"
#include "ui/calendars/PeriodText.h"
#include "ui/charts/LineChart.h"
#include "ui/paging/CustomScrollbar.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {
class BenchStore : public SessionGraphStore {
public:
    std::optional<AllEadResultData> results;
    const std::optional<AllEadResultData>& EadResults() const override { return results; }
};

std::vector<SessionPointData> Points(int n)
{
    std::vector<SessionPointData> points;
    points.reserve(std::size_t(n));
    const QDateTime first(QDate(2020, 1, 1), QTime(9, 0), Qt::UTC);
    for (int i = 0; i < n; ++i)
        points.emplace_back(i, QStringLiteral("ses-%1").arg(i), i,
                            first.addSecs(qint64(i) * 7200).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz +00:00")),
                            "+00:00", "UTC", 1 + (i % 17) * 0.1f, 1.2f + (i % 11) * 0.1f, float(3 + i % 3), 8,
                            "Core tracking", i % 2 ? "Program A" : "Program B", i % 40 < 20 ? "Phase 1" : "Phase 2",
                            "2D", false, "", "FixedAdaptive", 20, false, false, false, false, false);
    return points;
}

std::shared_ptr<BenchStore> Answers(int n)
{
    auto store = std::make_shared<BenchStore>();
    AllEadResult r;
    EADResultQuestion q;
    q.Instance = "q-hours";
    q.Type = "number";
    q.TitleShort = MultiLanguageText("Hours", {}, {});
    r.Questions = {q};
    for (int i = 0; i < n; i += 2) r.Sessions.push_back({QStringLiteral("ses-%1").arg(i), {{"q-hours", "7.5"}}});
    store->results = AllEadResultData{};
    store->results->Data = r;
    return store;
}

struct Graph {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    QWidget* host = nullptr;
    SessionGraphCard* card = nullptr;
    PopulateGraphSession* graph = nullptr;

    explicit Graph(int sessions)
    {
        Engine::ResetForTests(clock);
        SessionGraphStorePort::Install(Answers(sessions));
        SceneManager::Get().Register("BenchScene", [](Scene&) {});
        SceneManager::Get().LoadScene("BenchScene");
        QWidget* view = SceneManager::Get().ActiveScene()->View();
        view->resize(1280, 700);
        host = new QWidget(view);
        host->setGeometry(0, 0, 1280, 640);
        card = SessionGraphCardView::Create(host);
        view->show();
        // Laid out and drawn once before the sessions come, as on screen: the answer labels'
        // edges are then the laid-out chart's.
        for (int i = 0; i < 3; ++i) {
            QImage first(host->size(), QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&first);
            host->render(&painter);
            QCoreApplication::processEvents();
            Step();
        }
        graph = card->graph;
        graph->AddPoints(Points(sessions), 0, 3);
        graph->HighlightPoints("Targets", 4, false);
        graph->ShowQuestionnaireResults("q-hours");
    }
    ~Graph()
    {
        Engine::ResetForTests(clock);
        SessionGraphStorePort::Reset();
    }
    void Step()
    {
        clock->Advance(1.0 / 60);
        FrameDriver::Get().Step();
    }
};

void BM_ScrollStepWithHighlightAndLabels(benchmark::State& state)
{
    Graph g(int(state.range(0)));
    QImage target(g.host->size(), QImage::Format_ARGB32_Premultiplied);
    float value = 0;
    for (auto _ : state) {
        value = value >= 1 ? 0 : value + 0.01f;
        g.graph->view.HorizontalScrollbar->ScrollTo(value);
        QPainter painter(&target);
        g.host->render(&painter);
        QCoreApplication::processEvents();  // what the frame's event loop takes in
    }
    ReportGoal(state, "goal_ms", 1e3 / 60 / 4);
}
BENCHMARK(BM_ScrollStepWithHighlightAndLabels)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_FilterChange(benchmark::State& state)
{
    const int sessions = int(state.range(0));
    Graph g(sessions);
    // Each step one filter: the period to its second half and back, the program on and off.
    const QDateTime half = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(sessions) * 3600);
    int step = 0;
    for (auto _ : state) {
        switch (step++ % 4) {
        case 0: g.graph->FilterPointsByDate(half, PeriodText::MaximumDate()); break;
        case 1: g.graph->FilterPointsByProgram(QStringLiteral("Program A")); break;
        case 2: g.graph->FilterPointsByDate(PeriodText::MinimumDate(), PeriodText::MaximumDate()); break;
        default: g.graph->FilterPointsByProgram(QString()); break;
        }
        QCoreApplication::processEvents();
    }
    state.counters["load1"] = LoadAverage();
    if (sessions == 5000) ReportGoal(state, "goal_ms", 1e3 / 60 / 2);
    state.SetComplexityN(sessions);
}
BENCHMARK(BM_FilterChange)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterChange)->RangeMultiplier(2)->Range(500, 5000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}
