// Recording one probe answer after 50 and after 500: the answer is checked, appended and the
// whole list handed to the recorder. Goal: linear in the answers so far, so the later one
// costs at most 12 times the earlier one (counter "ratio").
#include "bench/LoadAverage.h"
#include "session/probe/VXTAManager.h"
#include "training/recording/RecordedDataManager.h"

#include "engine/core/EngineObject.h"

#include <QObject>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {
EAD Definition(int probes)
{
    VXTA v;
    v.RunSeq = QStringLiteral("in order");
    v.SeqInterval = 1;
    v.DispProb = 1;
    for (int i = 0; i < probes; ++i) {
        VXTATrial t;
        t.Instance = QStringLiteral("probe-%1").arg(i);
        t.Title = MultiLanguageText(QStringLiteral("How many birds? %1").arg(i), {}, {});
        AnswerTemplateKey key;
        key.Type = QStringLiteral("select");
        key.CorrectAnswer = QStringLiteral(" 2 ");
        t.AnswerTemplateKey = key;
        v.VXTATrials.push_back(t);
    }
    EAD e;
    e.Instance = QStringLiteral("ead");
    e.VXTA = v;
    return e;
}

struct Probe {
    QObject host;
    VXTAManager* manager = nullptr;
    explicit Probe(int probes)
    {
        manager = Engine::AddComponent<VXTAManager>(&host);
        manager->_recordedDataManager = Engine::AddComponent<RecordedDataManager>(&host);
        manager->chosenEAD = [e = Definition(probes)] { return std::optional<EAD>(e); };
    }
    // The run after `before` answers; the time of the next one in milliseconds.
    double NextAnswerMs(int before)
    {
        manager->Init();
        for (int i = 0; i < before; ++i) {
            manager->ShowNextUpPopup({});
            manager->OnAnswer(QStringLiteral("2"), 0.5f);
        }
        manager->ShowNextUpPopup({});
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        manager->OnAnswer(QStringLiteral("2"), 0.5f);
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
};

void BM_ProbeAnswerRatio(benchmark::State& state)
{
    Probe probe(501);
    double earlyMs = 0, lateMs = 0;
    for (auto _ : state) {
        earlyMs += probe.NextAnswerMs(50);
        lateMs += probe.NextAnswerMs(500);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_after_50"] = earlyMs / n;
    state.counters["ms_after_500"] = lateMs / n;
    state.counters["ratio"] = earlyMs > 0 ? lateMs / earlyMs : 0;
    ReportGoal(state, "goal_ratio", 12);
}
BENCHMARK(BM_ProbeAnswerRatio)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
}
