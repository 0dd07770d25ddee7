#include "programs/wizard/PhaseStructure.h"

#include "records/Json.h"

#include <algorithm>

APP_JSON_DEFINE(ProgramManager::SavedSessionGroup, ProgramManager::SavedPhase, ProgramManager::SavedPhaseStructure)

namespace ProgramManager {

QString WritePhaseStructure(Data& data)
{
    data.Phases.clear();
    for (auto& [key, phase] : data.PhaseDict) {
        phase.SessionGroups.clear();
        for (const auto& [groupKey, group] : phase.SessionGroupDict) phase.SessionGroups.push_back(group);
        data.Phases.push_back(phase);
    }
    SavedPhaseStructure out;
    out.Phases.reserve(data.Phases.size());
    for (const VXPPh& phase : data.Phases) {
        SavedPhase saved{phase.Instance, phase.Title, phase.Description, {}};
        saved.SessionGroups.reserve(phase.SessionGroups.size());
        for (const VXPPhSG& group : phase.SessionGroups) {
            SavedSessionGroup g{group.sEADId, {}};
            g.Options.reserve(group.Options.size());
            for (const VXePtr& mode : group.Options) g.Options.push_back(mode ? *mode : GetOrgProgramsResponseVXe{});
            saved.SessionGroups.push_back(std::move(g));
        }
        out.Phases.push_back(std::move(saved));
    }
    return QString::fromStdString(ToJsonText(out));
}

namespace {
void AddOnce(std::vector<QString>& ids, const QString& id)
{
    if (!id.trimmed().isEmpty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}
}  // namespace

UsedIds CollectUsedIds(const std::vector<std::shared_ptr<GetOrgProgramsResponseVXPPh>>& phases)
{
    UsedIds used;
    for (const auto& phase : phases) {
        if (!phase) continue;
        for (const GetOrgProgramsResponseVXPPhGroups& group : phase->SessionGroups) {
            for (const QString* option : {&group.Option1, &group.Option2, &group.Option3})
                AddOnce(used.sessionModes, *option);
            AddOnce(used.questionnaires, group.sEADId);
        }
    }
    return used;
}

}  // namespace ProgramManager
