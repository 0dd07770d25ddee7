#include "core/session/TrainingLaunch.h"

#include "core/data/DataManager.h"

namespace {
bool HasPastSession(const DataManager& data) { return data.SessionsData && !data.SessionsData->Sessions.empty(); }

int ProgramPosition(const DataManager& data)
{
    const auto& next = data.NextSessionInfo;
    if (!next || !next->Data || !next->Data->CurrentProgramInfo) return 0;
    return next->Data->CurrentProgramInfo->iCurrentVXP;
}
}

namespace TrainingLaunch {
TrainingSceneType ModeAfterSetUp(bool hasPastSession, int programPosition)
{
    return !hasPastSession && programPosition == 1 ? TrainingSceneType::Demo : TrainingSceneType::Training;
}

TrainingSceneType ModeForStart(const QString& anaglyphPreset, bool hasPastSession, int programPosition)
{
    if (anaglyphPreset.trimmed().isEmpty()) return TrainingSceneType::InitialSetup;
    return ModeAfterSetUp(hasPastSession, programPosition);
}

TrainingSceneType ModeAfterSetUp(const DataManager& data)
{
    return ModeAfterSetUp(HasPastSession(data), ProgramPosition(data));
}
}
