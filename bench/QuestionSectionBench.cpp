// Building a questionnaire section and restoring its answers, for 10 and 100 mixed questions
// (every kind in turn). Goal: linear in the questions, so the 100-question section costs at
// most 12 times the 10-question one (counter "ratio").
#include "bench/LoadAverage.h"
#include "session/questions/EADSection.h"

#include "engine/core/Engine.h"
#include "engine/widgets/Tween.h"

#include <QCoreApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {
struct Kind {
    const char* type;
    int min, max;
    const char* dataType;
    const char* answer;
};
const Kind kKinds[] = {
    {"Boolean", 0, 0, "", "1"},          {"Select", 0, 0, "", "2"},        {"SelectMulti", 0, 0, "", "0,3"},
    {"List", 0, 0, "", "1"},             {"RangeInt", 1, 10, "", "6"},     {"RangeSelect", 0, 10, "", "7"},
    {"Number", 0, 20, "", "12"},         {"Number", -10, 5, "numeric", "3.25"}, {"Range", 0, 10, "", "6.5"},
    {"Date", 0, 0, "", "07/04/2024"},    {"RangeDate", 0, 0, "", "01/02/2024,02/14/2024"},
    {"TextMultiline", 0, 200, "", "Slept well."}, {"Text", 0, 40, "", "Ready"},
};

struct Page {
    EADSubItem section;
    QuestionAnswers answers;
};

Page Make(int questions)
{
    Page page;
    for (int i = 0; i < questions; ++i) {
        const Kind& kind = kKinds[i % std::size(kKinds)];
        EADQuestion q;
        q.Instance = QStringLiteral("q%1").arg(i);
        q.Title = MultiLanguageText(QStringLiteral("Question %1").arg(i), {}, {});
        AnswerTemplateKey key;
        key.Type = kind.type;
        key.Min = kind.min;
        key.Max = kind.max;
        key.DataType = kind.dataType;
        for (int o = 0; o < 4; ++o) {
            AnswerItem item;
            item.Sequence = o + 1;
            item.Text = MultiLanguageText(QStringLiteral("Option %1").arg(o), {}, {});
            key.Items.push_back(item);
        }
        q.AnswerTemplateKey = key;
        page.section.Items.push_back(q);
        page.answers.insert(q.Instance, kind.answer);
    }
    return page;
}

double BuildAndRestoreMs(const Page& page, QWidget* host)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto* section = new EADSection(host);
    section->Init(page.section, true, false);
    for (EADQuestionWidget* w : section->QuestionWidgets) w->AutocompleteAnswer(page.answers);
    int length = 0;
    for (EADQuestionWidget* w : section->QuestionWidgets) length += int(w->GetAnswer().size());
    benchmark::DoNotOptimize(length);
    // What the event loop would do next: lay the page out.
    QCoreApplication::sendPostedEvents();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    delete section;
    // What the frames between two pages do: drain the event queue and let the ended colour
    // transitions go; without them every later widget scans what piled up.
    QCoreApplication::sendPostedEvents();
    Tween::AdvanceAll();
    return ms;
}

void BM_SectionBuildAndRestore(benchmark::State& state)
{
    QWidget host;
    const Page page = Make(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(BuildAndRestoreMs(page, &host));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SectionBuildAndRestore)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

// Both sizes in one run, alternating, so the counter compares like with like.
void BM_SectionRatio(benchmark::State& state)
{
    QWidget host;
    const Page small = Make(10);
    const Page large = Make(100);
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        smallMs += BuildAndRestoreMs(small, &host);
        largeMs += BuildAndRestoreMs(large, &host);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_10"] = smallMs / n;
    state.counters["ms_100"] = largeMs / n;
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    ReportGoal(state, "goal_ratio", 12);
}
BENCHMARK(BM_SectionRatio)->Unit(benchmark::kMillisecond)->UseRealTime();
}
