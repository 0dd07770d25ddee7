#pragma once
// Session modes and the exercise parameters of the next run; the trainee's next session
// and the lists of modes for open training and of dynamic speed sequences.
#include "records/Envelopes.h"

#include <optional>
#include <vector>

// One session mode (exercise definition) as the service sends it.
struct VXe {
    QString Instance;
    QString VXeTemplate;  // "Core", "Sustain", ... compared ignoring case and blanks
    QString sTitle;
    QString sSDesc;
    QString sLDesc;
    int iObjects = 0;
    int iTargets = 0;
    int iTrials = 0;
    QString sObjectColor;
    QString sTargetIdColor;
    bool bHighlight = false;
    bool bDynamic = false;
    bool bOpticFlow = false;
    float fOpticFlowSpeed = 0;
    int iCorePlusTrial = 0;
    float fCorePlusDuration = 0;
    float fTrialDuration = 0;
    float fIndexDuration = 0;
    float fSpeedOverride = 0;  // start speed when above 0
    float fSelectDuration = 0;
    float fAnswerDuration = 0;
    QString sDisplayScore;
    QString sIcon;
    float fInitial_Speed = 0;
    QString sEADId;
    bool bCanAdjustSpeed = false;
    QString sTrialMode;
    QString sPlayMode;
    QString BlueTargets;  // "distribute", "selective" or empty
    QString vurl;
    APP_FIELDS(Instance, VXeTemplate, sTitle, sSDesc, sLDesc, iObjects, iTargets, iTrials, sObjectColor, sTargetIdColor,
               bHighlight, bDynamic, bOpticFlow, fOpticFlowSpeed, iCorePlusTrial, fCorePlusDuration, fTrialDuration,
               fIndexDuration, fSpeedOverride, fSelectDuration, fAnswerDuration, sDisplayScore, sIcon, fInitial_Speed,
               sEADId, bCanAdjustSpeed, sTrialMode, sPlayMode, BlueTargets, vurl)
};

// The parameters of the exercise about to run: a session mode's fields without Instance,
// in their own order.
struct CurrentExerciseData {
    QString sTitle;
    QString sSDesc;
    QString sLDesc;
    QString VXeTemplate;
    int iObjects = 0;
    int iTargets = 0;
    int iTrials = 0;
    QString sObjectColor;
    QString sTargetIdColor;
    bool bHighlight = false;
    bool bDynamic = false;
    bool bOpticFlow = false;
    float fOpticFlowSpeed = 0;
    int iCorePlusTrial = 0;
    float fCorePlusDuration = 0;
    float fTrialDuration = 0;
    float fIndexDuration = 0;
    float fSelectDuration = 0;
    float fAnswerDuration = 0;
    float fSpeedOverride = 0;
    QString sDisplayScore;
    QString sIcon;
    float fInitial_Speed = 0;
    QString sEADId;
    QString BlueTargets;
    bool bCanAdjustSpeed = false;
    QString sTrialMode;
    QString sPlayMode;
    QString vurl;
    APP_FIELDS(sTitle, sSDesc, sLDesc, VXeTemplate, iObjects, iTargets, iTrials, sObjectColor, sTargetIdColor,
               bHighlight, bDynamic, bOpticFlow, fOpticFlowSpeed, iCorePlusTrial, fCorePlusDuration, fTrialDuration,
               fIndexDuration, fSelectDuration, fAnswerDuration, fSpeedOverride, sDisplayScore, sIcon, fInitial_Speed,
               sEADId, BlueTargets, bCanAdjustSpeed, sTrialMode, sPlayMode, vurl)
};

// The layout of the packaged "Exercise.json".
struct AllCurrentExerciseData : ServiceReply<std::optional<CurrentExerciseData>> {};

struct CurrentProgramInfo {
    QString sCurrentVXP;
    QString sCurrentVXPPh;
    QString sCurrentVXSG;
    int iCurrentVXP = 0;  // 1-based position in the queue
    int iCurrentVXPPh = 0;
    int iCurrentSession = 0;
    int iNTarg = 0;  // the trainee's targets in this program
    float fNThreshold = 0;
    int iNsecs = 0;
    float fCurrentBaseline = 0;  // 0 or less: none
    QString sEADId;
    bool IsAssessment = false;
    APP_FIELDS(sCurrentVXP, sCurrentVXPPh, sCurrentVXSG, iCurrentVXP, iCurrentVXPPh, iCurrentSession, iNTarg,
               fNThreshold, iNsecs, fCurrentBaseline, sEADId, IsAssessment)
};

struct CurrentSessionGroup {
    QString sVXPPh;
    QString sEADId;
    // One to three options; none is told apart from empty because the data store then
    // keeps no per-mode questionnaires at all.
    std::optional<std::vector<VXe>> aVXe;
    APP_FIELDS(sVXPPh, sEADId, aVXe)
};

struct CurrentSessionInfo {
    std::optional<::CurrentProgramInfo> CurrentProgramInfo;
    std::vector<::CurrentSessionGroup> CurrentSessionGroup;  // an assessment: one per part
    int TimeUntilNextSession = 0;                            // seconds; 0 or less: may start now
    APP_FIELDS(CurrentProgramInfo, CurrentSessionGroup, TimeUntilNextSession)
};

// Reply of "Account/GetCurrentUserProgram".
struct NextSessionInfo : ServiceReply<std::optional<CurrentSessionInfo>> {};

struct OpenTrainingData {
    std::vector<VXe> Programs;
    APP_FIELDS(Programs)
};

// Reply of "Account/GetOpenTrainingPrograms".
struct OpenTrainingInfo : ServiceReply<std::optional<OpenTrainingData>> {};

struct DynamicSequence {
    std::vector<float> Items;  // relative speed offsets, one per half second
    APP_FIELDS(Items)
};

// Reply of "Account/GetDynamicSequences".
struct DynamicSequenceInfo : ServiceReply<std::vector<DynamicSequence>> {};

APP_JSON_DECLARE(VXe, CurrentExerciseData, AllCurrentExerciseData, CurrentProgramInfo, CurrentSessionGroup,
                 CurrentSessionInfo, NextSessionInfo, OpenTrainingData, OpenTrainingInfo, DynamicSequence,
                 DynamicSequenceInfo)
