// The program save's phase structure text over 20 and 200 phases of 10 groups each, every
// group holding three session modes and a questionnaire. Goal: 200 phases cost at most
// 12 x 20 (the text grows with the program, nothing more). Each figure carries the machine's
// load average. Further cases of the programs page's lists go below, one function each.
#include "bench/LoadAverage.h"
#include "programs/editor/EditingModel.h"
#include "programs/wizard/PhaseStructure.h"

#include <benchmark/benchmark.h>

namespace {
using namespace ProgramManager;

std::vector<VXePtr> SessionModes(int count)
{
    std::vector<VXePtr> modes;
    for (int i = 0; i < count; ++i) {
        auto mode = std::make_shared<GetOrgProgramsResponseVXe>();
        mode->Instance = QStringLiteral("vxe-%1").arg(i);
        mode->sTitle = QStringLiteral("Mode %1 \"tracked\"").arg(i);
        mode->sLDesc = QStringLiteral("Four targets, eight seconds, adaptive speed.");
        mode->fTrialDuration = QStringLiteral("8");
        mode->iTargets = QStringLiteral("4");
        mode->iTrials = QStringLiteral("20");
        mode->VXeTemplate = QStringLiteral("core");
        mode->sTrialMode = QStringLiteral("adaptive");
        mode->bDeleted = QStringLiteral("0");
        mode->fAnswerDuration = 1.5f;
        mode->UsedInVXp = {QStringLiteral("vxp-a"), QStringLiteral("vxp-b")};
        modes.push_back(std::move(mode));
    }
    return modes;
}

// Phases at keys 1..phases, each with groups at keys 1..groups; one slot in five empty.
Data Program(int phases, int groups, const std::vector<VXePtr>& modes)
{
    Data data;
    int slot = 0;
    for (int p = 1; p <= phases; ++p) {
        VXPPh& phase = data.PhaseDict[p];
        phase.Instance = QStringLiteral("ph-%1").arg(p);
        phase.Title = QStringLiteral("Phase %1").arg(p);
        phase.Description = QStringLiteral("Weeks %1 to %2.").arg(p).arg(p + 3);
        for (int g = 1; g <= groups; ++g) {
            VXPPhSG& group = phase.SessionGroupDict[g];
            group.sEADId = QStringLiteral("ead-%1").arg(g % 4);
            for (VXePtr& option : group.Options) {
                if (++slot % 5) option = modes[std::size_t(slot) % modes.size()];
            }
        }
    }
    return data;
}

void BM_PhaseStructureText(benchmark::State& state)
{
    const std::vector<VXePtr> modes = SessionModes(12);
    Data data = Program(int(state.range(0)), 10, modes);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QString text = WritePhaseStructure(data);
        bytes = std::size_t(text.size());
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["chars"] = double(bytes);
    state.counters["load1"] = LoadAverage();
}
}  // namespace

BENCHMARK(BM_PhaseStructureText)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);
