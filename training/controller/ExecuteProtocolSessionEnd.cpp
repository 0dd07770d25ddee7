// The end of a session (its score, the final record, the next screen) and the hand-over
// from one assessment phase to the next.
#include "training/controller/ExecuteProtocol.h"

#include "core/Extensions.h"
#include "engine/core/Time.h"
#include "engine/core/WhileAlive.h"
#include "records/ItemsList.h"
#include "training/VXOEventManager.h"
#include "training/algorithms/NormalizedScores.h"
#include "training/algorithms/Stamina.h"
#include "engine/media/PersistentAudioHelper.h"
#include "training/controller/ExerciseStartSpeed.h"
#include "training/controller/TrialEventNames.h"
#include "training/recording/RecordedDataManager.h"

#include <cmath>

namespace {
// A half goes to the even neighbour.
int RoundedMean(const std::vector<float>& values)
{
    return static_cast<int>(std::nearbyint(Extensions::GetMean(values)));
}

QString JoinWithoutTrailingCommas(const QStringList& parts)
{
    // Gaps inside the list keep their place and just the end is trimmed: "A", "", "B", "" joins to
    // "A,,B," and is cut to "A,,B". A list of empty strings ends as an empty string.
    QString joined = parts.join(QLatin1Char(','));
    while (joined.endsWith(QLatin1Char(','))) joined.chop(1);
    return joined;
}

const QString FewerTargetText =
    QStringLiteral("<size=120%>Good work!</size>\n\nThe assessment will continue with 1 fewer target.");
const QString MoreTargetText =
    QStringLiteral("<size=120%>Good work!</size>\n\nThe assessment will continue with 1 additional target.");
const QString OverloadPhaseText = QStringLiteral(
    "<size=120%>Overload Phase</size>\n\nAt this stage the speed will be locked at a level slightly above your "
    "tracking ability. Don't worry about incorrect answers, as each target counts at this higher difficulty. "
    "Good luck!");
}

// Continue and cancel carry the same action, so the session moves on whichever of the two
// callbacks the flow runs, even with the cancel button hidden.
void ExecuteProtocol::ShowNotice(const QString& text, const QString& button, bool showFadeBG,
                                 std::function<void()> action)
{
    ConfirmNotice notice;
    notice.text = text;
    notice.icon = WarningColor::Hidden;
    notice.button = button;
    notice.hideCancel = true;
    notice.showFadeBG = showFadeBG;
    notice.isHideParentAfterClose = true;
    notice.onContinue = action;
    // The copy into onContinue has to come first: after this move, action can no longer be relied
    // on to hold a callable.
    notice.onCancel = std::move(action);
    _ports.flow->ShowConfirm(notice);
}

// Reached from OnCorrectionStateExitListner, or from HandleAssessment once the last phase is done.
// Outside a warm-up it works out the score, writes and saves the session record for "Full" play,
// then picks one of three closing screens.
void ExecuteProtocol::EndSession()
{
    _ports.events->TriggerEvent(TrialEventNames::OnExerciseEnd);
    PersistentAudioHelper::OnExerciseStop();
    Time::SetTimeScale(0);
    if (LaunchMode() == TrainingSceneType::WarmUp) {
        ShowCursor(true);
        // The callback holds the flow and not this controller, so it still works if the controller
        // is gone when the button is pressed. The warm-up returns before the record is touched.
        std::shared_ptr<SessionFlow> flow = _ports.flow;
        ShowNotice(QStringLiteral("You've reached the end of the demo. You will now return to the dashboard."),
                   QStringLiteral("Return"), false, [flow] { flow->ReturnToDashboard(); });
        return;
    }
    RecordedData& r = *_dataToRecord;
    r.iLastRun = 1;
    float score = 0;
    if (IsStaminaMode) {
        // With 5 lives at the start and 2 left, 3 count as lost. If the current algorithm is not a
        // Stamina, a temporary one built from the current speed and target count does the
        // calculation.
        const int livesLost = _staminaTotalLives - StaminaCurrentLives;
        if (auto* stamina = dynamic_cast<Stamina*>(_algorithm.get()))
            score = stamina->CalculateScore(_currentTrialNum, livesLost);
        else score = Stamina(_speed, _numberOfTargets).CalculateScore(_currentTrialNum, livesLost);
    } else if (IsAssessment) {
        // With one target OnCorrectionStateExitListner computes no overload score, so the phase
        // scores say nothing useful and the speed reached is used instead.
        score = _numberOfTargets == 1 ? _speed : Extensions::GetMean(_assessmentScores);
        r.fTrialDuration = static_cast<float>(RoundedMean(_assessmentTrialDurations));
    } else if (_algorithm) {
        score = _algorithm->CalculateScore();
    }
    const auto& sessions = *r.recordedTrialsList;
    // Entries 0 to 3 are the score's equivalents at 1 to 4 targets. The conversion starts from the
    // target count of the first recorded trial, since an assessment can change the count on the
    // way, or from the current count when nothing was recorded.
    const auto norm = CalculateNormalizedScores(score, sessions.empty() ? _numberOfTargets : sessions.front().iTargets);
    if (_playMode == QLatin1String("Full")) {
        const CurrentExerciseData e = _ports.dataStore->CurrentSelectedData();
        // Evaluate and SetEvaluation used several of these fields for single trials; from here
        // they hold session totals. Finding 27 of 30 targets makes the session unsuccessful.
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
        r.Pauses = ToItemsText(PauseData);
        if (IsStaminaMode) r.iTrials = _currentTrialNum;
        if (IsAssessment) {
            QStringList phases, modes;
            // A group without an exercise adds an empty entry, which keeps the two lists in step.
            // The joined texts replace the single-phase values that HandleAssessment stored.
            for (const CurrentSessionGroup& g : _ports.dataStore->SessionGroups()) {
                phases << g.sVXPPh;
                modes << (g.aVXe && !g.aVXe->empty() ? g.aVXe->front().Instance : QString());
            }
            r.sVXPPh = JoinWithoutTrailingCommas(phases);
            r.sVXe = JoinWithoutTrailingCommas(modes);
        }
        r.SubmitTrial();
        if (_ports.recorder) _ports.recorder->SaveTrialData(r);
    }
    // The popup shows the four-target equivalent unless a case below replaces it. Stamina
    // multiplies it by the trials played, so 1.5 over 20 trials shows 30; overload shows a
    // fraction such as 27 of 30.
    float base = norm[3];
    int fractionTotal = 0;
    if (IsStaminaMode) {
        base = norm[3] * static_cast<float>(_currentTrialNum);
    } else if (IsOverload) {
        base = static_cast<float>(_totalTargetsCorrectlySelected);
        fractionTotal = _totalTargetsToSelect;
    }
    // The core-plus trial adds nothing to _successfulTrialCount, so zero here means that no
    // ordinary trial succeeded. Saving has already happened above, so an invalid run in "Full"
    // play is still recorded.
    if (_corePlusTrial > 0 && _successfulTrialCount == 0) ShowInvalidRunPopup();
    else if (!IsAssessment) ShowPostTrainingPopup(base, fractionTotal);
    else _ports.flow->ShowAssessmentResult(_numberOfTargets, RoundedMean(_assessmentTrialDurations), score * 0.7f);
}

void ExecuteProtocol::ShowInvalidRunPopup()
{
    std::shared_ptr<SessionFlow> flow = _ports.flow;
    _ports.flow->ShowInvalidRun([flow] { flow->ExitExerciseIncomplete(); },
                                WhileAlive(this, [this] { ResetSession(true); }));
}

void ExecuteProtocol::ShowPostTrainingPopup(float scoreBase, int scoreFractionTotal)
{
    TrainingResultsData data;
    data.Score = scoreBase;
    data.ScoreTotal = scoreFractionTotal;
    if (_ports.probe->HasVXTA()) {
        data.VXTAScore = _ports.probe->Score();
        data.VXTAScoreTotal = _ports.probe->Total();
    }
    // Stamina is tested before overload, in the same order as in EndSession, so that title, text
    // and score belong together if both flags are set.
    if (IsStaminaMode) {
        data.ScoreTitle = QStringLiteral("Stamina Rating");
        data.ScoreDescription = QStringLiteral(
            "This score charts overall Vexora ability on a range of approximately 20-100 (but can go beyond). This "
            "score is calculated as a combination of speed, number of trials, target accuracy and the number of "
            "targets. It allows any user of any level to be compared directly to any other.");
    } else if (IsOverload) {
        data.ScoreDescription = QStringLiteral(
            "This represents the total number of targets correctly identified over the total amount of targets "
            "tracked during the session.");
    }
    _ports.flow->ShowPostTraining(data);
}

// Receives the mean overload score of the current phase, which is 0 with one target. It either
// lets the phase go on, restarts it with another target count, prepares the next phase or calls
// EndSession itself, which is why the caller returns straight afterwards.
void ExecuteProtocol::HandleAssessment(float runningSpeed)
{
    const float r = runningSpeed;
    auto nextPhase = WhileAlive(this, [this] { ResetSession(false); });
    if (_assessmentIndex == 1) {
        // In the second phase the duration follows the answers: up 1 with none missed, down 0.5
        // with one, down 1 with more, within 4 to 8. From 7.5 a full hit gives 8.5, cut to 8. The
        // record already has the duration played; the list gets the adjusted one.
        const int missed = _numberOfTargets - _targetsCorrectlySelected;
        _duration += missed == 0 ? 1.0f : missed == 1 ? -0.5f : -1.0f;
        _duration = std::clamp(_duration, 4.0f, 8.0f);
        _assessmentTrialDurations.push_back(_duration);
    }
    // From the fifth trial of the first phase, but not on its last, a score below 0.7 takes one
    // target away and one above 1.5 turns three into four. A drop from 3 to 2 can later be
    // followed by one to 1, where the adjusting stops.
    if (_assessmentIndex == 0 && _currentTrialNum >= 5 && _currentTrialNum < _numberOfTrials &&
        (_numberOfTargets == 2 || _numberOfTargets == 3)) {
        int targets = _numberOfTargets;
        QString text;
        if (r < 0.7f) {
            targets -= 1;
            text = FewerTargetText;
        } else if (r > 1.5f && _numberOfTargets == 3) {
            targets = 4;
            text = MoreTargetText;
        }
        if (targets != _numberOfTargets) {
            Time::SetTimeScale(0);
            _isPlaySpeedAudio = false;
            CurrentExerciseData e = _ports.dataStore->CurrentSelectedData();
            e.sTrialMode = QStringLiteral("FixedAdaptiveMini");
            e.iTargets = targets;
            // The result is indexed by target count minus one: going from 3 to 2 reads entry 1,
            // the two-target speed that corresponds to r at three.
            e.fInitial_Speed = CalculateNormalizedScores(r, _numberOfTargets)[static_cast<std::size_t>(targets - 1)];
            _ports.dataStore->SetCurrentSelectedData(e);
            // Scores made with the old target count would distort the new running mean.
            // _assessmentIndex stays as it is, so the same phase is played again.
            _runningSpeeds.clear();
            ShowNotice(text, QStringLiteral("Start"), false, nextPhase);
            return;
        }
    }
    if (_currentTrialNum < _numberOfTrials) return;
    _assessmentIndex += 1;
    const std::vector<CurrentSessionGroup> groups = _ports.dataStore->SessionGroups();
    if (_assessmentIndex >= static_cast<int>(groups.size())) {
        // EndSession averages _assessmentScores, so the last phase's score must be in the list
        // before the call.
        _assessmentScores.push_back(r);
        EndSession();
        return;
    }
    const CurrentSessionGroup& group = groups[static_cast<std::size_t>(_assessmentIndex)];
    const bool hasOption = group.aVXe && !group.aVXe->empty();
    Time::SetTimeScale(0);
    if (hasOption) _ports.dataStore->SetUpcomingExercise(group.aVXe->front());
    const float phaseScore = _algorithm ? _algorithm->CalculateScore() : _speed;
    auto& trials = *_dataToRecord->recordedTrialsList;
    if (!trials.empty()) trials.back().fScore = phaseScore;
    CurrentExerciseData e = _ports.dataStore->CurrentSelectedData();
    e.iTargets = _numberOfTargets;
    // With several targets the next phase starts midway between the algorithm's score and the
    // running score: 1.4 and 1.0 give 1.2. With one target r is 0 and averaging would halve the
    // speed. The same value is kept as this phase's score.
    e.fInitial_Speed = _numberOfTargets == 1 ? phaseScore : (phaseScore + r) * 0.5f;
    _ports.dataStore->SetCurrentSelectedData(e);
    _assessmentScores.push_back(e.fInitial_Speed);
    _runningSpeeds.clear();
    if (_assessmentIndex == 1) IsShowDuration = true;
    _dataToRecord->sVXPPh = group.sVXPPh;
    _dataToRecord->sVXe = hasOption ? group.aVXe->front().Instance : QString();
    if (_ports.recorder) _ports.recorder->SubmitVXoSessionInProgress(*_dataToRecord);
    ShowNotice(OverloadPhaseText, QStringLiteral("Start"), true, nextPhase);
}
