// A tour reply's dispatch: a reply of 20 and of 200 sequences (highlights, highlight popups
// and popups, the first popup played) read from its JSON text and handed to the player.
// Goal: linear in the sequences, so 200 cost at most 12 times 20 (counter "ratio").
// The player's search for the scene's highlight targets over 50 and 500 tagged controls
// (in a deep screen of other controls): linear too, ratio at most 12.
#include "bench/LoadAverage.h"
#include "core/tours/OnboardingHighlightTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "onboarding/EventSequenceManager.h"
#include "onboarding/OnboardingManager.h"
#include "records/JsonMapping.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {
// Counts what it is handed, as a scene's player would arm or play it.
class CountingPlayer : public TourPlayer {
public:
    void ShowSequence(const Onboarding::Sequence&, const EventSequence&) override { ++shown; }
    void ShowHighlight(const QString&, const SequenceStep&, bool, EventSequence::Action) override { ++shown; }
    void ShowHighlightPopup(const Onboarding::Sequence&, const EventSequence&) override { ++shown; }
    long shown = 0;
};

std::string Reply(int sequences)
{
    const char* kinds[] = {"highlight", "highlight_popup", "popup"};
    std::string items;
    for (int i = 0; i < sequences; ++i) {
        if (i) items += ",";
        items += R"({"Instance":"tour-)" + std::to_string(i) + R"(","Type":")" + kinds[i % 3] +
                 R"(","Steps":[{"Type":"popup","HighlightId":"control-)" + std::to_string(i) +
                 R"(","Title":{"en":"A title"},"Description":{"en":"A line of text\\nand another"},)"
                 R"("MediaURL":"https://content.example/m/)" + std::to_string(i) + R"(.png"},{"Type":"action"}]})";
    }
    return R"({"Data":{"Sequences":[)" + items + R"(]},"Result":"Success","Message":""})";
}

double DispatchMs(EventSequenceManager& engine, const std::string& json)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    Result<OnboardingData> reply = FromJsonText<OnboardingData>(json);
    EventSequence request(SequenceTrigger::LoadEnduser);
    request.OnClose = [](bool) {};
    engine.Dispatch(request, reply.Value());
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_TourDispatch(benchmark::State& state)
{
    EventSequenceManager engine;
    auto player = std::make_shared<CountingPlayer>();
    engine.SetPlayer(player);
    const std::string json = Reply(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(DispatchMs(engine, json));
    state.SetComplexityN(state.range(0));
    benchmark::DoNotOptimize(player->shown);
}
BENCHMARK(BM_TourDispatch)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond)->Complexity();

// Both sizes in one run, alternating, so the counter compares like with like.
void BM_TourDispatchRatio(benchmark::State& state)
{
    EventSequenceManager engine;
    engine.SetPlayer(std::make_shared<CountingPlayer>());
    const std::string small = Reply(20), large = Reply(200);
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        smallMs += DispatchMs(engine, small);
        largeMs += DispatchMs(engine, large);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_20"] = smallMs / n;
    state.counters["ms_200"] = largeMs / n;
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    ReportGoal(state, "goal_ratio", 12);
    ReportGoal(state, "goal_ratio", 12);
}
BENCHMARK(BM_TourDispatchRatio)->Unit(benchmark::kMillisecond)->UseRealTime();

// A screen of `targets` tagged controls, each in a card of three plain controls.
QWidget* Screen(QWidget* view, int targets)
{
    auto* page = new QWidget(view);
    for (int i = 0; i < targets; ++i) {
        auto* card = new QWidget(page);
        for (int j = 0; j < 3; ++j) new QWidget(card);
        OnboardingHighlightTarget::Place(new QWidget(card), QStringLiteral("control-%1").arg(i));
    }
    return page;
}

double SearchMs(OnboardingManager& player)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    player.SearchForHighlightTargets();
    benchmark::DoNotOptimize(player.HighlightTargets.size());
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_TargetSearchRatio(benchmark::State& state)
{
    Engine::ResetForTests(std::make_shared<ManualClock>());
    SceneManager::Get().Register(QStringLiteral("Bench"), [](Scene&) {});
    SceneManager::Get().LoadScene(QStringLiteral("Bench"));
    Scene* scene = SceneManager::Get().ActiveScene();
    QWidget* smallView = new QWidget(scene->View());
    QWidget* largeView = new QWidget(scene->View());
    Screen(smallView, 50);
    Screen(largeView, 500);
    OnboardingManager* small = OnboardingManager::Attach(smallView, {});
    OnboardingManager* large = OnboardingManager::Attach(largeView, {});
    double smallMs = 0, largeMs = 0;
    for (auto _ : state) {
        smallMs += SearchMs(*small);
        largeMs += SearchMs(*large);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_50"] = smallMs / n;
    state.counters["ms_500"] = largeMs / n;
    state.counters["ratio"] = smallMs > 0 ? largeMs / smallMs : 0;
    ReportGoal(state, "goal_ratio", 12);
    ReportGoal(state, "goal_ratio", 12);
    state.counters["found_500"] = double(large->HighlightTargets.size());
    Engine::ResetForTests(std::make_shared<ManualClock>());
}
BENCHMARK(BM_TargetSearchRatio)->Unit(benchmark::kMillisecond)->UseRealTime();
}
