/*
 * Collects what a training run produces and passes it on to the recording services. Trials reach
 * it through a session record shared with the controller, while questionnaire and probe answers
 * are stored beside that record. Before submission, local storage or CSV export, FormatResults
 * turns the answers into texts and completes the record. The services are looked up on first use,
 * and callers handle their absence.
 */
#include "training/recording/RecordedDataManager.h"

#include "core/Extensions.h"
#include "training/recording/DataManagerRecordingServices.h"
#include "training/recording/RecordedDataFormat.h"

#include <QtDebug>

void RecordedDataManager::Start() { Services(); }

RecordingServices* RecordedDataManager::Services()
{
    // Services set beforehand are kept. A null result is not remembered, so the next call asks
    // again.
    if (!_dataManager) _dataManager = DataManagerRecordingServices::ForRunningStore(this);
    return _dataManager.get();
}

void RecordedDataManager::SubmitVXoSessionInProgress(const RecordedData& data)
{
    RecordingServices* services = Services();
    if (!services) return;
    // Only the values known at the start are filled in; the other fields keep their TrialData
    // defaults.
    TrialData notice;
    notice.SessionID = data.SessionID;
    notice.dDateRun = data.dDateRun;
    notice.sDateRunTimezone = data.sDateRunTimezone;
    notice.IsAssessment = data.IsAssessment;
    notice.sVXP = data.sVXP;
    notice.sVXPPh = data.sVXPPh;
    notice.sVXe = data.sVXe;
    notice.sTrialMode = data.sTrialMode;
    notice.sRenderingMode = data.sRenderingMode;
    notice.iTrials = data.iTrials;
    notice.iObjects = data.iObjects;
    notice.iTargets = data.iTargets;
    notice.fTrialDuration = data.fTrialDuration;
    notice.bOpenTraining = data.bOpenTraining;
    // The start speed comes from the services, not from the fInitialSpeed of the given data.
    notice.fInitialSpeed = services->ExerciseStartSpeed();
    for (QString* text : {&notice.SessionID, &notice.dDateRun, &notice.sDateRunTimezone, &notice.sVXP, &notice.sVXPPh,
                          &notice.sVXe, &notice.sTrialMode, &notice.sRenderingMode})
        if (text->isNull()) *text = QStringLiteral("");
    services->PostSessionInProgress(notice);
}

std::shared_ptr<CapturedData> RecordedDataManager::NewSessionRecord()
{
    auto record = std::make_shared<CapturedData>();
    // Recorder and caller now hold the same record, so trials the caller adds are visible here
    // without copying. The previous record lives on only while someone else holds it.
    _recordedData->UseSession(record);
    return record;
}

void RecordedDataManager::SaveTrialData(const RecordedData& data)
{
    RecordedData& r = *_recordedData;
    r.VXeTemplate = data.VXeTemplate;
    // A null session is ignored by UseSession, so the present record then stays in use.
    r.UseSession(data.Session);  // the same record, not a copy
    r.fInitialSpeed = data.fInitialSpeed;
    r.fTotalTime = data.fTotalTime;
    r.fFeedbackTime = data.fFeedbackTime;
    r.fIndexTime = data.fIndexTime;
    r.Pauses = data.Pauses;
}

void RecordedDataManager::SaveEADInfo(EADType level, const QString& instance, const QString& title,
                                      const QDateTime& date, const QString& trialId, int dataType,
                                      const QString& chosenVXe)
{
    // The level picks the slot first; a value outside the enum leaves the pointer null and stores
    // nothing.
    std::optional<EADResults>* slot = nullptr;
    switch (level) {
    case EADType::Program: slot = &_recordedData->ProgramEADResults; break;
    case EADType::Phase: slot = &_recordedData->PhaseEADResults; break;
    case EADType::Exercise: slot = &_recordedData->ExerciseEADResults; break;
    }
    if (!slot) {
        qCritical("Invalid EADType");
        return;
    }
    // Built from scratch and moved in whole, so earlier results of this level are replaced,
    // including their Answers text, until FormatResults fills it again.
    EADResults result;
    result.Instance = instance;
    result.Title = title;
    result.Date = Extensions::ToStringAPI(date);
    result.TrialId = trialId;
    result.DataType = dataType;
    result.VXE = chosenVXe;
    // Without services the session id, program, phase and group keep their defaults, but the
    // result is still stored.
    if (RecordingServices* services = Services()) {
        result.SessionId = services->CurrentSessionID();
        result.VXP = services->CurrentVXP();
        result.VXPPH = services->CurrentVXPPh();
        result.VXSG = services->CurrentVXSG();
    }
    *slot = std::move(result);
}

// The pointer leads into _recordedData, so writing through it changes the stored list. It is null
// for a value outside the enum, which the callers check.
std::vector<EADAnswer>* RecordedDataManager::AnswersOf(EADType level, bool pre)
{
    RecordedData& r = *_recordedData;
    switch (level) {
    case EADType::Program: return pre ? &r.ProgramEADPreAnswers : &r.ProgramEADPostAnswers;
    case EADType::Phase: return pre ? &r.PhaseEADPreAnswers : &r.PhaseEADPostAnswers;
    case EADType::Exercise: return pre ? &r.ExerciseEADPreAnswers : &r.ExerciseEADPostAnswers;
    }
    qCritical("Invalid EADType");
    return nullptr;
}

void RecordedDataManager::SavePreEADAnswers(EADType level, const std::vector<EADAnswer>& answers)
{
    // Replaces the list rather than adding to it, so a second save does not duplicate answers.
    if (auto* slot = AnswersOf(level, true)) *slot = answers;
}

void RecordedDataManager::SavePostEADAnswers(EADType level, const std::vector<EADAnswer>& answers)
{
    if (auto* slot = AnswersOf(level, false)) *slot = answers;
}

void RecordedDataManager::SaveSessionComment(const QString& comment)
{
    // The comment goes only to trials marked as last run. They must already be in the list; with
    // none there, the comment is not kept.
    for (TrialData& t : *_recordedData->recordedTrialsList)
        if (t.iLastRun == 1) t.sComment = comment.isNull() ? QStringLiteral("") : comment;
}

void RecordedDataManager::SaveOpenTraining(bool isOpenTraining, const QString& dualTask)
{
    for (TrialData& t : *_recordedData->recordedTrialsList) {
        if (t.iLastRun != 1) continue;
        // Overwrites the flag the trial got when it was recorded; other trials keep theirs.
        t.bOpenTraining = isOpenTraining;
        t.sDualTask = dualTask.isNull() ? QStringLiteral("") : dualTask;
    }
}

void RecordedDataManager::SaveVXTAAnswers(const std::vector<VXTAAnswer>& answers)
{
    _recordedData->VXTAAnswers = answers;
}

int RecordedDataManager::GetCorrectVXTAAnswers() const
{
    int correct = 0;
    for (const VXTAAnswer& a : _recordedData->VXTAAnswers) correct += a.Correct ? 1 : 0;
    return correct;
}

int RecordedDataManager::GetTotalVXTAAnswers() const { return static_cast<int>(_recordedData->VXTAAnswers.size()); }

QString RecordedDataManager::CreateJSONObject(const QString& key, const QString& value)
{
    return RecordedDataFormat::CreateJSONObject(key, value);
}

QString RecordedDataManager::FormatEADAnswers(const std::vector<EADAnswer>& pre, const std::vector<EADAnswer>& post)
{
    return RecordedDataFormat::FormatEADAnswers(pre, post);
}

QString RecordedDataManager::FormatVXTAAnswers(const std::vector<VXTAAnswer>& answers)
{
    return RecordedDataFormat::FormatVXTAAnswers(answers);
}

void RecordedDataManager::FormatResults()
{
    // Works from the stored answers and results, so the wizards' data must be saved before this
    // call.
    RecordedDataFormat::FormatAnswerTexts(*_recordedData);
    FormatCapturedData();
}

void RecordedDataManager::FormatCapturedData()
{
    RecordedDataFormat::CompleteSessionRecord(*_recordedData);
    // Passes the shared pointer, so the data store sees later changes to the record as well.
    if (RecordingServices* services = Services()) services->HoldSessionRecord(_recordedData->Session);
}

void RecordedDataManager::SubmitRecordedData(std::function<void(bool)> done)
{
    FormatResults();
    RecordingServices* services = Services();
    if (!services) {
        // Without services nothing is sent, and the caller is told at once through false.
        if (done) done(false);
        return;
    }
    const RecordedData& r = *_recordedData;
    services->SaveCapturedData(*r.Session, r.ProgramEADResults, r.PhaseEADResults, r.ExerciseEADResults,
                               std::move(done));
}

void RecordedDataManager::CacheSession(std::function<void()> done, std::function<void()> onFailed)
{
    FormatResults();
    // Stays false when there are no services, so that case counts as a failed save.
    bool kept = false;
    if (RecordingServices* services = Services()) {
        const RecordedData& r = *_recordedData;
        LocalSessionData session;
        session.UserId = services->UserId();
        session.OrgId = services->OrgId();
        // Copies the record, trials included, so the local session is independent of later changes
        // to the shared one.
        session.CapturedData = *r.Session;
        session.ProgramEAD = r.ProgramEADResults;
        session.PhaseEAD = r.PhaseEADResults;
        session.ExerciseEAD = r.ExerciseEADResults;
        kept = services->SaveLocally(session);
    }
    // Only one callback runs. After a failed save without onFailed, done still runs, so a caller
    // that must know of the failure has to pass onFailed.
    if (!kept && onFailed) onFailed();
    else if (done) done();
}

QString RecordedDataManager::GetSessionDataCSV()
{
    // Also completes the record and hands it to the data store, so asking for the CSV has effects
    // beyond the returned text.
    FormatResults();
    return RecordedDataFormat::GetSessionDataCSV(_recordedData->Session->Sessions);
}
