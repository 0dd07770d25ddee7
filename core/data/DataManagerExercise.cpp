// The exercise parameters of the next run: a session mode's fields, with targets, trial
// seconds and starting speed resolved from the trainee's program position and baseline.
#include "core/data/DataManager.h"

#include "core/data/UpcomingExercise.h"

#include <QDebug>

#include <cmath>

void DataManager::SetUpcomingExercise(const VXe& exercise)
{
    SelectedVXeInstance = exercise.Instance;
    // The mode's own fields go in first; without a next-session record they are what runs.
    ApplyUpcomingExercise(CurrentSelectedData, exercise);
    if (!NextSessionInfo) return;
    // The three fields are passed by reference and overwritten in place.
    GetVXeTargetDurationSpeed(exercise, CurrentSelectedData.iTargets, CurrentSelectedData.fTrialDuration,
                              CurrentSelectedData.fInitial_Speed);
}

void DataManager::GetVXeTargetDurationSpeed(const VXe& exercise, int& targets, float& duration, float& speed) const
{
    // Assigned before any check, so each early return below leaves the exercise's own three
    // values.
    targets = exercise.iTargets;
    duration = exercise.fTrialDuration;
    speed = exercise.fInitial_Speed;
    // A reply without its program leaves nothing to resolve from: the mode's own values run.
    if (!NextSessionInfo || !NextSessionInfo->Data || !NextSessionInfo->Data->CurrentProgramInfo) {
        qWarning().noquote() << "No current program for session mode" << exercise.Instance
                             << "; its own targets, duration and speed stand";
        return;
    }
    const CurrentProgramInfo& p = *NextSessionInfo->Data->CurrentProgramInfo;
    // An assessment keeps the exercise's values, except in open training, where the program still
    // decides.
    if (p.IsAssessment && TrainingSceneType != ::TrainingSceneType::OpenTraining) return;
    // Has to be tested before the "Fixed" check, which this text would also match: here the speed
    // stays as well, while other "Fixed" modes keep targets and duration but still get a
    // calculated speed.
    if (exercise.sTrialMode == QLatin1String("FixedOverride")) return;
    if (!exercise.sTrialMode.contains(QLatin1String("Fixed"), Qt::CaseSensitive)) {
        targets = p.iNTarg;
        duration = static_cast<float>(p.iNsecs);
        if (targets <= 0) {
            targets = exercise.iTargets;
            qWarning("currentProgram.iNTarg not defined or set to less than 1, falling back to exercise.iTargets");
        }
        if (duration <= 0) {
            duration = exercise.fTrialDuration;
            qWarning("currentProgram.iNsecs not defined or set to less than 1, falling back to "
                     "exercise.fTrialDuration");
        }
    }
    // Uses the targets resolved above. With baseline 2.0, 3 targets and mode "Overload" the result
    // is 2.0 * 1.5 * 1.1 = 3.3.
    speed = CalculateSpeedFromBaseline(p.fCurrentBaseline, targets, exercise.sTrialMode, p.fNThreshold,
                                       exercise.fInitial_Speed, p.iNTarg);
}

float DataManager::CalculateSpeedFromBaseline(float baseline, int numTargets, const QString& trialMode,
                                              float userSpeed, float defaultSpeed, int userNumTargets)
{
    float base = 0;
    if (baseline > 0) {
        // Each target below four multiplies the baseline by another 1.5, so 2 targets give 1.5 *
        // 1.5 = 2.25. Any other count, zero included, uses the baseline unchanged.
        switch (numTargets) {
        case 3: base = baseline * 1.5f; break;
        case 2: base = baseline * 2.25f; break;
        case 1: base = baseline * 3.375f; break;
        default: base = baseline; break;
        }
    } else {
        // Without a positive baseline the target count does not scale the base: the user's speed
        // counts if positive, else the default.
        base = userSpeed > 0 ? userSpeed : defaultSpeed;
    }
    const QString mode = trialMode.trimmed().toLower();
    if (mode == QLatin1String("overload") || mode == QLatin1String("fixedoverload")) return base * 1.1f;
    // Any other mode, an empty one included, runs at 70 percent: base 3.0 gives 2.1.
    if (mode != QLatin1String("stamina")) return base * 0.7f;
    const int d = numTargets - userNumTargets;
    // Each target beyond the user's count slows a stamina run by a factor of 0.66: base 2.0 with 5
    // targets against 3 gives 2.0 * 1.1 * 0.4356, about 0.96.
    if (d >= 1) return base * 1.1f * std::pow(0.66f, static_cast<float>(d));
    if (d == 0) return base * 1.1f;
    return base * 1.1f * std::pow(1.5f, static_cast<float>(d));
}
