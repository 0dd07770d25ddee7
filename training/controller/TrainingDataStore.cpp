/*
 * Selects an exercise in two steps: its instance is stored first, then the current data is read,
 * updated from the exercise and written back whole.
 */
#include "training/controller/TrainingDataStore.h"

#include "core/data/UpcomingExercise.h"

void TrainingDataStore::SetUpcomingExercise(const VXe& exercise)
{
    SetSelectedVXeInstance(exercise.Instance);
    CurrentExerciseData d = CurrentSelectedData();
    ApplyUpcomingExercise(d, exercise);
    SetCurrentSelectedData(d);
}
