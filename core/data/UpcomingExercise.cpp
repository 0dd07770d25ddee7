/*
 * Copies the settings of one exercise, field by field, over the current exercise record. The list
 * is kept by hand, so a setting added to both records reaches the running exercise only once it
 * has its own line here.
 */
#include "core/data/UpcomingExercise.h"

void ApplyUpcomingExercise(CurrentExerciseData& d, const VXe& e)
{
    d.VXeTemplate = e.VXeTemplate;
    d.sPlayMode = e.sPlayMode;
    d.sTrialMode = e.sTrialMode;
    d.iTrials = e.iTrials;
    d.bHighlight = e.bHighlight;
    d.bCanAdjustSpeed = e.bCanAdjustSpeed;
    d.sDisplayScore = e.sDisplayScore;
    d.iCorePlusTrial = e.iCorePlusTrial;
    d.fCorePlusDuration = e.fCorePlusDuration;
    d.iObjects = e.iObjects;
    d.BlueTargets = e.BlueTargets;
    d.bDynamic = e.bDynamic;
    d.bOpticFlow = e.bOpticFlow;
    d.fOpticFlowSpeed = e.fOpticFlowSpeed;
    d.fIndexDuration = e.fIndexDuration;
    d.fAnswerDuration = e.fAnswerDuration;
    d.fSpeedOverride = e.fSpeedOverride;
    d.iTargets = e.iTargets;
    d.fTrialDuration = e.fTrialDuration;
    d.fInitial_Speed = e.fInitial_Speed;
}
