/*
 * Resolves phase and group keys to records of the model an editor was built on, and formats a
 * mode's label.
 */
#include "programs/editor/EditingModel.h"

#include "programs/editor/PhaseManager.h"

namespace ProgramManager {

VXPPh* FindPhase(const ModelRef& model, int phaseKey)
{
    const std::shared_ptr<Data> held = model.lock();
    if (!held || held != PhaseManager::Data) return nullptr;
    const auto found = held->PhaseDict.find(phaseKey);
    // The address of a map entry survives other inserts and erases, so the pointer holds until
    // this phase itself is erased.
    return found == held->PhaseDict.end() ? nullptr : &found->second;
}

VXPPhSG* FindGroup(const ModelRef& model, int phaseKey, int groupKey)
{
    VXPPh* phase = FindPhase(model, phaseKey);
    if (!phase) return nullptr;
    const auto found = phase->SessionGroupDict.find(groupKey);
    return found == phase->SessionGroupDict.end() ? nullptr : &found->second;
}

QString TargetSecondsText(const GetOrgProgramsResponseVXe& mode)
{
    return "[" + mode.iTargets + "T " + mode.fTrialDuration + "S]";
}

}  // namespace ProgramManager
