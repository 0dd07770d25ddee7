/*
 * Expands the JSON definitions for the session mode, next session, open training and speed
 * sequence records.
 */
#include "records/ExerciseRecords.h"

APP_JSON_DEFINE(VXe, CurrentExerciseData, AllCurrentExerciseData, CurrentProgramInfo, CurrentSessionGroup,
                CurrentSessionInfo, NextSessionInfo, OpenTrainingData, OpenTrainingInfo, DynamicSequence,
                DynamicSequenceInfo)
