// The controller's reactions to the trial events: presentation set-up, release and freeze
// of the balls, the probe's place in the trial, evaluation and the end of each trial.
#include "training/controller/ExecuteProtocol.h"

#include "core/Extensions.h"
#include "engine/core/Time.h"
#include "records/ItemsList.h"
#include "records/UserInputData.h"
#include "training/VXOEventManager.h"
#include "training/algorithms/NormalizedScores.h"
#include "training/algorithms/Overload.h"
#include "training/algorithms/Stamina.h"
#include "training/audio/AudioProfiles.h"
#include "training/audio/PersistentAudioHelper.h"
#include "training/controller/ExerciseStartSpeed.h"
#include "training/controller/LaunchModes.h"
#include "training/controller/TrialEventNames.h"
#include "training/recording/RecordedDataManager.h"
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

void ExecuteProtocol::OnPresentationEnterListner()
{
    const TrainingSceneType mode = LaunchMode();
    if (mode == TrainingSceneType::WarmUp) ShowCursor(false);
    const bool another = IsStaminaMode ? StaminaCurrentLives > 0 : _currentTrialNum < _numberOfTrials;
    if (!another) return;
    _currentState = nullptr;
    if (!IsTimedRun(mode)) {
        _currentState = _presentation.get();
        return;
    }
    QPointer<ExecuteProtocol> self(this);
    _ports.probe->ShowNextUpPopup([self] {
        if (self) self->ShowAnswers();
    });
}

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
    _ports.hud->SetDurationText(IsShowDuration ? "CURRENT DURATION: " + Extensions::ToDecimalFormat(_duration, 1, 0, true)
                                               : QString());
    if (_isPlaySpeedAudio && (!IsOverload || _currentTrialNum <= 0)) {
        if (const auto& profile = AudioProfiles::Current().TrainingAudio)
            PersistentAudioHelper::PlayAudio(profile->GetSpeedAudio(_speed), 1);
        if (LaunchMode() == TrainingSceneType::WarmUp) _isPlaySpeedAudio = false;
    }
    _prevTrialSpeed = _speed;
    if (_isDynamic) {
        const auto sequences = _ports.dataStore->DynamicSequences();
        if (!sequences.empty())
            _currentDynamicSequence = sequences[QRandomGenerator::global()->bounded(static_cast<int>(sequences.size()))];
    }
    _currentDynamicSequenceIndex = 0;
    ShowCursor(false);
    _currentState = _presentation.get();
}

void ExecuteProtocol::OnMovementStateEnterListner()
{
    _ports.balls->HighlightCorrectTargets(false, false);
    _ports.probe->StartTrial();
    if (IsTimedRun(LaunchMode())) PlayTrainingClip(&TrainingAudioProfile::trackingStart, 0.33f);
    _ports.balls->FreezeTargets(false);
    _ports.balls->AddInitialForce(_speed);
    _ports.hud->SetWallsOpaque(true);
}

void ExecuteProtocol::OnMovementStateExitListner()
{
    _ports.hud->SetWallsOpaque(false);
    _ports.balls->FreezeTargets(true);
    const bool warmUp = LaunchMode() == TrainingSceneType::WarmUp;
    if (!IsCorePlusTrialNow() && !warmUp) {
        ShowCursor(true);
        _ports.balls->AssignTargetNumbers(true);
    } else if (warmUp) {
        ShowCursor(true);
    }
    _currentState = nullptr;
    QPointer<ExecuteProtocol> self(this);
    _ports.probe->EndTrialBeforeIdentification([self] {
        if (self) self->_currentState = self->_answer.get();
    });
}

void ExecuteProtocol::OnAnswerStateEnterListner()
{
    const TrainingSceneType mode = LaunchMode();
    if (IsCorePlusTrialNow() || mode == TrainingSceneType::WarmUp || mode == TrainingSceneType::Demo) {
        _currentState = _identification.get();
        return;
    }
    if (_playMode != QLatin1String("practice")) _ports.hud->StartRotationTour();
    _ports.hud->EnableFrontWallCollider(false);
    _ports.balls->EnableWallColliders(false);
    _ports.hud->SetCursorForScene(QStringLiteral("HandHold"));
}

void ExecuteProtocol::OnAnswerStateExitListner()
{
    _ports.hud->EnableFrontWallCollider(true);
    _ports.balls->EnableWallColliders(true);
}

void ExecuteProtocol::OnIdentificationStateExitListner()
{
    if (IsCorePlusTrialNow()) {
        _ports.balls->StopHint();
        _ports.balls->ToggleTargetHalo(false);
    }
    _ports.balls->HighlightCorrectTargets(true, true);
    _ports.hud->StopRotationTour();
    if (LaunchMode() != TrainingSceneType::WarmUp) {
        if (!IsCorePlusTrialNow()) {
            if (Evaluate()) {
                _successfulTrialCount += 1;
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
    ClearResults();
    StartTask(DelayShowVXTAQuestion());
}

Task ExecuteProtocol::DelayShowVXTAQuestion()
{
    _currentState = _correction.get();
    if (_ports.probe->DelayVXTAAfterID()) co_await WaitSeconds(0.8);
    _currentState = nullptr;
    if (LaunchMode() == TrainingSceneType::Demo) {
        co_await WaitSeconds(3);
        if (OnDemoEnded) OnDemoEnded();
        co_return;
    }
    QPointer<ExecuteProtocol> self(this);
    _ports.probe->EndTrialAfterIdentification([self] {
        if (self) self->_currentState = self->_correction.get();
    });
}

bool ExecuteProtocol::Evaluate()
{
    RecordedData& r = *_dataToRecord;
    _targetsCorrectlySelected = 0;
    std::vector<UserInputData> log;
    const bool selective = _blueTargets == QLatin1String("selective");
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
    if (!success && IsStaminaMode) StaminaCurrentLives = std::max(0, StaminaCurrentLives + counted - _numberOfTargets);
    SetEvaluation(success, success ? QStringLiteral("success") : QStringLiteral("fail"));
    wasTrialSuccessful = success;
    return success;
}

void ExecuteProtocol::SetEvaluation(bool isSuccessStatus, const QString& successStr)
{
    _successList->append(successStr);
    _dataToRecord->bIsSuccess = isSuccessStatus;
    _dataToRecord->fDifficultySpeed = _speed;
    _dataToRecord->fTrialDuration = _duration;
    if (_algorithm) _speed = _algorithm->CalculateSpeed();
}

void ExecuteProtocol::OnResultVXTATrial(bool) {}

void ExecuteProtocol::ClearResults()
{
    UserTargetChoicesList.clear();
    UserChoiceNumbers.clear();
    UserChoiceInputs.clear();
    _correctAnswerComparisonList.clear();
    ClickCounter = 0;
}

void ExecuteProtocol::OnCorrectionStateExitListner()
{
    _ports.balls->ToggleTargetHalo(false);
    const bool corePlus = IsCorePlusTrialNow();
    if (corePlus) {
        // The algorithms restart from the speed reached with the arrow keys and hints.
        RegisterAlgorithms();
        CreateAlgorithms(_trialMode);
    } else {
        const bool record = IsStaminaMode ? StaminaCurrentLives >= 0 : _currentTrialNum <= _numberOfTrials;
        if (record) {
            _dataToRecord->SubmitTrial();
            _ports.dataStore->Captured_Data().Sessions = *_dataToRecord->recordedTrialsList;
        }
        _totalTargetsToSelect += _numberOfTargets;
        _totalTargetsCorrectlySelected += _targetsCorrectlySelected;
        if ((IsAssessment || IsOverload) && _overloadAlgo) {
            float running = 0, score = 0;
            if (_numberOfTargets > 1) {
                _overloadAlgo->UpdateProperties(_prevTrialSpeed, _currentTrialNum, _numberOfTargets);
                score = _overloadAlgo->CalculateScore();
                _runningSpeeds.push_back(score);
                running = std::accumulate(_runningSpeeds.begin(), _runningSpeeds.end(), 0.0f) /
                          static_cast<float>(_runningSpeeds.size());
            }
            // The record just made lives in the shared trial list, from which the final
            // captured data, the submission and the CSV are copied: write it there, then
            // into the captured data's copy.
            auto& trials = *_dataToRecord->recordedTrialsList;
            if (record && !trials.empty()) {
                trials.back().fOverloadScore = score;
                trials.back().fRunningSpeedThreshold = running;
            }
            auto& sessions = _ports.dataStore->Captured_Data().Sessions;
            if (record && !sessions.empty()) {
                sessions.back().fOverloadScore = score;
                sessions.back().fRunningSpeedThreshold = running;
            }
        }
    }
    // Also after a core-plus trial: when it is the last one the session must still end.
    const bool ended = IsStaminaMode ? StaminaCurrentLives <= 0 : _currentTrialNum >= _numberOfTrials;
    if (ended) EndSession();
}

void ExecuteProtocol::EndSession()
{
    _ports.events->TriggerEvent(TrialEventNames::OnExerciseEnd);
    PersistentAudioHelper::OnExerciseStop();
    Time::SetTimeScale(0);
    if (LaunchMode() == TrainingSceneType::WarmUp) {
        ShowCursor(true);
        if (OnSessionEnded) OnSessionEnded();
        return;
    }
    RecordedData& r = *_dataToRecord;
    r.iLastRun = 1;
    float score = 0;
    if (IsStaminaMode) {
        Stamina stamina(_speed, _numberOfTargets);
        score = stamina.CalculateScore(_currentTrialNum, _staminaTotalLives - StaminaCurrentLives);
    } else if (_algorithm) {
        score = _algorithm->CalculateScore();
    }
    const auto& sessions = _ports.dataStore->Captured_Data().Sessions;
    const auto norm = CalculateNormalizedScores(score, sessions.empty() ? _numberOfTargets : sessions.front().iTargets);
    if (_playMode == QLatin1String("Full")) {
        const CurrentExerciseData e = _ports.dataStore->CurrentSelectedData();
        r.bIsSuccess = _totalTargetsToSelect == _totalTargetsCorrectlySelected;
        r.fDifficultySpeed = _speed;
        r.fScore = score;
        r.iNumberOfCorrectSelections = _totalTargetsCorrectlySelected;
        r.iNumberOfTotalSelections = _totalTargetsToSelect;
        r.fNormAt1 = norm[0];
        r.fNormAt2 = norm[1];
        r.fNormAt3 = norm[2];
        r.fNormAt4 = norm[3];
        r.fAverageResponseTime = r.GetAverageResponseTime();
        r.sRenderingMode = _ports.dataStore->RenderingMode();
        r.VXeTemplate = e.VXeTemplate;
        r.fInitialSpeed = ExerciseStartSpeed(e);
        r.fTotalTime = static_cast<float>(Time::RealtimeSinceStartup() - StartTime);
        r.fIndexTime = _indexDuration;
        r.fFeedbackTime = _answerDuration;
        r.Pauses = ToItemsText(Pauses);
        if (IsStaminaMode) r.iTrials = _currentTrialNum;
        r.SubmitTrial();
        _ports.dataStore->Captured_Data().Sessions = *r.recordedTrialsList;
        if (_ports.recorder) _ports.recorder->SaveTrialData(r);
    }
    if (OnSessionEnded) OnSessionEnded();
}
