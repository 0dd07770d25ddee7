// One frame of a dashboard's small controls: 200 tooltip triggers and 50 width resizers, with
// one resizer's reference changing width every frame. Goal: under 1 % of a 60 Hz frame (0.17 ms).
#include "bench/LoadAverage.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineObject.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/layout/ItemWidthResizer.h"
#include "ui/tooltips/TooltipHover.h"
#include "ui/tooltips/TooltipHoverItem.h"

#include <QWidget>
#include <benchmark/benchmark.h>
#include <vector>

namespace {
// Builds the scene once, then times only a reference's resize, the clock's advance and one driver
// step. The manual clock makes each step exactly a sixtieth of a second, however long the step
// really takes.
void BM_TooltipsAndResizersFrame(benchmark::State& state)
{
    auto clock = std::make_shared<ManualClock>();
    Engine::ResetForTests(clock);
    Input::Install();
    SceneManager::Get().Register("Bench", [](Scene&) {});
    SceneManager::Get().LoadScene("Bench");
    QWidget* screen = SceneManager::Get().ActiveScene()->View();
    screen->resize(1280, 800);
    TooltipHover::Create(screen);
    for (int i = 0; i < 200; ++i) {
        auto* icon = new QWidget(screen);
        // Twenty icons to a row, 60 pixels apart: icon 45 sits at x 300, y 120.
        icon->setGeometry((i % 20) * 60, (i / 20) * 60, 18, 18);
        Engine::AddComponent<TooltipHoverItem>(icon)->Text = QStringLiteral("Explains the figure beside it");
    }
    std::vector<QWidget*> references;
    std::vector<QWidget*> items;
    for (int i = 0; i < 50; ++i) {
        auto* reference = new QWidget(screen);
        // Starting widths of 100 to 149 differ from the items' 10, so equal widths at the end show
        // that the resizers worked.
        reference->setGeometry(0, 700, 100 + i, 10);
        auto* item = new QWidget(screen);
        item->setGeometry(0, 720, 10, 10);
        Engine::AddComponent<ItemWidthResizer>(item)->ReferenceItem = reference;
        references.push_back(reference);
        items.push_back(item);
    }
    screen->show();
    clock->Advance(1.0 / 60.0);
    // One step before the loop keeps first-frame work out of the timing.
    FrameDriver::Get().Step();
    int frame = 0;
    for (auto _ : state) {
        // The same reference comes round every 50 frames, and 50 is no multiple of 7, so its width
        // really changes: reference 3 gets 203, then 204 at frame 53.
        references[std::size_t(frame % 50)]->resize(200 + frame % 7, 10);
        ++frame;
        clock->Advance(1.0 / 60.0);
        FrameDriver::Get().Step();
    }
    // The components must really have run: every item follows its reference.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->width() != references[i]->width()) state.SkipWithError("a width resizer did not run");
    // The widths are compared before this reset, while the scene is still loaded.
    Engine::ResetForTests(clock);
    ReportGoal(state, "goal_us", 1e6 / 60 / 100);
}
}

BENCHMARK(BM_TooltipsAndResizersFrame)->Unit(benchmark::kMicrosecond);
