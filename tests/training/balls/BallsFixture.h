#pragma once
// A started training session (idle cube) whose controller has the real balls behind it.
#include "tests/training/controller/TrainingFixture.h"

class BallsFixture : public TrainingFixture {
protected:
    // Starts the controller on the exercise with the real balls; the session waits at the
    // idle cube, so nothing moves until the test says so.
    void StartWith(int targets, int objects, const QString& targetMode = {}, bool opticFlow = false)
    {
        data->exercise.sPlayMode = "Full";
        data->exercise.fInitial_Speed = 1;
        data->exercise.sTrialMode = "FixedAdaptive";
        data->exercise.iTargets = targets;
        data->exercise.iObjects = objects;
        data->exercise.fTrialDuration = 2;
        data->exercise.iTrials = 3;
        data->exercise.BlueTargets = targetMode;
        data->exercise.bOpticFlow = opticFlow;
        MakeProtocol();
        UseArena();
        Step(Frame);
        selections = 0;
        protocol->Events().StartListening("OnTargetSelection", {this, "count"}, [this] { ++selections; });
    }
    Target& Ball(int i) { return arena->TargetAt(i); }
    int selections = 0;
};
