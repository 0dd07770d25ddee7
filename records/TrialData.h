/*
 * Holds a flat record whose members and field list describe the same data twice: the members give
 * types and starting values, the list gives the names and order for the JSON mapping. The two have
 * to be changed together.
 */
#pragma once
// One trial of a session, or the session's final record (iLastRun 1). The field order is
// the wire order the service expects; texts never set go out as "".
#include "records/JsonMapping.h"

struct TrialData {
    // QStringLiteral("") makes an empty string that is not null, whereas a plain QString starts
    // null. The text members here all start this way, so a record that is only partly filled still
    // carries empty texts.
    QString SessionID = QStringLiteral("");
    QString sVXP = QStringLiteral("");
    QString sVXPPh = QStringLiteral("");
    QString sVXe = QStringLiteral("");
    QString sRenderingMode = QStringLiteral("");
    int iObjects = 0;
    QString sTrialMode = QStringLiteral("");
    float fResponseTime = 0;
    float fAverageResponseTime = 0;
    int iTargets = 0;
    int iTrials = 0;
    bool bDynamic = false;
    bool bSelective = false;
    bool bDistribute = false;
    bool bOpticFlow = false;
    float fOpticFlowSpeed = 0;
    float fTrialDuration = 0;
    // A whole number despite its prefix: assigning 1.5 would store 1.
    int fSelectDuration = 0;
    QString sVXTA_InstID = QStringLiteral("");
    double fScore = 0;
    double fCorePlusDuration = 0;
    int iLastRun = 0;
    int iCorePlusTrials = 0;
    int iNumberOfCorrectSelections = 0;
    int iNumberOfTotalSelections = 0;
    bool bIsSuccess = false;
    double fInitialSpeed = 0;
    double fDifficultySpeed = 0;
    float fNormAt1 = 0;
    float fNormAt2 = 0;
    float fNormAt3 = 0;
    float fNormAt4 = 0;
    QString dDateRun = QStringLiteral("");
    QString sDateRunTimezone = QStringLiteral("");
    QString sComment = QStringLiteral("");
    bool bOpenTraining = false;
    QString sDualTask = QStringLiteral("");
    float fIndexTime = 0;
    float fFeedbackTime = 0;
    bool IsAssessment = false;
    float fOverloadScore = 0;
    float fRunningSpeedThreshold = 0;
    QString UserInput = QStringLiteral("");  // {"Items":[UserInputData...]} as text

    // A new member also needs its entry here, at the position the service expects; moving an entry
    // changes the wire order even when the declarations stay put.
    APP_FIELDS(SessionID, sVXP, sVXPPh, sVXe, sRenderingMode, iObjects, sTrialMode, fResponseTime, fAverageResponseTime,
               iTargets, iTrials, bDynamic, bSelective, bDistribute, bOpticFlow, fOpticFlowSpeed, fTrialDuration,
               fSelectDuration, sVXTA_InstID, fScore, fCorePlusDuration, iLastRun, iCorePlusTrials,
               iNumberOfCorrectSelections, iNumberOfTotalSelections, bIsSuccess, fInitialSpeed, fDifficultySpeed,
               fNormAt1, fNormAt2, fNormAt3, fNormAt4, dDateRun, sDateRunTimezone, sComment, bOpenTraining, sDualTask,
               fIndexTime, fFeedbackTime, IsAssessment, fOverloadScore, fRunningSpeedThreshold, UserInput)
};

APP_JSON_DECLARE(TrialData)
