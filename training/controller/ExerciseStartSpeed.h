#pragma once
#include "records/ExerciseRecords.h"

// The speed of the first trial: the override when above 0, else the initial speed.
inline float ExerciseStartSpeed(const CurrentExerciseData& e)
{
    return e.fSpeedOverride > 0 ? e.fSpeedOverride : e.fInitial_Speed;
}
