// The controller's reactions to the trial events: presentation set-up, release and freeze
// of the balls, the probe's place in the trial, evaluation and the end of each trial.
#include "training/controller/ExecuteProtocol.h"

#include "core/Extensions.h"
#include "engine/core/Time.h"
#include "engine/core/WhileAlive.h"
#include "records/ItemsList.h"
#include "records/UserInputData.h"
#include "training/VXOEventManager.h"
#include "training/algorithms/Overload.h"
#include "training/audio/AudioProfiles.h"
#include "engine/media/PersistentAudioHelper.h"
#include "training/controller/LaunchModes.h"
#include "training/controller/TrialEventNames.h"
#include "training/states/TrialAnswerState.h"
#include "training/states/TrialCorrectionState.h"
#include "training/states/TrialIdentificationState.h"
#include "training/states/TrialMovementState.h"
#include "training/states/TrialPostEventsState.h"
#include "training/states/TrialPreEventsState.h"
#include "training/states/TrialPresentationState.h"

#include <QRandomGenerator>
#include <algorithm>
#include <numeric>

using LaunchModes::IsTimedRun;

// Decides whether another trial follows: at 9 of 10 trials, or with a life left in stamina, it
// does. Without one it returns and leaves the current state alone. Timed runs go through the
// probe's popup first and reach the presentation state in ShowAnswers; other modes enter it at
// once.
void ExecuteProtocol::OnPresentationEnterListner()
{
    const TrainingSceneType mode = LaunchMode();
    if (mode == TrainingSceneType::WarmUp) ShowCursor(false);
    const bool another = IsStaminaMode ? StaminaCurrentLives > 0 : _currentTrialNum < _numberOfTrials;
    if (!another) return;
    // No phase is driven while the popup is open; ShowAnswers sets the presentation state when the
    // popup calls back.
    _currentState = nullptr;
    if (!IsTimedRun(mode)) {
        _currentState = _presentation.get();
        return;
    }
    _ports.probe->ShowNextUpPopup(WhileAlive(this, [this] { ShowAnswers(); }));
}

// Sets up the targets, texts and speed of the coming trial. The presentation state is set last, so
// the phase starts with its colours, sequence and speed in place.
void ExecuteProtocol::ShowAnswers()
{
    BallSet& balls = *_ports.balls;
    balls.HighlightCorrectTargets(false, false);
    balls.ToggleTargetHalo(true);
    balls.PulseTargets();
    if (_blueTargets == QLatin1String("selective")) {
        balls.ResetTargetsColor();
        balls.ShowTargetColors();
    }
    _ports.hud->SetSpeedText("CURRENT SPEED: " + Extensions::ToDecimalFormat(_speed, 1, 0, true));
    _ports.hud->SetDurationText(
        IsShowDuration ? "CURRENT DURATION: " + Extensions::ToDecimalFormat(_duration, 1, 0, true) : QString());
    // An overload session announces its speed before the first trial alone. A warm-up clears the
    // flag after one announcement, so later trials stay silent until something sets it again.
    if (_isPlaySpeedAudio && (!IsOverload || _currentTrialNum <= 0)) {
        if (const auto& profile = AudioProfiles::Current().TrainingAudio())
            PersistentAudioHelper::PlayAudio(profile->GetSpeedAudio(_speed), 1);
        if (LaunchMode() == TrainingSceneType::WarmUp) _isPlaySpeedAudio = false;
    }
    // SetEvaluation replaces _speed with the next trial's speed, so the speed of this trial is
    // kept here for the overload score in OnCorrectionStateExitListner.
    _prevTrialSpeed = _speed;
    if (_isDynamic) {
        const auto sequences = _ports.dataStore->DynamicSequences();
        // bounded(n) yields 0 to n - 1, and the check for an empty list keeps it from being called
        // with 0. With no sequences in the store the previous one stays in use, read again from
        // its start.
        if (!sequences.empty())
            _currentDynamicSequence =
                sequences[QRandomGenerator::global()->bounded(static_cast<int>(sequences.size()))];
    }
    _currentDynamicSequenceIndex = 0;
    // An open confirm dialog still needs the cursor for its answer.
    if (!_ports.flow->IsConfirmShowing()) ShowCursor(false);
    _currentState = _presentation.get();
}

// The balls are released before they are pushed at the trial's speed. The opaque walls and the
// freeze are undone in OnMovementStateExitListner, so the two handlers have to be changed
// together.
void ExecuteProtocol::OnMovementStateEnterListner()
{
    _ports.balls->HighlightCorrectTargets(false, false);
    _ports.probe->StartTrial();
    if (IsTimedRun(LaunchMode())) PlayTrainingClip(&TrainingAudioProfile::trackingStart, 0.33f);
    _ports.balls->FreezeTargets(false);
    _ports.balls->AddInitialForce(_speed);
    _ports.hud->ShowTrialTracker(false);
    ShowProgressBar(IsCorePlusTrialNow());
    SwitchWallsMaterial(true);
}

void ExecuteProtocol::ShowProgressBar(bool status) { _ports.hud->ShowProgressBar(status); }

// Ordinary trials get the cursor and numbered balls for answering. A warm-up gets the cursor
// without numbers, and the core-plus trial gets neither, because both skip the answer phase in
// OnAnswerStateEnterListner.
void ExecuteProtocol::OnMovementStateExitListner()
{
    SwitchWallsMaterial(false);
    _ports.balls->FreezeTargets(true);
    const bool warmUp = LaunchMode() == TrainingSceneType::WarmUp;
    if (!IsCorePlusTrialNow() && !warmUp) {
        ShowCursor(true);
        _ports.balls->AssignTargetNumbers(true);
    } else if (warmUp) {
        ShowCursor(true);
    }
    // The probe may have its own step here, so no phase is driven until it calls back and the
    // answer state takes over.
    _currentState = nullptr;
    _ports.probe->EndTrialBeforeIdentification(WhileAlive(this, [this] { _currentState = _answer.get(); }));
}

void ExecuteProtocol::OnAnswerStateEnterListner()
{
    const TrainingSceneType mode = LaunchMode();
    // These trials collect no answers and go straight to identification, before the tour starts or
    // the wall colliders are switched off.
    if (IsCorePlusTrialNow() || mode == TrainingSceneType::WarmUp || mode == TrainingSceneType::Demo) {
        _currentState = _identification.get();
        return;
    }
    if (_playMode != QLatin1String("practice")) StartNewRotationTask();
    // OnAnswerStateExitListner switches the colliders on again; the two calls form a pair.
    EnableFrontWallCollider(false);
    _ports.hud->SetCursor(PointerCursor::Type::HandHold);
}

void ExecuteProtocol::OnAnswerStateExitListner()
{
    EnableFrontWallCollider(true);
}

// Shows the solution, evaluates ordinary trials and hands over to the probe. Warm-up trials are
// neither evaluated nor given a result sound, and the core-plus trial plays the failure clip
// without an evaluation.
void ExecuteProtocol::OnIdentificationStateExitListner()
{
    if (IsCorePlusTrialNow()) {
        _ports.balls->StopHint();
        _ports.balls->ToggleTargetHalo(false);
    }
    _ports.balls->HighlightCorrectTargets(true, true);
    // The tour has to stop before the reset starts, or two tasks would turn the cube at the same
    // time.
    _cubeRotationTask.Stop();
    _resetRotationTask = StartTask(_correction->ResetCubeRotation());
    if (LaunchMode() != TrainingSceneType::WarmUp) {
        if (!IsCorePlusTrialNow()) {
            if (Evaluate()) {
                _successfulTrialCount += 1;
                // Evaluate has already run as the condition above, so _targetsCorrectlySelected is
                // up to date for the next test. Finding 2 of 4 targets in an overload session thus
                // plays the neutral clip instead of the failure one.
                PlayTrainingClip(&TrainingAudioProfile::trialSuccess, 0.33f);
            } else if (IsOverload && _targetsCorrectlySelected > 0) {
                PlayTrainingClip(&TrainingAudioProfile::trialNeutral, 1);
            } else {
                PlayTrainingClip(&TrainingAudioProfile::trialFailure, 0.33f);
            }
        } else {
            PlayTrainingClip(&TrainingAudioProfile::trialFailure, 0.33f);
        }
    }
    // Evaluate reads the choice lists, so they are emptied after it. _targetsCorrectlySelected is
    // kept, because the correction exit still adds it to the session totals.
    ClearResults();
    StartTask(DelayShowVXTAQuestion());
}

// Correction runs during the optional 0.8 second wait, pauses while the probe has its turn and
// resumes in the probe's callback. A demo does not resume: after 3 more seconds its popup offers a
// full reset.
Task ExecuteProtocol::DelayShowVXTAQuestion()
{
    _currentState = _correction.get();
    if (_ports.probe->DelayVXTAAfterID()) co_await WaitSeconds(0.8);
    _currentState = nullptr;
    if (LaunchMode() == TrainingSceneType::Demo) {
        co_await WaitSeconds(3);
        _ports.flow->ShowPostDemo(WhileAlive(this, [this] { ResetSession(true); }));
        co_return;
    }
    _ports.probe->EndTrialAfterIdentification(WhileAlive(this, [this] { _currentState = _correction.get(); }));
}

bool ExecuteProtocol::Evaluate()
{
    RecordedData& r = *_dataToRecord;
    _targetsCorrectlySelected = 0;
    std::vector<UserInputData> log;
    const bool selective = _blueTargets == QLatin1String("selective");
    // The three choice lists run in parallel by index. A choice without a stored number falls back
    // to ball index plus one, so ball 0 is logged as 1, and one without an input type is logged as
    // "mouse".
    for (std::size_t i = 0; i < UserTargetChoicesList.size(); ++i) {
        const int ball = UserTargetChoicesList[i];
        const bool isTarget =
            std::find(_selectedTargetsList.begin(), _selectedTargetsList.end(), ball) != _selectedTargetsList.end();
        // In selective mode the blue target must be chosen first.
        if (isTarget && !(selective && i == 0 && !_ports.balls->IsBlue(ball))) {
            r.iNumberOfCorrectSelections += 1;
            _correctAnswerComparisonList.push_back(ball);
            _targetsCorrectlySelected = r.iNumberOfCorrectSelections;
        }
        UserInputData entry;
        entry.sTargetId = i < UserChoiceNumbers.size() ? UserChoiceNumbers[i] : ball + 1;
        entry.sInputType = i < UserChoiceInputs.size() ? UserChoiceInputs[i] : QStringLiteral("mouse");
        log.push_back(entry);
    }
    r.UserInput = ToItemsText(log);
    const int counted = static_cast<int>(_correctAnswerComparisonList.size());
    const bool success = counted == _numberOfTargets;
    // A failed stamina trial costs one life per target not counted: 5 lives, 4 targets and 2
    // counted leave 3, and the result stops at 0. This comes before the marks are drawn, since
    // they are derived from the lives left.
    if (!success && IsStaminaMode) StaminaCurrentLives = std::max(0, StaminaCurrentLives + counted - _numberOfTargets);
    SetEvaluationResultImage(success ? QStringLiteral("success") : QStringLiteral("fail"), TransferStatus());
    SetEvaluation(success, success ? QStringLiteral("success") : QStringLiteral("fail"));
    wasTrialSuccessful = success;
    return success;
}

// The speed and duration just played go into the record before the algorithm picks the next speed;
// the other way round, the trial would be stored with its successor's speed. Without an algorithm
// the speed stays the same.
void ExecuteProtocol::SetEvaluation(bool isSuccessStatus, const QString& successStr)
{
    _successList->append(successStr);
    _dataToRecord->bIsSuccess = isSuccessStatus;
    _dataToRecord->fDifficultySpeed = _speed;
    _dataToRecord->fTrialDuration = _duration;
    if (_algorithm) _speed = _algorithm->CalculateSpeed();
}

// Sessions without a probe pass the empty status: their marks show the trial's result alone.
QString ExecuteProtocol::TransferStatus() const
{
    if (!_ports.probe->HasVXTA()) return QStringLiteral("");
    return _ports.probe->WasVXTASuccessful() ? QStringLiteral("success") : QStringLiteral("fail");
}

void ExecuteProtocol::SetEvaluationResultImage(const QString& status, const QString& vxtaStatus)
{
    const int count = TrialTrackerCount();
    if (!IsStaminaMode) {
        // Only marks the tracker has: a trial beyond them (or before the first) draws nothing.
        const int mark = _currentTrialNum - 1;
        if (mark < 0 || mark >= count) return;
        _ports.hud->SetTrialMark(mark, status, vxtaStatus);
        StartTask(DisableAnimator(mark));
        return;
    }
    // Repaints the lost lives from the end: with 5 marks and 3 lives left, marks 4 and 3 are drawn
    // as lost. Calling it again for the same trial gives the same picture.
    for (int mark = count - 1; mark >= std::max(0, StaminaCurrentLives); --mark) _ports.hud->SetLostLifeMark(mark);
}

Task ExecuteProtocol::DisableAnimator(int mark)
{
    co_await WaitSeconds(3);
    _ports.hud->StopTrialMarkAnimation(mark);
}

// Redraws the mark that Evaluate drew, now with the probe's result. It relies on
// wasTrialSuccessful and the trial number still belonging to that trial.
void ExecuteProtocol::OnResultVXTATrial(bool result)
{
    SetEvaluationResultImage(wasTrialSuccessful ? QStringLiteral("success") : QStringLiteral("fail"),
                             result ? QStringLiteral("success") : QStringLiteral("fail"));
}

void ExecuteProtocol::ClearResults()
{
    UserTargetChoicesList.clear();
    UserChoiceNumbers.clear();
    UserChoiceInputs.clear();
    _correctAnswerComparisonList.clear();
    ClickCounter = 0;
}

// Closes the trial: records it, adds to the totals, updates the overload figures and ends the
// session when it was the last. The core-plus trial leaves early, so it touches none of the
// totals.
void ExecuteProtocol::OnCorrectionStateExitListner()
{
    _ports.balls->ToggleTargetHalo(false);
    auto sessionOver = [this] {
        return IsStaminaMode ? StaminaCurrentLives <= 0 : _currentTrialNum >= _numberOfTrials;
    };
    if (IsCorePlusTrialNow()) {
        // The algorithms restart from the speed reached with the arrow keys and hints.
        RegisterAlgorithms();
        CreateAlgorithms(_trialMode);
        // Not recorded nor counted; but when it is the last trial the session must still end.
        if (sessionOver()) EndSession();
        return;
    }
    const bool record = IsStaminaMode ? StaminaCurrentLives >= 0 : _currentTrialNum <= _numberOfTrials;
    if (record) _dataToRecord->SubmitTrial();
    _totalTargetsToSelect += _numberOfTargets;
    _totalTargetsCorrectlySelected += _targetsCorrectlySelected;
    if (IsAssessment || IsOverload) {
        float running = 0, score = 0;
        if (_numberOfTargets > 1 && _overloadAlgo) {
            // _prevTrialSpeed is the speed actually played, as _speed already belongs to the next
            // trial. Scores of 1.0 and 1.4 give a running value of 1.2. With one target both
            // figures stay 0 and are recorded as such.
            _overloadAlgo->UpdateProperties(_prevTrialSpeed, _currentTrialNum, _numberOfTargets);
            score = _overloadAlgo->CalculateScore();
            _runningSpeeds.push_back(score);
            running = Extensions::GetMean(_runningSpeeds);
            _ports.hud->SetCurrentScoreText("Current Score   " + Extensions::ToDecimalFormat(running, 1, 0, true));
        }
        _ports.hud->SetTargetCountText(
            QStringLiteral("%1/%2   Targets").arg(_totalTargetsCorrectlySelected).arg(_totalTargetsToSelect));
        // Into the trial just recorded, in the one session record the store and the
        // submission read.
        auto& trials = *_dataToRecord->recordedTrialsList;
        // The list's last entry is this trial only if it was submitted above; otherwise an earlier
        // trial would be overwritten.
        if (record && !trials.empty()) {
            trials.back().fOverloadScore = score;
            trials.back().fRunningSpeedThreshold = running;
        }
        if (IsAssessment) {
            // HandleAssessment decides by phase when the session ends, so falling through to the
            // check below could end it after the first phase.
            HandleAssessment(running);
            return;
        }
    }
    if (sessionOver()) EndSession();
}
