/*
 * Answers the training scene entry's questions from the data store and writes its hand-over fields
 * back. Each method first checks the guarded store pointer: without a store, reads give a fixed
 * fallback and writes do nothing. The values live in the store, not here, so they are still there
 * for the next scene. The anaglyph preset is the one value that is also sent on for saving,
 * through the write hub.
 */
#include "session/entry/DataManagerSessionEntryStore.h"

#include "core/data/DataManager.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteCall.h"
#include "core/session/TrainingLaunch.h"

#include <QtDebug>

DataManagerSessionEntryStore::DataManagerSessionEntryStore(DataManager* data) : _data(data) {}

TrainingSceneType DataManagerSessionEntryStore::LaunchMode() const
{
    return _data ? _data->TrainingSceneType : TrainingSceneType::InitialSetup;
}

void DataManagerSessionEntryStore::SetLaunchMode(TrainingSceneType mode)
{
    if (_data) _data->TrainingSceneType = mode;
}

void DataManagerSessionEntryStore::SetRenderingMode(const QString& text)
{
    if (_data) _data->ConfigData.RenderingMode = text;
}

void DataManagerSessionEntryStore::SaveAnaglyphPreset(const QString& preset)
{
    if (!_data) return;
    // The loaded profile is updated straight away so that readers see the new preset before the
    // save finishes. A profile that is not loaded does not stop the save below.
    if (_data->AllUserInfo && _data->AllUserInfo->Data) _data->AllUserInfo->Data->AnaglyphPreset = preset;
    // On the write hub: the scene's reload that follows ends the scene's tasks, not the hub's.
    if (DataEditManager* hub = DataEditManager::Instance()) WriteCall::StartOnHub(hub->EditUserAnaglyphPreset(preset));
    else qWarning("No write hub: the display preset is not saved");
}

TrainingSceneType DataManagerSessionEntryStore::ModeAfterSetUp() const
{
    return _data ? TrainingLaunch::ModeAfterSetUp(*_data) : TrainingSceneType::Training;
}

bool DataManagerSessionEntryStore::IsAssessment() const
{
    if (!_data) return false;
    const auto& next = _data->NextSessionInfo;
    // Each link of the chain may be absent, and any gap counts as not an assessment.
    return next && next->Data && next->Data->CurrentProgramInfo && next->Data->CurrentProgramInfo->IsAssessment;
}

void DataManagerSessionEntryStore::SetCurrentSessionId(const QString& id)
{
    if (_data) _data->CurrentSessionID = id;
}

bool DataManagerSessionEntryStore::SetUpFirstSessionMode()
{
    if (!_data) return false;
    const auto& next = _data->NextSessionInfo;
    // The checks come before front(), which is undefined on an empty list. On false the upcoming
    // exercise is left untouched.
    if (!next || !next->Data || next->Data->CurrentSessionGroup.empty()) return false;
    const CurrentSessionGroup& group = next->Data->CurrentSessionGroup.front();
    if (!group.aVXe || group.aVXe->empty()) return false;
    _data->SetUpcomingExercise(group.aVXe->front());
    return true;
}

void DataManagerSessionEntryStore::SetWarmUpValues(int targets, float duration, float speed)
{
    if (!_data) return;
    // Overwrites three fields and leaves the rest of the selected exercise as it was.
    _data->CurrentSelectedData.iTargets = targets;
    _data->CurrentSelectedData.fTrialDuration = duration;
    _data->CurrentSelectedData.fInitial_Speed = speed;
}
