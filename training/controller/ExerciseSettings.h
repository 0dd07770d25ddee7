#pragma once
// The parameters of the exercise about to run, as the data store's current exercise holds them.
#include <QString>

struct ExerciseSettings {
    QString sPlayMode;
    float fSpeedOverride = 0;  // the start speed when above 0
    float fInitial_Speed = 0;
    QString sTrialMode;
    int iTargets = 0;
    int iObjects = 0;
    float fTrialDuration = 0;
    bool bDynamic = false;
    bool bOpticFlow = false;
    float fOpticFlowSpeed = 0;
    int iTrials = 0;
    int iCorePlusTrial = 0;
    float fCorePlusDuration = 0;
    QString BlueTargets;  // "selective", "distribute" or the plain mode
    float fIndexDuration = 0;
    float fAnswerDuration = 0;
    QString VXeTemplate;

    float StartSpeed() const { return fSpeedOverride > 0 ? fSpeedOverride : fInitial_Speed; }
};
