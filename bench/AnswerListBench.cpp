// A level's answers when a session is stored: the answer list from the wizard steps and its
// flat answers text, for 100 and 1,000 questions. Goal: linear in the questions, so the
// 1,000-question run costs at most 12 times the 100-question run (counter "ratio").
#include "bench/LoadAverage.h"
#include "session/questionnaires/EADAnswerList.h"
#include "training/recording/RecordedDataFormat.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {
constexpr int kQuestionsPerPage = 10;

struct Questionnaire {
    std::vector<EADItem> pages;
    std::vector<EADAnswerList::StepAnswers> steps;
};

// Pages of ten questions, each answered with a short text that needs trimming and escaping.
Questionnaire Make(int questions)
{
    Questionnaire q;
    for (int i = 0; i < questions; ++i) {
        if (i % kQuestionsPerPage == 0) {
            q.pages.emplace_back();
            q.pages.back().Type = QStringLiteral("QA");
            q.pages.back().Items.emplace_back();
            q.steps.emplace_back();
        }
        EADQuestion question;
        question.Instance = QStringLiteral("question-%1").arg(i);
        q.pages.back().Items.back().Items.push_back(question);
        q.steps.back().insert(question.Instance, QStringLiteral("  answer \"%1\"\n ").arg(i));
    }
    return q;
}

double ListAndTextMs(const Questionnaire& q)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const std::vector<EADAnswer> list = EADAnswerList::Format(q.pages, 0, QStringLiteral("pre"), q.steps);
    const QString text = RecordedDataFormat::FormatEADAnswers(list, {});
    benchmark::DoNotOptimize(text.size());
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_AnswerListAndText(benchmark::State& state)
{
    const Questionnaire q = Make(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ListAndTextMs(q));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AnswerListAndText)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

// Both sizes in one run, alternating, so the counter compares like with like.
void BM_AnswerListRatio(benchmark::State& state)
{
    const Questionnaire small = Make(100);
    const Questionnaire large = Make(1000);
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        smallMs += ListAndTextMs(small);
        largeMs += ListAndTextMs(large);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_100"] = smallMs / n;
    state.counters["ms_1000"] = largeMs / n;
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    ReportGoal(state, "goal_ratio", 12);
}
BENCHMARK(BM_AnswerListRatio)->Unit(benchmark::kMillisecond)->UseRealTime();
}
