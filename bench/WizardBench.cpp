// A wizard step change in questionnaires of 10 and 100 pages: the answers of the page being
// left go into the store, the steps' pages are listed and the next mandatory page still to
// answer is found (every page mandatory, all answered but the last). Goal: linear in the
// pages, so 100 pages cost at most 12 times 10 pages (counter "ratio").
#include "bench/LoadAverage.h"
#include "session/wizards/WizardSteps.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {
constexpr int kQuestionsPerPage = 5;

struct Wizard {
    std::vector<EADItem> pages;  // one dual-task page first, which is no step
    WizardSteps::AnswerStore answers;
    std::vector<std::pair<QString, QString>> leaving;  // the answers of the page left
};

Wizard Make(int pages)
{
    Wizard w;
    EADItem dualTask;
    dualTask.Type = WizardSteps::DualTaskType;
    w.pages.push_back(dualTask);
    for (int p = 0; p < pages; ++p) {
        EADItem page;
        page.Type = WizardSteps::QuestionsType;
        page.IsMandatory = true;
        page.Items.emplace_back();
        for (int q = 0; q < kQuestionsPerPage; ++q) {
            EADQuestion question;
            question.Instance = QStringLiteral("q-%1-%2").arg(p).arg(q);
            page.Items.back().Items.push_back(question);
            if (p + 1 < pages) w.answers[p + 1].insert(question.Instance, QStringLiteral("answer"));
            if (p == 0) w.leaving.emplace_back(question.Instance, q % 2 ? QStringLiteral("typed") : QString());
        }
        w.pages.push_back(page);
    }
    return w;
}

double StepChangeMs(Wizard& w)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    WizardSteps::Store(w.answers[1], w.leaving);
    std::vector<const EADItem*> steps{nullptr};
    for (const EADItem* page : WizardSteps::StepPages(w.pages)) steps.push_back(page);
    const int next = WizardSteps::NextMandatoryStep(steps, w.answers, 1);
    benchmark::DoNotOptimize(next);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_WizardStepChange(benchmark::State& state)
{
    Wizard w = Make(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(StepChangeMs(w));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WizardStepChange)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond)->Complexity();

// Both sizes in one run, alternating, so the counter compares like with like.
void BM_WizardStepChangeRatio(benchmark::State& state)
{
    Wizard small = Make(10);
    Wizard large = Make(100);
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        smallMs += StepChangeMs(small);
        largeMs += StepChangeMs(large);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_10"] = smallMs / n;
    state.counters["ms_100"] = largeMs / n;
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    ReportGoal(state, "goal_ratio", 12);
}
BENCHMARK(BM_WizardStepChangeRatio)->Unit(benchmark::kMillisecond)->UseRealTime();
}
