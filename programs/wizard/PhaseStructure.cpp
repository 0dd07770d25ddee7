#include "programs/wizard/PhaseStructure.h"

#include "records/Json.h"

#include <algorithm>
#include <string>
#include <unordered_map>

APP_JSON_DEFINE(ProgramManager::SavedSessionGroup, ProgramManager::SavedPhase, ProgramManager::SavedPhaseStructure)

namespace ProgramManager {

namespace {
// `lead` is what comes before the member's value: its key, after a comma or a brace.
void AppendMember(QString& out, const char* lead, const QString& value)
{
    out += QLatin1StringView(lead);
    out += QString::fromStdString(ToJsonText(value));
}

// Closes an array whose items were each followed by a comma.
void CloseArray(QString& out, const char* close)
{
    if (out.endsWith(u',')) out.chop(1);
    out += QLatin1StringView(close);
}
}  // namespace

QString WritePhaseStructure(Data& data)
{
    data.Phases.clear();
    for (auto& [key, phase] : data.PhaseDict) {
        phase.SessionGroups.clear();
        for (const auto& [groupKey, group] : phase.SessionGroupDict) phase.SessionGroups.push_back(group);
        data.Phases.push_back(phase);
    }
    // Written as text pieces in SavedPhaseStructure's layout (which reads it back): the slots
    // of a program share a few session modes, so each record is written once per save and the
    // cost follows the program's size instead of building a document of every slot first.
    const QString emptyMode = QString::fromStdString(ToJsonText(GetOrgProgramsResponseVXe{}));
    std::unordered_map<const GetOrgProgramsResponseVXe*, QString> modes;
    QString out = QStringLiteral(R"({"Phases":[)");
    for (const VXPPh& phase : data.Phases) {
        AppendMember(out, R"({"Instance":)", phase.Instance);
        AppendMember(out, R"(,"Title":)", phase.Title);
        AppendMember(out, R"(,"Description":)", phase.Description);
        out += QLatin1StringView(R"(,"SessionGroups":[)");
        for (const VXPPhSG& group : phase.SessionGroups) {
            AppendMember(out, R"({"sEADId":)", group.sEADId);
            out += QLatin1StringView(R"(,"Options":[)");
            for (const VXePtr& mode : group.Options) {
                if (!mode) {
                    out += emptyMode;
                } else {
                    auto [at, made] = modes.try_emplace(mode.get());
                    if (made) at->second = QString::fromStdString(ToJsonText(*mode));
                    out += at->second;
                }
                out += u',';
            }
            CloseArray(out, "]},");
        }
        CloseArray(out, "]},");
    }
    CloseArray(out, "]}");
    return out;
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
