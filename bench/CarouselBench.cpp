// The home widgets' costs: a resting carousel's frame with 4 and with 40 slides (goal: a rest
// costs the same whatever the slides, ratio at most 1.3), and the leaderboard's DisplayRows
// over 10 and 100 rows (goal: linear, ratio at most 12). Each figure carries the load average.
#include "bench/LoadAverage.h"
#include "dashboards/home/Leaderboard.h"
#include "dashboards/home/LeaderboardText.h"
#include "dashboards/widgets/CarouselScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineObject.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/builder/Builder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;

// Registers and loads an empty scene and returns its view at a fixed size. Both benchmarks call it
// after resetting the engine and installing the input.
QWidget* Screen()
{
    SceneManager::Get().Register("Bench", [](Scene&) {});
    SceneManager::Get().LoadScene("Bench");
    QWidget* screen = SceneManager::Get().ActiveScene()->View();
    screen->resize(1280, 800);
    screen->show();
    return screen;
}

// A carousel of `slides` at rest on its last slide.
Carousel* RestingCarousel(QWidget* screen, const std::shared_ptr<ManualClock>& clock, int slides, CarouselView& v)
{
    auto* host = new QWidget(screen);
    Builder::Column{CarouselScreen::Make(v, QStringLiteral("Bench"), true)}.Fill(host);
    host->show();
    Carousel* c = CarouselScreen::Attach(v, QStringLiteral("PHASE"));
    for (int i = 0; i < slides; ++i) c->AddSlide(QStringLiteral("Phase %1").arg(i), i, slides, QStringLiteral("About"), false);
    c->SetSlide(slides - 1);
    // Steps the frames by hand until the slide change has ended. The cap of 600 frames, 10 s of
    // the manual clock, keeps a carousel that never settles from hanging the benchmark.
    for (int i = 0; i < 600 && c->IsMoving(); ++i) {
        clock->Advance(1.0 / 60.0);
        FrameDriver::Get().Step();
    }
    return c;
}

// Mean real milliseconds per frame. The game time comes from the manual clock, so nothing waits
// for a 60 Hz tick and the figure is pure work.
double RestingFrameMs(const std::shared_ptr<ManualClock>& clock, int frames)
{
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        clock->Advance(1.0 / 60.0);
        FrameDriver::Get().Step();
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

void BM_CarouselRestingFrame(benchmark::State& state)
{
    auto clock = std::make_shared<ManualClock>();
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        for (const int slides : {4, 40}) {
            // Each slide count gets a reset engine, its own input and a newly loaded scene, so
            // that neither carousel is measured along with the other.
            Engine::ResetForTests(clock);
            Input::Install();
            CarouselView v;
            // Building and settling happen here, before RestingFrameMs starts its clock.
            RestingCarousel(Screen(), clock, slides, v);
            (slides == 4 ? smallMs : largeMs) += RestingFrameMs(clock, 5000);
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_4"] = smallMs / n;
    state.counters["ms_40"] = largeMs / n;
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    ReportGoal(state, "goal_ratio", 1.3);
    Engine::ResetForTests(clock);
}
// The time reported per iteration includes building and settling both carousels; ms_4 and ms_40
// hold the frames alone.
BENCHMARK(BM_CarouselRestingFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Builds a board sized for the rows and fills the data before the clock starts, then returns the
// mean of five DisplayRows calls. The first call meets a new board, so its cost is a fifth of the
// mean.
double DisplayRowsMs(QWidget* screen, int rows)
{
    auto* host = new QWidget(screen);
    Leaderboard* board = Engine::AddComponent<Leaderboard>(host, LeaderboardView::Build(host, rows));
    LeaderboardData data;
    for (int i = 0; i < rows; ++i) {
        LeaderboardDataValue v;
        v.Name = QStringLiteral("Trainee %1").arg(i);
        v.Value = QString::number(3.456 - i * 0.01);
        v.Targets = QStringLiteral("4");
        v.Duration = QStringLiteral("8");
        v.sVXe = QStringLiteral("Core tracking");
        v.dDateRun = QStringLiteral("2025-07-04 23:30:00.000 -05:00");
        // Exactly one row is the trainee's own, in the middle: index 5 of 10, 50 of 100.
        v.IsSelf = i == rows / 2;
        data.Values.push_back(v);
    }
    const auto start = Clock::now();
    for (int k = 0; k < 5; ++k) board->DisplayRows(data, LeaderboardText::Performance);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / 5;
    // The rounds share one screen, so without this the hosts of earlier rounds would pile up on
    // it.
    delete host;
    return ms;
}

void BM_LeaderboardDisplayRows(benchmark::State& state)
{
    auto clock = std::make_shared<ManualClock>();
    Engine::ResetForTests(clock);
    Input::Install();
    QWidget* screen = Screen();
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        smallMs += DisplayRowsMs(screen, 10);
        largeMs += DisplayRowsMs(screen, 100);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_10"] = smallMs / n;
    state.counters["ms_100"] = largeMs / n;
    // Both sums cover the same number of rounds, so their quotient equals that of the means; a
    // zero small sum gives 0 instead of a division by zero.
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    ReportGoal(state, "goal_ratio", 12);
    Engine::ResetForTests(clock);
}
BENCHMARK(BM_LeaderboardDisplayRows)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
}
