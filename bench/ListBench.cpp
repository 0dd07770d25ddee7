// Placing the rows of a list built on ListContainer: 100, 1,000 and 10,000 rows into a shown
// column with a trailing stretch, first fill (rows made) and refill (rows pooled). Goal: cost
// linear in the rows, and 1,000 rows made and placed in under three 60 Hz frames (50 ms).
#include "engine/core/Engine.h"
#include "engine/widgets/ListContainer.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <memory>

namespace {
struct Column {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget* content = new QWidget(window.get());
    std::unique_ptr<ListContainer> list;

    Column()
    {
        auto* layout = new QVBoxLayout(content);
        layout->addStretch(1);
        list = std::make_unique<ListContainer>(content, [](QWidget* parent) { return new QLabel("name", parent); });
        window->show();
    }
    void Fill(int rows)
    {
        for (int i = 0; i < rows; ++i) list->Row(i);
        list->Trim(rows);
        QApplication::processEvents();  // the layout pass the next frame would run
    }
};

void BM_ListFirstFill(benchmark::State& state)
{
    const int rows = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto column = std::make_unique<Column>();
        state.ResumeTiming();
        column->Fill(rows);
        state.PauseTiming();
        column.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_ListFirstFill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ListRefill(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Column column;
    column.Fill(rows);
    for (auto _ : state) {
        column.list->Trim(0);
        column.Fill(rows);
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_ListRefill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
}
