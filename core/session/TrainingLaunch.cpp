/*
 * Picks the training scene's launch mode from the display preset, the past sessions and the
 * program position, and starts the warm-up. The choice itself is made from plain values; the
 * overload for the store only gathers them. The warm-up puts its tip and mode in the store before
 * it loads the scene.
 */
#include "core/session/TrainingLaunch.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "core/net/APIUtils.h"
#include "engine/core/SceneManager.h"
#include "records/DashboardRecords.h"

namespace {
bool HasPastSession(const DataManager& data) { return data.SessionsData && !data.SessionsData->Sessions.empty(); }

int ProgramPosition(const DataManager& data)
{
    // Each link of the chain may be absent, and a missing one gives 0, which never selects the
    // demo.
    const auto& next = data.NextSessionInfo;
    if (!next || !next->Data || !next->Data->CurrentProgramInfo) return 0;
    return next->Data->CurrentProgramInfo->iCurrentVXP;
}
}

namespace TrainingLaunch {
TrainingSceneType ModeAfterSetUp(bool hasPastSession, int programPosition)
{
    // No past session at position 1 gives Demo; no past session at position 0 or 2 gives Training,
    // as does a past session at position 1.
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

bool StartWarmUp(DataManager* store, std::function<void()> failed)
{
    if (!store) return false;
    store->RunTask(WarmUpWithTip(store, std::move(failed)));
    return true;
}

Task WarmUpWithTip(DataManager* store, std::function<void()> failed)
{
    // A task of the store: it ends with the store, so the store is there after the wait.
    const ApiResult<ExerciseTipInfo> tip =
        co_await APIUtils::Get<ExerciseTipInfo>(QStringLiteral("Account/GetTip"), CallOptions().Store(store));
    if (!tip) {
        // A dropped call ends quietly: failed runs only for a fetch that really failed.
        if (failed && !tip.IsDropped()) failed();
        co_return;
    }
    store->ExerciseTip = tip.Value().Data;
    store->TrainingSceneType = TrainingSceneType::WarmUp;
    SceneManager::Get().LoadScene(SceneNames::Training);
}
}
