#pragma once
// Which launch mode a trainee's start opens: the display set-up while the profile holds no
// display preset, then the demo for a newcomer at the first program, else the session. And
// the warm-up, which the organisation home's demo button and the insiders' F8 both start.
#include "engine/core/Task.h"
#include "records/TrainingSceneType.h"

#include <QString>

#include <functional>

class DataManager;

namespace TrainingLaunch {
// A preset of blanks counts as none.
::TrainingSceneType ModeForStart(const QString& anaglyphPreset, bool hasPastSession, int programPosition);
// After the display set-up: the demo only for a trainee without sessions at program position 1.
::TrainingSceneType ModeAfterSetUp(bool hasPastSession, int programPosition);
// The same, read from the data store (no program: position 0).
::TrainingSceneType ModeAfterSetUp(const DataManager& data);

// A warm-up: GET "Account/GetTip" into the store, then the training scene in the warm-up mode.
// It runs on the store, so it outlives the screen that asked; a failed fetch has shown its
// toast and changes neither the launch mode nor the scene. False when there is no store.
// `failed` runs when the tip could not be had.
bool StartWarmUp(DataManager* store, std::function<void()> failed = {});
Task WarmUpWithTip(DataManager* store, std::function<void()> failed = {});
}
