#pragma once
// Groups of launch modes that the controller and the trial phases treat alike.
#include "records/TrainingSceneType.h"

namespace LaunchModes {
// A recorded session: header, in-progress notice, probe.
inline bool IsTraining(TrainingSceneType m)
{
    return m == TrainingSceneType::Training || m == TrainingSceneType::OpenTraining;
}
// Behind the display-mode screens: no countdown, no end.
inline bool IsSetUp(TrainingSceneType m)
{
    return m == TrainingSceneType::InitialSetup || m == TrainingSceneType::AnaglyphSettings;
}
// Sessions that count down, time their movement and end.
inline bool IsTimedRun(TrainingSceneType m)
{
    return IsTraining(m) || m == TrainingSceneType::WarmUp || m == TrainingSceneType::Demo;
}
}
