#pragma once
// Which launch mode a trainee's start opens: the display set-up while the profile holds no
// display preset, then the demo for a newcomer at the first program, else the session.
#include "records/TrainingSceneType.h"

#include <QString>

class DataManager;

namespace TrainingLaunch {
// A preset of blanks counts as none.
::TrainingSceneType ModeForStart(const QString& anaglyphPreset, bool hasPastSession, int programPosition);
// After the display set-up: the demo only for a trainee without sessions at program position 1.
::TrainingSceneType ModeAfterSetUp(bool hasPastSession, int programPosition);
// The same, read from the data store (no program: position 0).
::TrainingSceneType ModeAfterSetUp(const DataManager& data);
}
