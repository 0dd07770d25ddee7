/*
 * Turns the values of the trial in progress into entries of the session's trial list. The owner
 * sets the current values, SubmitTrial copies them into a new entry, and the list lives inside a
 * session record that several holders may share. UseSession switches to another record, so later
 * trials land there.
 */
#include "training/recording/RecordedData.h"

namespace {
// A text taken from a store that had none is still a text on the wire: "", never null.
QString Text(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }
}

void RecordedData::SubmitTrial()
{
    // The count is read here and by SetTrialData, so both must run before ResetTrialData sets it
    // to 0.
    CorrectSelectionList->push_back(iNumberOfCorrectSelections);
    TrialData trial;
    SetTrialData(trial);
    recordedTrialsList->push_back(std::move(trial));
    ResetTrialData();
}

void RecordedData::UseSession(std::shared_ptr<CapturedData> session)
{
    if (!session) return;
    Session = std::move(session);
    // This aliasing pointer shares ownership with Session but points at its Sessions member. It
    // must be rebuilt whenever Session changes, or trials would go on into the old record.
    recordedTrialsList = std::shared_ptr<std::vector<TrialData>>(Session, &Session->Sessions);
}

void RecordedData::SetTrialData(TrialData& d) const
{
    d.SessionID = Text(SessionID);
    d.sVXP = Text(sVXP);
    d.sVXPPh = Text(sVXPPh);
    d.sVXe = Text(sVXe);
    d.sRenderingMode = Text(sRenderingMode);
    d.iObjects = iObjects;
    d.sTrialMode = Text(sTrialMode);
    d.fResponseTime = fResponseTime;
    d.fAverageResponseTime = fAverageResponseTime;
    d.iTargets = iTargets;
    d.iTrials = iTrials;
    d.bDynamic = bDynamic;
    d.bSelective = bSelective;
    d.bDistribute = bDistribute;
    d.bOpticFlow = bOpticFlow;
    d.fOpticFlowSpeed = fOpticFlowSpeed;
    d.fTrialDuration = fTrialDuration;
    d.fSelectDuration = fSelectDuration;
    d.sVXTA_InstID = Text(sVXTA_InstID);
    d.fScore = fScore;
    d.fCorePlusDuration = fCorePlusDuration;
    d.iLastRun = iLastRun;
    d.iCorePlusTrials = iCorePlusTrials;
    d.iNumberOfCorrectSelections = iNumberOfCorrectSelections;
    d.iNumberOfTotalSelections = iNumberOfTotalSelections;
    d.bIsSuccess = bIsSuccess;
    d.fDifficultySpeed = fDifficultySpeed;
    d.fNormAt1 = fNormAt1;
    d.fNormAt2 = fNormAt2;
    d.fNormAt3 = fNormAt3;
    d.fNormAt4 = fNormAt4;
    d.dDateRun = Text(dDateRun);
    d.sDateRunTimezone = Text(sDateRunTimezone);
    d.IsAssessment = IsAssessment;
    d.bOpenTraining = bOpenTraining;
    d.fOverloadScore = fOverloadScore;
    d.fRunningSpeedThreshold = fRunningSpeedThreshold;
    d.UserInput = Text(UserInput);
}

void RecordedData::ResetTrialData()
{
    // Only these four values are cleared; the others carry over into the next trial until
    // overwritten.
    fDifficultySpeed = 0;
    fResponseTime = 0;
    iNumberOfCorrectSelections = 0;
    bIsSuccess = false;
}

float RecordedData::GetAverageResponseTime() const
{
    // Avoids dividing by zero; times of 0.4 and 0.6 give 0.5.
    if (recordedTrialsList->empty()) return 0;
    float sum = 0;
    for (const TrialData& t : *recordedTrialsList) sum += t.fResponseTime;
    return sum / static_cast<float>(recordedTrialsList->size());
}
