#pragma once
// The in-memory record of a running session: header and current-trial values, the trials
// recorded so far, and the wizards' answers. Plain values; the session record (the trial
// list) and the correct choices are shared with the recording component, the data store and
// the overload score.
#include "records/CapturedData.h"
#include "records/EADAnswer.h"
#include "records/EADResults.h"
#include "records/TrialData.h"
#include "records/VXTAAnswer.h"

#include <memory>
#include <optional>
#include <vector>

class RecordedData {
public:
    // Header and current-trial values, as in TrialData.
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
    int fSelectDuration = 0;
    QString sVXTA_InstID = QStringLiteral("");
    double fScore = 0;
    double fCorePlusDuration = 0;
    int iLastRun = 0;
    int iCorePlusTrials = 0;
    int iNumberOfCorrectSelections = 0;
    int iNumberOfTotalSelections = 0;
    bool bIsSuccess = false;
    double fDifficultySpeed = 0;
    float fNormAt1 = 0;
    float fNormAt2 = 0;
    float fNormAt3 = 0;
    float fNormAt4 = 0;
    QString dDateRun = QStringLiteral("");
    QString sDateRunTimezone = QStringLiteral("");
    bool IsAssessment = false;
    bool bOpenTraining = false;
    float fOverloadScore = 0;
    float fRunningSpeedThreshold = 0;
    QString UserInput = QStringLiteral("");

    // Session values that go to CapturedData.
    QString VXeTemplate = QStringLiteral("");
    float fInitialSpeed = 0;
    float fTotalTime = 0;
    float fIndexTime = 0;
    float fFeedbackTime = 0;
    QString Pauses = QStringLiteral("");

    // The session record: the trials recorded so far and the session values, as the submission
    // sends them. One per run: the recording component owns it from the first trial to the
    // submission, the controller writes each trial into it once, the data store holds a handle.
    std::shared_ptr<CapturedData> Session = std::make_shared<CapturedData>();
    // The record's trial list; it keeps the record alive.
    std::shared_ptr<std::vector<TrialData>> recordedTrialsList{Session, &Session->Sessions};
    std::shared_ptr<std::vector<int>> CorrectSelectionList = std::make_shared<std::vector<int>>();

    std::optional<EADResults> ProgramEADResults;
    std::optional<EADResults> PhaseEADResults;
    std::optional<EADResults> ExerciseEADResults;
    std::vector<EADAnswer> ProgramEADPreAnswers, ProgramEADPostAnswers;
    std::vector<EADAnswer> PhaseEADPreAnswers, PhaseEADPostAnswers;
    std::vector<EADAnswer> ExerciseEADPreAnswers, ExerciseEADPostAnswers;
    std::vector<VXTAAnswer> VXTAAnswers;
    QString sComment = QStringLiteral("");

    // Records the current trial: its correct choices, a TrialData appended to the list,
    // then the per-trial values cleared.
    void SubmitTrial();
    // Records into `session` from now on (none: keeps the record it has).
    void UseSession(std::shared_ptr<CapturedData> session);
    // Copies the shared values; fInitialSpeed, sComment, sDualTask, fIndexTime and
    // fFeedbackTime of the record are left alone.
    void SetTrialData(TrialData& data) const;
    void ResetTrialData();
    // Mean response time of the recorded trials; 0 when there are none.
    float GetAverageResponseTime() const;
};
