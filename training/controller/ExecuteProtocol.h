#pragma once
// The centre of the training scene: takes the exercise about to run from the data store,
// resets the session, shows the idle cube, counts down and drives the current trial phase
// once per frame. It reacts to the phase events on the scene's event bus, evaluates the
// answers, asks the algorithm for the next speed and records every trial.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "training/algorithms/IExerciseAlgorithm.h"
#include "training/audio/TrainingAudioProfile.h"
#include "training/controller/ArenaContainer.h"
#include "training/controller/ArenaPointer.h"
#include "training/controller/BallSet.h"
#include "training/controller/SessionFlow.h"
#include "training/controller/SessionPopups.h"
#include "training/controller/TrainingDataStore.h"
#include "training/controller/TrainingHud.h"
#include "training/recording/RecordedData.h"
#include "records/PauseData.h"

#include <QPointer>
#include <QStringList>
#include <QVector3D>
#include <functional>
#include <memory>
#include <vector>

class Overload;
class RecordedDataManager;
class VXOEventManager;
class TrialPreEventsState;
class TrialPresentationState;
class TrialMovementState;
class TrialAnswerState;
class TrialIdentificationState;
class TrialCorrectionState;
class TrialPostEventsState;
class IProtocolTrialStates;

// What the scene hands the controller. Every part may be left out: the data store defaults
// to the persistent one, the others to null-objects.
struct ExecuteProtocolPorts {
    std::shared_ptr<TrainingDataStore> dataStore;
    std::shared_ptr<VXOEventManager> events;
    std::shared_ptr<BallSet> balls;
    std::shared_ptr<TrainingHud> hud;
    std::shared_ptr<TransferProbe> probe;
    std::shared_ptr<WarmUpPopup> warmUp;
    std::shared_ptr<SessionFlow> flow;
    std::shared_ptr<ArenaPointer> pointer;
    QPointer<RecordedDataManager> recorder;
};

class ExecuteProtocol : public Behaviour {
    Q_OBJECT
public:
    static constexpr float FIXED_VELOCITY = 0.3048f;
    static constexpr float OVERLOAD_SPEED_FACTOR = 1.5f;
    static constexpr float DynamicInterval = 0.5f;
    static constexpr float DefaultPhaseSeconds = 2.5f;

    ExecuteProtocol();
    ~ExecuteProtocol() override;

    // Call before the component starts (it reads the launch mode at start).
    void SetPorts(ExecuteProtocolPorts ports);

    void ResetSession(bool isFullReset);
    void SetData();
    // A new session record: the recorder's when the scene has one, else this controller's; the
    // data store holds a handle on it. Each trial is written into it once.
    void StartRecord();
    void RecordInitialData();
    void StartExercise();
    void CheckAnswer();
    void SetMode(const QString& mode);
    void ShowCursor(bool status);
    // The arena around a trial: wall look, the walls' colliders, the optic-flow variant, the
    // tour of tilted views in the answer phase.
    void SwitchWallsMaterial(bool opaque);
    void EnableFrontWallCollider(bool status);
    void ShowOpticFlowCylinder(float speed);
    void StartNewRotationTask();
    void StopRotationTask() { _cubeRotationTask.Stop(); }
    bool IsRotationTaskRunning() const { return _cubeRotationTask.IsRunning(); }
    // The four tour stops as angles in degrees (x pitch, y yaw).
    const std::vector<QVector3D>& CubeRotations() const { return _cubeRotations; }
    ArenaContainer& ContainerTransform() { return *_container; }
    std::shared_ptr<const ArenaContainer> SharedContainerTransform() const { return _container; }
    static void PlayTrainingClip(AudioClip TrainingAudioProfile::*clip, float volume);
    void OnResultVXTATrial(bool result);
    void HandleAssessment(float runningSpeed);
    void ShowPostTrainingPopup(float scoreBase, int scoreFractionTotal);
    void ShowInvalidRunPopup();
    // Marks of the trial tracker: one per trial, or one per life in stamina sessions.
    int TrialTrackerCount() const { return IsStaminaMode ? _staminaTotalLives : _numberOfTrials; }
    int AssessmentIndex() const { return _assessmentIndex; }
    const std::vector<float>& AssessmentTrialDurations() const { return _assessmentTrialDurations; }
    const std::vector<float>& AssessmentScores() const { return _assessmentScores; }
    int StaminaTotalLives() const { return _staminaTotalLives; }
    // The warm-up popup's submit: restarts the current trial at its presentation.
    void ChangeWarmUpSettings(int targets, float duration, float speed);

    // Properties read and written by the balls, the HUD and the states.
    TrainingSceneType LaunchMode() const;
    IProtocolTrialStates* CurrentState() const { return _currentState; }
    void SetCurrentState(IProtocolTrialStates* state) { _currentState = state; }
    bool MovementStateHasStarted = false;
    float Speed() const { return _speed; }
    void SetSpeedForTests(float speed) { _speed = speed; }
    void SetDynamicSequenceForTests(std::vector<float> seq)
    {
        _currentDynamicSequence = std::move(seq);
        _currentDynamicSequenceIndex = 0;
    }
    float PrevTrialSpeed() const { return _prevTrialSpeed; }
    int ClickCounter = 0;
    std::vector<int> UserTargetChoicesList;  // ball indexes in choice order
    std::vector<int> UserChoiceNumbers;      // the number shown on each chosen ball
    std::vector<QString> UserChoiceInputs;   // "mouse" or "keyboard" per choice
    const std::vector<int>& SelectedTargetsList() const { return _selectedTargetsList; }
    RecordedData& DataToRecord() { return *_dataToRecord; }
    const QStringList& SuccessList() const { return *_successList; }
    const QString& PlayMode() const { return _playMode; }
    int NumberOfTargets() const { return _numberOfTargets; }
    int NumberOfObjects() const { return _numberOfObjects; }
    float Duration() const { return _duration; }
    int TotalTrialCount() const { return _numberOfTrials; }
    const QString& TrialMode() const { return _trialMode; }
    int CurrentTrialCount() const { return _currentTrialNum; }
    int CorePlusTrial() const { return _corePlusTrial; }
    float CorePlusDuration() const { return _corePlusDuration; }
    const QString& BlueTargets() const { return _blueTargets; }
    float IndexDuration() const { return _indexDuration; }
    float AnswerDuration() const { return _answerDuration; }
    bool IsDynamic() const { return _isDynamic; }
    bool IsSpinningCubeActive() const { return isSpinningCubeActive; }
    bool WasTrialSuccessful() const { return wasTrialSuccessful; }
    int SuccessfulTrialCount() const { return _successfulTrialCount; }
    int TotalTargetsToSelect() const { return _totalTargetsToSelect; }
    int TotalTargetsCorrectlySelected() const { return _totalTargetsCorrectlySelected; }
    bool IsStaminaMode = false;
    bool IsOverload = false;
    int StaminaCurrentLives = 0;
    bool IsShowDuration = false;
    bool IsAssessment = false;
    double StartTime = 0;  // real seconds at the end of the countdown
    std::vector<::PauseData> PauseData;  // appended by the HUD at each pause
    bool IsOpticFlow() const { return _opticFlow; }
    // A ball chosen (appended) or unchosen (removed) by the trainee, with its shown number.
    void AddChoice(int ball, int number, const QString& inputType);
    void RemoveChoice(int ball);
    bool IsCorePlusTrialNow() const { return _corePlusTrial > 0 && _corePlusTrial == _currentTrialNum; }

    TrialPreEventsState& PreEventsState() { return *_preEvents; }
    TrialPresentationState& PresentationState() { return *_presentation; }
    TrialMovementState& MovementState() { return *_movement; }
    TrialAnswerState& AnswerState() { return *_answer; }
    TrialIdentificationState& IdentificationState() { return *_identification; }
    TrialCorrectionState& CorrectionState() { return *_correction; }
    TrialPostEventsState& PostEventsState() { return *_postEvents; }

    VXOEventManager& Events() { return *_ports.events; }
    BallSet& Balls() { return *_ports.balls; }
    TrainingHud& Hud() { return *_ports.hud; }
    TransferProbe& Probe() { return *_ports.probe; }
    WarmUpPopup& WarmUp() { return *_ports.warmUp; }
    SessionFlow& Flow() { return *_ports.flow; }
    TrainingDataStore& Data() { return *_ports.dataStore; }
    ArenaPointer& Pointer() { return *_ports.pointer; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    friend class ArenaBallSet;
    friend class TrialPreEventsState;
    friend class TrialPresentationState;
    friend class TrialMovementState;

    Task Countdown(IProtocolTrialStates* state);
    Task DelayShowVXTAQuestion();
    Task ShowCursorAfterLock();
    void OpenWarmUpSettings();
    void RegisterAlgorithms();
    void CreateAlgorithms(const QString& trialMode);

    // Trial events.
    void OnPresentationEnterListner();
    void ShowAnswers();
    void OnMovementStateEnterListner();
    void OnMovementStateExitListner();
    void OnAnswerStateEnterListner();
    void OnAnswerStateExitListner();
    void OnIdentificationStateExitListner();
    void OnCorrectionStateExitListner();
    bool Evaluate();
    void SetEvaluation(bool isSuccessStatus, const QString& successStr);
    void SetEvaluationResultImage(const QString& status, const QString& vxtaStatus);
    QString TransferStatus() const;
    Task DisableAnimator(int mark);
    void ShowProgressBar(bool status);
    void ShowNotice(const QString& text, const QString& button, bool showFadeBG, std::function<void()> action);
    void ClearResults();
    void EndSession();

    ExecuteProtocolPorts _ports;
    std::shared_ptr<ArenaContainer> _container = std::make_shared<ArenaContainer>();
    std::vector<QVector3D> _cubeRotations{{0, 20, 0}, {-12.5f, 0, 0}, {0, -20, 0}, {12.5f, 0, 0}};
    TaskHandle _cubeRotationTask, _resetRotationTask, _showCursorTask;
    std::unique_ptr<TrialPreEventsState> _preEvents;
    std::unique_ptr<TrialPresentationState> _presentation;
    std::unique_ptr<TrialMovementState> _movement;
    std::unique_ptr<TrialAnswerState> _answer;
    std::unique_ptr<TrialIdentificationState> _identification;
    std::unique_ptr<TrialCorrectionState> _correction;
    std::unique_ptr<TrialPostEventsState> _postEvents;
    IProtocolTrialStates* _currentState = nullptr;  // one of the seven above, or none

    std::unique_ptr<IExerciseAlgorithm> _algorithm;
    std::unique_ptr<Overload> _overloadAlgo;
    std::unique_ptr<RecordedData> _dataToRecord;
    std::shared_ptr<QStringList> _successList;
    std::vector<int> _selectedTargetsList;
    std::vector<int> _correctAnswerComparisonList;
    std::vector<float> _currentDynamicSequence;
    int _currentDynamicSequenceIndex = 0;
    std::vector<float> _runningSpeeds;
    std::vector<float> _assessmentTrialDurations;
    std::vector<float> _assessmentScores;

    QString _playMode, _trialMode, _blueTargets;
    int _numberOfTargets = 0, _numberOfObjects = 0, _numberOfTrials = 0;
    float _duration = 0, _speed = 0, _prevTrialSpeed = 0;
    // Limits and rate of the arrow keys in the core-plus trial (speeds per second).
    float _minSpeed = 0.1f, _maxSpeed = 6, _speedIncrement = 0.5f;
    bool _isHighLighted = false;
    int _corePlusTrial = 0;
    float _corePlusDuration = 0;
    int _currentTrialNum = 0;
    float _indexDuration = 0, _answerDuration = 0;
    bool _isDynamic = false, _opticFlow = false;
    float _opticFlowSpeed = 0;
    int _totalTargetsToSelect = 0, _totalTargetsCorrectlySelected = 0;
    int _successfulTrialCount = 0, _targetsCorrectlySelected = 0;
    int _staminaTotalLives = 0;
    int _assessmentIndex = 0;
    bool isSpinningCubeActive = false;
    bool wasTrialSuccessful = false;
    bool _isPlaySpeedAudio = false;
    bool _started = false;
};
