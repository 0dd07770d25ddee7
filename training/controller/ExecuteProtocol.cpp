/*
 * Runs a training session from its settings to its trial phases. ResetSession loads the settings,
 * rebuilds the record, balls and algorithms, and either starts the exercise or leaves the idle
 * cube up until a press. StartExercise installs the first phase, in timed runs after a countdown,
 * and from then on Update steps the balls and hands each frame to _currentState. Phases report
 * back through events that OnEnable ties to methods here. The record and the algorithms share
 * their result lists by pointer, so the order of steps in a reset matters.
 */
#include "training/controller/ExecuteProtocol.h"

#include "core/Extensions.h"
#include "engine/core/Assert.h"
#include "engine/core/Time.h"
#include "engine/core/WhileAlive.h"
#include "engine/input/Input.h"
#include "training/VXOEventManager.h"
#include "training/algorithms/ExerciseAlgorithmSetup.h"
#include "training/algorithms/Overload.h"
#include "training/audio/AudioProfiles.h"
#include "engine/media/PersistentAudioHelper.h"
#include "training/controller/DataManagerTrainingStore.h"
#include "training/controller/ExerciseStartSpeed.h"
#include "training/controller/LaunchModes.h"
#include "training/controller/TrialEventNames.h"
#include "training/recording/RecordedDataFormat.h"
#include "training/recording/RecordedDataManager.h"
#include "training/states/TrialAnswerState.h"
#include "training/states/TrialCorrectionState.h"
#include "training/states/TrialIdentificationState.h"
#include "training/states/TrialMovementState.h"
#include "training/states/TrialPostEventsState.h"
#include "training/states/TrialPreEventsState.h"
#include "training/states/TrialPresentationState.h"

#include <QDateTime>
#include <algorithm>
#include <QTimeZone>
#include <QtDebug>

using namespace TrialEventNames;

using LaunchModes::IsSetUp;
using LaunchModes::IsTraining;

// The states receive a reference to an object whose ports are not filled in yet, so their
// constructors cannot use them.
ExecuteProtocol::ExecuteProtocol()
    : _preEvents(std::make_unique<TrialPreEventsState>(*this)),
      _presentation(std::make_unique<TrialPresentationState>(*this)),
      _movement(std::make_unique<TrialMovementState>(*this)),
      _answer(std::make_unique<TrialAnswerState>(*this)),
      _identification(std::make_unique<TrialIdentificationState>(*this)),
      _correction(std::make_unique<TrialCorrectionState>(*this)),
      _postEvents(std::make_unique<TrialPostEventsState>(*this)),
      _dataToRecord(std::make_unique<RecordedData>()),
      _successList(std::make_shared<QStringList>())
{
    // Gives each port but the recorder a default, which is why the other methods use them without
    // a null check.
    SetPorts({});
}

ExecuteProtocol::~ExecuteProtocol() = default;

void ExecuteProtocol::SetPorts(ExecuteProtocolPorts ports)
{
    // Listeners must leave the old event manager before it is replaced and join the new one
    // afterwards, or events would go on arriving from the wrong one. On the call from the
    // constructor there is no manager yet, so nothing is registered.
    const bool wasListening = _ports.events && IsActiveAndEnabled();
    if (wasListening) OnDisable();
    if (!ports.dataStore) ports.dataStore = std::make_shared<DataManagerTrainingStore>();
    if (!ports.events) ports.events = std::make_shared<VXOEventManager>();
    if (!ports.balls) ports.balls = std::make_shared<BallSet>();
    if (!ports.hud) ports.hud = std::make_shared<TrainingHud>();
    if (!ports.probe) ports.probe = std::make_shared<TransferProbe>();
    if (!ports.warmUp) ports.warmUp = std::make_shared<WarmUpPopup>();
    if (!ports.flow) ports.flow = std::make_shared<SessionFlow>();
    if (!ports.pointer) ports.pointer = std::make_shared<ArenaPointer>();
    _ports = std::move(ports);
    if (wasListening) OnEnable();
}

// Asked of the store on each call and not cached, so a changed mode takes effect at the next
// question.
TrainingSceneType ExecuteProtocol::LaunchMode() const { return _ports.dataStore->TrainingSceneType(); }

void ExecuteProtocol::OnEnable()
{
    const std::pair<const QString*, void (ExecuteProtocol::*)()> listeners[] = {
        {&OnPresentationEnter, &ExecuteProtocol::OnPresentationEnterListner},
        {&OnMovementEnter, &ExecuteProtocol::OnMovementStateEnterListner},
        {&OnMovementExit, &ExecuteProtocol::OnMovementStateExitListner},
        {&OnAnswerEnter, &ExecuteProtocol::OnAnswerStateEnterListner},
        {&OnAnswerExit, &ExecuteProtocol::OnAnswerStateExitListner},
        {&OnIdentificationExit, &ExecuteProtocol::OnIdentificationStateExitListner},
        {&OnCorrectionExit, &ExecuteProtocol::OnCorrectionStateExitListner},
        {&OnCheckAnswer, &ExecuteProtocol::CheckAnswer},
    };
    // Each listener is keyed by this object and the event name, which lets OnDisable drop them all
    // by owner. The method is captured as a copy under its own name because C++17 does not allow a
    // structured binding to be captured directly.
    for (const auto& [name, method] : listeners)
        _ports.events->StartListening(*name, {this, *name}, [this, method = method] { (this->*method)(); });
}

void ExecuteProtocol::OnDisable() { _ports.events->StopListening(this); }

void ExecuteProtocol::Start()
{
    _started = true;
    // Must be set before ResetSession, which reads it for the record, the algorithm settings and
    // the overload algorithm.
    IsAssessment = LaunchMode() == TrainingSceneType::Training && _ports.dataStore->IsAssessmentProgram();
    ResetSession(true);
    // Sent after the reset, when the record already carries the session's settings.
    if (IsTraining(LaunchMode()) && _ports.recorder) _ports.recorder->SubmitVXoSessionInProgress(*_dataToRecord);
}

void ExecuteProtocol::SetData()
{
    const TrainingSceneType mode = LaunchMode();
    // Set-up and demo runs ignore the selected exercise and use fixed values: a demo has 3 targets
    // among 8 balls for 6 s, a set-up run 1 target and duration 0. Fields not set here keep what
    // they had.
    if (IsSetUp(mode) || mode == TrainingSceneType::Demo) {
        _speed = 1;
        _numberOfTargets = mode == TrainingSceneType::Demo ? 3 : 1;
        _numberOfObjects = 8;
        _duration = mode == TrainingSceneType::Demo ? 6 : 0;
        _numberOfTrials = 1;
        _trialMode = QStringLiteral("FixedOverride");
        _playMode.clear();
        _corePlusTrial = 0;
        _corePlusDuration = 0;
        _isHighLighted = false;
        return;
    }
    // Any other mode leaves the current settings as they are.
    if (!IsTraining(mode) && mode != TrainingSceneType::WarmUp) return;
    const CurrentExerciseData d = _ports.dataStore->CurrentSelectedData();
    _playMode = d.sPlayMode;
    _speed = ExerciseStartSpeed(d);
    _trialMode = d.sTrialMode;
    _numberOfTargets = d.iTargets;
    _numberOfObjects = d.iObjects;
    _duration = d.fTrialDuration;
    _isDynamic = d.bDynamic;
    _opticFlow = d.bOpticFlow;
    _opticFlowSpeed = d.fOpticFlowSpeed;
    _numberOfTrials = d.iTrials;
    _corePlusTrial = d.iCorePlusTrial;
    _corePlusDuration = d.fCorePlusDuration;
    _blueTargets = d.BlueTargets;
    _indexDuration = d.fIndexDuration;
    _answerDuration = d.fAnswerDuration;
    _isHighLighted = false;
}

// Copies the settings as SetData left them, so it has to run before ResetSession adds the
// core-plus trial to the count.
void ExecuteProtocol::RecordInitialData()
{
    RecordedData& r = *_dataToRecord;
    TrainingDataStore& d = *_ports.dataStore;
    r.SessionID = d.CurrentSessionID();
    r.sVXP = d.CurrentVXP();
    r.sVXPPh = d.SessionGroupPhase(_assessmentIndex).value_or(QStringLiteral(""));
    r.sVXe = d.SelectedVXeInstance();
    r.sRenderingMode = d.RenderingMode();
    r.iTargets = _numberOfTargets;
    r.iTrials = _numberOfTrials;
    r.iObjects = _numberOfObjects;
    r.sTrialMode = _trialMode;
    r.fTrialDuration = _duration;
    r.iCorePlusTrials = _corePlusTrial;
    r.fCorePlusDuration = _corePlusDuration;
    r.bOpticFlow = _opticFlow;
    r.fOpticFlowSpeed = _opticFlowSpeed;
    r.bDynamic = _isDynamic;
    // Both flags come from one text, so at most one is true; any other value leaves both false.
    r.bDistribute = _blueTargets == QLatin1String("distribute");
    r.bSelective = _blueTargets == QLatin1String("selective");
    r.IsAssessment = IsAssessment;
    r.bOpenTraining = LaunchMode() == TrainingSceneType::OpenTraining;
    r.dDateRun = Extensions::ToStringAPI(QDateTime::currentDateTime());
    r.sDateRunTimezone = RecordedDataFormat::TimeZoneText(QTimeZone::systemTimeZone(), QDateTime::currentDateTime());
}

// Hands over the lists by shared pointer, so the algorithms work on the very lists this session
// uses. Both must be the new ones by the time this is called.
void ExecuteProtocol::RegisterAlgorithms()
{
    AlgorithmSettings s;
    s.speed = _speed;
    s.numberOfTrials = _numberOfTrials;
    s.numberOfTargets = _numberOfTargets;
    s.isAssessment = IsAssessment;
    s.successList = _successList;
    s.correctSelectionList = _dataToRecord->CorrectSelectionList;
    ExerciseAlgorithmSetup::RegisterAlgorithms(s);
}

void ExecuteProtocol::CreateAlgorithms(const QString& trialMode)
{
    _algorithm = ExerciseAlgorithmSetup::CreateAlgorithms(trialMode, _speed);
}

// The session part of the record is shared with the data store. If there is a recorder, it
// supplies that part, and this has to happen before the store is given it.
void ExecuteProtocol::StartRecord()
{
    _dataToRecord = std::make_unique<RecordedData>();
    if (_ports.recorder) _dataToRecord->UseSession(_ports.recorder->NewSessionRecord());
    _ports.dataStore->HoldSessionRecord(_dataToRecord->Session);
}

// A full reset begins a new record; otherwise the record is kept and the exercise starts again at
// once with fresh results. In both cases the settings are loaded anew.
void ExecuteProtocol::ResetSession(bool isFullReset)
{
    const TrainingSceneType mode = LaunchMode();
    if (isFullReset) StartRecord();
    else _dataToRecord->CorrectSelectionList = std::make_shared<std::vector<int>>();
    SetData();
    if (IsTraining(mode)) RecordInitialData();
    // SetData has just reloaded the count, so repeated resets do not add up: 20 trials are
    // recorded as 20 and run as 21.
    if (_corePlusTrial > 0) _numberOfTrials += 1;
    const QString lowerMode = _trialMode.toLower();
    // Case does not matter, and a mode naming both words counts as stamina because that is tested
    // first. Lives follow the targets: 3 targets give 14.
    if (lowerMode.contains(QLatin1String("stamina"))) {
        IsStaminaMode = true;
        StaminaCurrentLives = _staminaTotalLives = _numberOfTargets + 11;
    } else if (lowerMode.contains(QLatin1String("overload"))) {
        _ports.hud->SetTargetCountText(QStringLiteral("0/0   Targets"));
        if (_numberOfTargets < 2) {
            _ports.hud->CentreTargetCountText(true);
            _ports.hud->ShowCurrentScore(false);
        } else {
            _ports.hud->SetCurrentScoreText(QStringLiteral("Current Score   0.0"));
        }
        IsOverload = true;
    }
    _currentTrialNum = 0;
    _totalTargetsToSelect = 0;
    _totalTargetsCorrectlySelected = 0;
    _successfulTrialCount = 0;
    _ports.hud->Init();
    if (IsTraining(mode)) _ports.probe->Init();
    MovementStateHasStarted = false;
    _ports.hud->ShowOverloadScoreGroup(false);
    _ports.hud->ShowDurationText(false);
    _successList = std::make_shared<QStringList>();
    _runningSpeeds.clear();
    ClearResults();
    _ports.balls->CreateBalls(_numberOfObjects);
    // With no phase set, Update only steps the balls, and CheckAnswer and SetMode do nothing until
    // StartExercise or its countdown installs one.
    _currentState = nullptr;
    // Comes after both result lists were replaced, as the settings carry pointers to them, and
    // before CreateAlgorithms, which builds from what was registered.
    RegisterAlgorithms();
    CreateAlgorithms(_trialMode);
    _overloadAlgo.reset();
    // Built for assessments in any trial mode, beside the main algorithm, and fed from the same
    // list of correct selections.
    if (IsAssessment || IsOverload)
        _overloadAlgo =
            std::make_unique<Overload>(_speed, _numberOfTrials, _numberOfTargets, _dataToRecord->CorrectSelectionList);
    _ports.hud->SetSpeedText({});
    _ports.hud->SetDurationText({});
    // A partial reset, a set-up run and a demo go straight on; training and warm-up wait behind
    // the cube for a key or an arena press.
    if (!isFullReset) {
        StartExercise();
    } else if (IsSetUp(mode) || mode == TrainingSceneType::Demo) {
        StartExercise();
    } else if (IsTraining(mode) || mode == TrainingSceneType::WarmUp) {
        _ports.hud->ShowKeyboardControls(_corePlusTrial > 0);
        _ports.hud->ShowArena(false);
        _ports.hud->ShowSpinningCube(true);
        isSpinningCubeActive = true;
    }
    _isPlaySpeedAudio = true;
    // Undoes a scale of 0 left by a pause, under which the new session would stand still.
    Time::SetTimeScale(1);
    _ports.hud->ShowTrialTracker(false);
}

void ExecuteProtocol::StartExercise()
{
    // Cleared first, so a key held over several frames starts the exercise once.
    isSpinningCubeActive = false;
    _ports.hud->ShowArena(true);
    _ports.hud->ShowSpinningCube(false);
    if (_opticFlow) ShowOpticFlowCylinder(_opticFlowSpeed);
    const TrainingSceneType mode = LaunchMode();
    if (IsSetUp(mode)) {
        // Set-up runs skip the countdown and enter the first phase on the next step. StartTime is
        // real time, so pauses count towards it.
        StartTime = Time::RealtimeSinceStartup();
        _currentState = _preEvents.get();
    } else if (LaunchModes::IsTimedRun(mode)) {
        StartTask(Countdown(_preEvents.get()));
        PersistentAudioHelper::OnExerciseStart();
    }
}

// The clip is named by member pointer and looked up in the profile current at this moment; without
// a profile nothing plays.
void ExecuteProtocol::PlayTrainingClip(AudioClip TrainingAudioProfile::*clip, float volume)
{
    if (const auto& profile = AudioProfiles::Current().TrainingAudio())
        PersistentAudioHelper::PlayAudio((*profile).*clip, volume);
}

Task ExecuteProtocol::Countdown(IProtocolTrialStates* state)
{
    _ports.hud->ShowPauseIndicator(true);
    // The loop counts down by game time, so at a scale of 0 it would never end.
    Time::SetTimeScale(1);
    float t = 4;
    int k = 0;
    while (t > 0) {
        const int shown = k;
        _ports.hud->SetCountdownText(QString::number(shown));
        t -= Time::DeltaTime();
        // t falls from 4, so the first pass gives 3 and sounds a tick, as do 2 and 1. Below 1 it
        // gives 0 and plays the end clip, with up to a second still to wait. A last t of -0.01
        // also gives 0, so no extra sound follows.
        k = static_cast<int>(t);  // whole part, towards zero
        co_await NextFrame();
        // A sound at every change of the number, also when a frame ends on a whole second.
        if (shown != k)
            PlayTrainingClip(k > 0 ? &TrainingAudioProfile::countdown : &TrainingAudioProfile::countdownEnd, 0.33f);
    }
    _ports.hud->ShowPauseIndicator(false);
    // Taken after the wait, so the countdown is not part of the session's time; the phase is
    // installed last and runs from the next Update.
    StartTime = Time::RealtimeSinceStartup();
    _currentState = state;
}

void ExecuteProtocol::OpenWarmUpSettings()
{
    // Read before the scale is set to 0, or closing the popup would bring back the pause.
    const float remembered = Time::BaseTimeScale();
    Time::SetTimeScale(0);
    // The time scale comes back even when the session has gone meanwhile.
    _ports.warmUp->OnClose = [remembered, hideCursor = WhileAlive(this, [this] { ShowCursor(false); })] {
        Time::SetTimeScale(remembered);
        hideCursor();
    };
    _ports.warmUp->OnSubmit = WhileAlive(
        this, [this](int targets, float duration, float speed) { ChangeWarmUpSettings(targets, duration, speed); });
    // Shown once both callbacks are in place, so a close or submit cannot meet those of an earlier
    // opening.
    _ports.warmUp->ShowPopup();
    ShowCursor(true);
}

void ExecuteProtocol::ChangeWarmUpSettings(int targets, float duration, float speed)
{
    _ports.balls->FreezeTargets(true);
    _speed = speed;
    _isPlaySpeedAudio = true;
    _duration = duration;
    // Targets are chosen again only when their number changes; a new speed or duration alone keeps
    // the same balls. A negative number becomes 0.
    if (targets != _numberOfTargets) {
        _numberOfTargets = std::max(0, targets);
        _preEvents->SetTargets();
    }
    // Correction and movement are reset before they are left for a presentation. A running
    // presentation is reset in place and returns, as it has no other phase to move to.
    if (_currentState == _correction.get()) {
        _correction->Reset();
    } else if (_currentState == _movement.get()) {
        _movement->Reset();
    } else if (_currentState == _presentation.get()) {
        _presentation->Reset();
        return;
    } else {
        // Identification, answer or no phase: the flow never changes settings there; the
        // new values apply from the next presentation.
        return;
    }
    _currentState->ToTrialPresentationState();
}

void ExecuteProtocol::Update()
{
    // A press on a HUD control (Quit) belongs to that control: only presses that reach the
    // arena open the warm-up settings or start the exercise, and nothing starts behind an
    // open confirmation. A key tapped between two frames is no longer held: its press counts.
    const bool arenaPress = Pointer().Pressed();
    const bool keyPress = Input::AnyKeyboardKey() || Input::AnyKeyboardKeyDown();
    // The press that ends the idle cube finds no phase yet, so it does not open the settings as
    // well.
    if (LaunchMode() == TrainingSceneType::WarmUp && !_ports.warmUp->IsShowing() && arenaPress && _currentState)
        OpenWarmUpSettings();
    if (isSpinningCubeActive && !Flow().IsConfirmShowing() && (keyPress || arenaPress)) StartExercise();
    // The balls move before the phase runs, so the phase sees this frame's positions.
    _ports.balls->StepFrame();
    if (_currentState) _currentState->UpdateState();
}

// Only the answer phase can be confirmed: a confirm click at any other time is ignored.
void ExecuteProtocol::CheckAnswer()
{
    if (_currentState == _answer.get()) _answer->CheckAnswer(true);
}

void ExecuteProtocol::SetMode(const QString& mode)
{
    // Only "practice" has an effect, and only while a phase is running.
    if (mode == QLatin1String("practice") && _currentState) _currentState->ToTrialPresentationState();
}

// The three lists run in parallel: entry i of each describes the same pick, in the order of
// picking.
void ExecuteProtocol::AddChoice(int ball, int number, const QString& inputType)
{
    UserTargetChoicesList.push_back(ball);
    UserChoiceNumbers.push_back(number);
    UserChoiceInputs.push_back(inputType);
}

// Takes the same entry out of all three lists so that they stay aligned: removing ball 2 from {4,
// 2, 7} drops index 1 everywhere. A ball that was not chosen changes nothing. ClickCounter is left
// to the caller, as in Target::Select.
void ExecuteProtocol::RemoveChoice(int ball)
{
    const auto at = std::find(UserTargetChoicesList.begin(), UserTargetChoicesList.end(), ball);
    if (at == UserTargetChoicesList.end()) return;
    // Worked out before the erase, which makes the iterator invalid.
    const auto i = at - UserTargetChoicesList.begin();
    UserTargetChoicesList.erase(at);
    if (i < static_cast<long>(UserChoiceNumbers.size())) UserChoiceNumbers.erase(UserChoiceNumbers.begin() + i);
    if (i < static_cast<long>(UserChoiceInputs.size())) UserChoiceInputs.erase(UserChoiceInputs.begin() + i);
}
