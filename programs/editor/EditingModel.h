#pragma once
// The structure of the program being edited: phases by phase key, each with its session
// groups by group key (sorted maps, so ascending keys are the display and save order). The
// panels and slots of an editor hold keys only and reach the records through the lookups
// below, which answer nothing for a key that is not there (no entry is ever made by a look).
#include "records/ProgramCatalogue.h"

#include <QString>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace ProgramManager {

using VXePtr = std::shared_ptr<GetOrgProgramsResponseVXe>;
using EADPtr = std::shared_ptr<GetOrgProgramsResponseEAD>;

// One session group: up to three session modes (the lookup's own records; empty where a
// slot holds none) and the questionnaire's Instance ("" for none).
struct VXPPhSG {
    QString sEADId = QStringLiteral("");
    std::array<VXePtr, 3> Options;
};

struct VXPPh {
    QString Instance = QStringLiteral("");
    QString Title = QStringLiteral("");
    QString Description = QStringLiteral("");
    std::map<int, VXPPhSG> SessionGroupDict;
    std::vector<VXPPhSG> SessionGroups;  // filled from the map just before a save
};

struct Data {
    std::map<int, VXPPh> PhaseDict;
    std::vector<VXPPh> Phases;  // filled from the map just before a save
};

// The model an editor was built on. Once another editor replaces the shared model, the
// lookups of the older one answer nothing, so its hidden panels cannot reach phases of the
// newer program that happen to carry the same keys.
using ModelRef = std::weak_ptr<Data>;

VXPPh* FindPhase(const ModelRef& model, int phaseKey);
VXPPhSG* FindGroup(const ModelRef& model, int phaseKey, int groupKey);

// A mode counts as held only with an Instance.
inline bool Holds(const VXePtr& mode) { return mode && !mode->Instance.trimmed().isEmpty(); }

// "[4T 8S]": targets and seconds of a session mode, both texts in the catalogue record.
QString TargetSecondsText(const GetOrgProgramsResponseVXe& mode);

}  // namespace ProgramManager
