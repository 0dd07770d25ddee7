#pragma once
// The fields a session mode hands the exercise about to run. The titles, descriptions,
// colours, selection time, icon, questionnaire id and video address are not among them: they
// keep whatever "Exercise.json" (or the last writer) put there.
#include "records/ExerciseRecords.h"

void ApplyUpcomingExercise(CurrentExerciseData& into, const VXe& exercise);
