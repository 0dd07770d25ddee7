// Placing the rows of a list built on ListContainer: 100, 1,000 and 10,000 rows into a shown
// column with a trailing stretch, first fill (rows made) and refill (rows pooled). Goal: cost
// linear in the rows, and 1,000 rows made and placed in under three 60 Hz frames (50 ms).
// The same through the screen builder's List, each row a view struct of two texts: 1,000
// rows filled in under 50 ms, refilled (rows reused, texts set) in under 10 ms; each figure with
// the machine's load average beside it. A windowed List makes only the rows in the scroll
// view's sight and reuses them as it scrolls: its fill and refill cost the rows in sight plus a
// copy of the items, and a scroll by one row shows one item anew.
#include "bench/LoadAverage.h"
#include "engine/core/Engine.h"
#include "engine/widgets/ListContainer.h"
#include "ui/builder/Builder.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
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
    if (rows == 1000) ReportGoal(state, "goal_ms", 50);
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

    QPointer<ScrollView> scroll;

    explicit Board(int count, bool windowed = false)
    {
        using namespace Builder;
        // As a screen holds a long list: in a scroll area of a window-sized screen.
        window->resize(1280, 800);
        List<NameRow> list(rows, [](NameRow& row) {
            return Row{Text({}, TextStyles::Body()).Bind(row.name), Spacer(),
                       Text({}, TextStyles::Caption()).Bind(row.score)};
        });
        if (windowed) list.Windowed();
        Scroll{list, Spacer()}.Bind(scroll).Fill(window.get());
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

void FirstFill(benchmark::State& state, bool windowed)
{
    const int rows = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto board = std::make_unique<Board>(rows, windowed);
        state.ResumeTiming();
        board->Fill(0);
        state.PauseTiming();
        board.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
    state.counters["load1"] = LoadAverage();
    if (rows == 1000) ReportGoal(state, "goal_ms", 50);
}

void Refill(benchmark::State& state, bool windowed)
{
    const int rows = int(state.range(0));
    Board board(rows, windowed);
    board.Fill(0);
    int shift = 0;
    for (auto _ : state) board.Fill(shift ^= 1);  // new texts in every row each time
    state.SetComplexityN(rows);
    state.counters["load1"] = LoadAverage();
    if (rows == 1000) ReportGoal(state, "goal_ms", 10);
}

void BM_BuilderListFirstFill(benchmark::State& state) { FirstFill(state, false); }
BENCHMARK(BM_BuilderListFirstFill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_BuilderListRefill(benchmark::State& state) { Refill(state, false); }
BENCHMARK(BM_BuilderListRefill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_WindowedListFirstFill(benchmark::State& state) { FirstFill(state, true); }
BENCHMARK(BM_WindowedListFirstFill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_WindowedListRefill(benchmark::State& state) { Refill(state, true); }
BENCHMARK(BM_WindowedListRefill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// Scrolling a windowed list of 1,000 rows by one row, then back: two rows shown anew.
void BM_WindowedListScrollStep(benchmark::State& state)
{
    Board board(1000, true);
    board.Fill(0);
    QScrollBar* bar = board.scroll->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    QApplication::processEvents();
    const int middle = bar->value();
    for (auto _ : state) {
        bar->setValue(middle + 24);
        QApplication::processEvents();
        bar->setValue(middle);
        QApplication::processEvents();
    }
    state.counters["load1"] = LoadAverage();
}
BENCHMARK(BM_WindowedListScrollStep)->Unit(benchmark::kMillisecond);
}
