// Placing the rows of a list built on ListContainer: 100, 1,000 and 10,000 rows into a shown
// column with a trailing stretch, first fill (rows made) and refill (rows pooled). Goal: cost
// linear in the rows, and 1,000 rows made and placed in under three 60 Hz frames (50 ms).
// The same through the screen builder's List, each row a view struct of two texts: 1,000
// rows filled in under 50 ms, refilled (rows reused, texts set) in under 10 ms; each figure with
// the machine's load average beside it.
#include "bench/LoadAverage.h"
#include "engine/core/Engine.h"
#include "engine/widgets/ListContainer.h"
#include "ui/builder/Builder.h"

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

struct NameRow {
    QPointer<Label> name, score;
};

struct Board {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ListRows<NameRow> rows;
    std::vector<std::pair<QString, QString>> items;

    explicit Board(int count)
    {
        using namespace Builder;
        // As a screen holds a long list: in a scroll area of a window-sized screen.
        window->resize(1280, 800);
        Scroll{List<NameRow>(rows,
                             [](NameRow& row) {
                                 return Row{Text({}, TextStyles::Body()).Bind(row.name), Spacer(),
                                            Text({}, TextStyles::Caption()).Bind(row.score)};
                             }),
               Spacer()}
            .Fill(window.get());
        for (int i = 0; i < count; ++i) items.emplace_back("name " + QString::number(i), QString::number(i % 97));
        window->show();
    }
    void Fill(int shift)
    {
        rows.Fill(items, [shift](NameRow& row, const std::pair<QString, QString>& item, int index) {
            row.name->SetText(shift ? item.second : item.first);
            row.score->SetText(index % 2 ? item.first : item.second);
        });
        QApplication::processEvents();
    }
};

void BM_BuilderListFirstFill(benchmark::State& state)
{
    const int rows = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto board = std::make_unique<Board>(rows);
        state.ResumeTiming();
        board->Fill(0);
        state.PauseTiming();
        board.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
    state.counters["load1"] = LoadAverage();
}
BENCHMARK(BM_BuilderListFirstFill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_BuilderListRefill(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Board board(rows);
    board.Fill(0);
    int shift = 0;
    for (auto _ : state) board.Fill(shift ^= 1);  // new texts in every row each time
    state.SetComplexityN(rows);
    state.counters["load1"] = LoadAverage();
}
BENCHMARK(BM_BuilderListRefill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
}
