/*
 * Stands in for the data store, display, balls, warm-up popup, probe and end screens around a
 * session controller. What the controller asks for lands in public fields, lists and counters that
 * a test reads afterwards, and fields set by the test are what the getters hand back. Callbacks
 * given to the session flow are kept until the test fires them, while the probe runs its callbacks
 * at once unless it is told to hold them. No timer is involved, so what a call does is done when
 * it returns.
 */
#pragma once
// Fakes of the scene parts around the session controller, recording what they were asked.
#include "training/controller/BallSet.h"
#include "training/controller/SessionFlow.h"
#include "training/controller/SessionPopups.h"
#include "training/controller/TrainingDataStore.h"
#include "training/controller/TrainingHud.h"

#include <QStringList>
#include <gtest/gtest.h>

// The type TrainingSceneType is written with a leading :: because the method of the same name
// hides it inside the class.
class FakeDataStore : public TrainingDataStore {
public:
    ::TrainingSceneType mode = ::TrainingSceneType::Training;
    CurrentExerciseData exercise;
    std::optional<QString> phase;
    std::vector<CurrentSessionGroup> groups;
    bool assessment = false;
    QString vxe = "vxe-1";
    QString rendering = "2D";  // the configured display mode
    ::TrainingSceneType TrainingSceneType() const override { return mode; }
    CurrentExerciseData CurrentSelectedData() const override { return exercise; }
    void SetCurrentSelectedData(const CurrentExerciseData& e) override { exercise = e; }
    void SetSelectedVXeInstance(const QString& instance) override { vxe = instance; }
    std::vector<CurrentSessionGroup> SessionGroups() const override { return groups; }
    bool IsAssessmentProgram() const override { return assessment; }
    // A valid index gives that group's phase. Others, such as -1 or an index equal to the number
    // of groups, give the phase field, so with no groups set the field answers for every index.
    std::optional<QString> SessionGroupPhase(int i) const override
    {
        if (i >= 0 && i < static_cast<int>(groups.size())) return groups[static_cast<std::size_t>(i)].sVXPPh;
        return phase;
    }
    QString CurrentSessionID() const override { return "session-1"; }
    QString SelectedVXeInstance() const override { return vxe; }
    QString RenderingMode() const override { return rendering; }
};

class FakeHud : public TrainingHud {
public:
    QStringList countdownTexts;  // each distinct change
    bool pauseIndicator = false, arena = false, spinningCube = false;
    int inits = 0;
    void Init() override { ++inits; }
    void ShowPauseIndicator(bool on) override { pauseIndicator = on; }
    void SetCountdownText(const QString& t) override
    {
        // Only the last text is compared: 3, 3, 2, 2 is kept as 3, 2, and a text that comes back
        // later is added again.
        if (countdownTexts.isEmpty() || countdownTexts.back() != t) countdownTexts << t;
    }
    void ShowArena(bool on) override { arena = on; }
    void ShowSpinningCube(bool on) override { spinningCube = on; }
    QString targetCountText, currentScoreText;
    // The three flags that start as true let a test see that something was hidden; starting at
    // false, they would look the same with no call at all.
    bool targetCountCentred = false, currentScore = true, overloadScoreGroup = true, durationText = true;
    void SetTargetCountText(const QString& t) override { targetCountText = t; }
    void CentreTargetCountText(bool on) override { targetCountCentred = on; }
    void SetCurrentScoreText(const QString& t) override { currentScoreText = t; }
    void ShowCurrentScore(bool on) override { currentScore = on; }
    void ShowOverloadScoreGroup(bool on) override { overloadScoreGroup = on; }
    void ShowDurationText(bool on) override { durationText = on; }
    // The tracker: every mark drawn, in order, as "index:status/vxta" or "index:lost".
    QStringList marks;
    QList<int> stoppedAnimations;
    bool progressBar = false;
    void SetTrialMark(int i, const QString& status, const QString& vxta) override
    {
        // Mark 2 with "success" and "fail" becomes "2:success/fail". Both texts go in through one
        // arg call, so a % inside the first is not taken for a place marker.
        marks << QStringLiteral("%1:%2/%3").arg(i).arg(status, vxta);
    }
    void StopTrialMarkAnimation(int i) override { stoppedAnimations << i; }
    void SetLostLifeMark(int i) override { marks << QStringLiteral("%1:lost").arg(i); }
    void ShowProgressBar(bool on) override { progressBar = on; }
    // The last cursor asked for: an exercise scene name or a cursor kind's name.
    QString cursor;
    void SetCursorForScene(const QString& c) override { cursor = c; }
    void SetCursor(PointerCursor::Type t) override
    {
        // Indexed by the enum's value, so the names must stay in the order of PointerCursor::Type,
        // one for each kind. A kind inserted in the middle would shift the names after it.
        static const char* const names[] = {"Default", "Hand", "HandDrag", "HandHold", "Text", "Exercise", "Exercise3D"};
        cursor = names[static_cast<int>(t)];
    }
    // The system cursor: shown, hidden and locked as the controller asks.
    bool cursorVisible = true, cursorLocked = false;
    int cursorLocks = 0;
    void ShowCursor(bool on) override { cursorVisible = on; }
    bool IsCursorVisible() const override { return cursorVisible; }
    void LockCursor(bool on) override
    {
        cursorLocked = on;
        // Counts requests to lock, repeats included: on, on, off leaves cursorLocks at 2 and
        // cursorLocked false.
        cursorLocks += on ? 1 : 0;
    }
    bool paused = false;
    bool IsPaused() const override { return paused; }
    bool wallsOpaque = false;
    void SetWallsOpaque(bool on) override { wallsOpaque = on; }
};

class FakeBalls : public BallSet {
public:
    // Stays at -1 until CreateBalls is called, which keeps a request for 0 balls apart from no
    // request.
    int created = -1;
    int frozenChanges = 0;
    QList<float> releasedAt;
    void CreateBalls(int n) override { created = n; }
    // Counts calls and drops the argument, so it cannot tell whether the targets are frozen now.
    void FreezeTargets(bool) override { ++frozenChanges; }
    void AddInitialForce(float speed) override { releasedAt << speed; }
};

class FakeWarmUp : public WarmUpPopup {
public:
    bool showing = false;
    int shown = 0;
    void ShowPopup() override
    {
        showing = true;
        ++shown;
    }
    bool IsShowing() const override { return showing; }
    void Close()
    {
        // Cleared before OnClose runs, so a callback that asks finds the popup closed, and one
        // that opens it again leaves it showing.
        showing = false;
        if (OnClose) OnClose();
    }
    void Submit(int t, float d, float s)
    {
        // OnSubmit runs while the popup still counts as showing; OnClose follows through Close, so
        // one submission reaches both callbacks in that order.
        if (OnSubmit) OnSubmit(t, d, s);
        Close();
    }
};

// The probe: with nothing scripted each step goes on at once; hold makes the next-up and
// question steps wait until Release.
class FakeProbe : public TransferProbe {
public:
    bool inPopup = false, hasVXTA = false, delayAfterId = false, successful = false, hold = false;
    int score = 0, total = 0, trialsStarted = 0;
    QStringList steps;
    std::function<void()> pending;
    void ShowNextUpPopup(std::function<void()> next) override { Run("nextUp", std::move(next)); }
    // Has no callback to wait for, so hold does not affect it.
    void StartTrial() override
    {
        ++trialsStarted;
        steps << "start";
    }
    void EndTrialBeforeIdentification(std::function<void()> next) override { Run("before", std::move(next)); }
    void EndTrialAfterIdentification(std::function<void()> next) override { Run("after", std::move(next)); }
    bool DelayVXTAAfterID() const override { return delayAfterId; }
    bool WasVXTASuccessful() const override { return successful; }
    bool IsInVXTAPopup() const override { return inPopup; }
    bool HasVXTA() const override { return hasVXTA; }
    int Score() const override { return score; }
    int Total() const override { return total; }
    void Release()
    {
        // The callback is taken out and the state cleared before it runs, because it may lead to
        // another held step that fills pending and inPopup again. Clearing afterwards would lose
        // that step. With nothing pending, only the popup flag is cleared.
        auto next = std::move(pending);
        pending = nullptr;
        inPopup = false;
        if (next) next();
    }

private:
    void Run(const QString& step, std::function<void()> next)
    {
        steps << step;
        // Without hold the callback runs inside this call, so the controller has moved on before
        // the probe method returns, and next must not be empty. With hold there is room for one
        // callback: a second held step before Release replaces the first.
        if (hold) {
            pending = std::move(next);
            inPopup = true;
        } else {
            next();
        }
    }
};

// The screens after a session, recording what they were handed.
class FakeSessionFlow : public SessionFlow {
public:
    QList<TrainingResultsData> results;
    struct AssessmentResult {
        int targets;
        int duration;
        float speed;
    };
    QList<AssessmentResult> assessments;
    QList<ConfirmNotice> notices;
    int invalidRuns = 0, postDemos = 0, dashboards = 0, exits = 0;
    // Both come from the latest invalid-run screen and are empty before it; a test presses a
    // button by calling one.
    std::function<void()> tryAgain, returnAction;
    void ShowPostTraining(const TrainingResultsData& data) override { results << data; }
    void ShowAssessmentResult(int targets, int duration, float speed) override
    {
        assessments << AssessmentResult{targets, duration, speed};
    }
    void ShowInvalidRun(std::function<void()> onReturn, std::function<void()> onTryAgain) override
    {
        ++invalidRuns;
        returnAction = std::move(onReturn);
        tryAgain = std::move(onTryAgain);
    }
    void ShowPostDemo(std::function<void()> again) override
    {
        ++postDemos;
        showAgain = std::move(again);
    }
    std::function<void()> showAgain;
    void ShowConfirm(const ConfirmNotice& notice) override { notices << notice; }
    void ReturnToDashboard() override { ++dashboards; }
    void ExitExerciseIncomplete() override { ++exits; }
    // The trainee presses the last notice's button.
    void Continue()
    {
        // On an empty list this records a failure and leaves the function, so back() is not
        // reached. The notice stays in the list, so a second call presses the same button again.
        ASSERT_FALSE(notices.isEmpty());
        if (notices.back().onContinue) notices.back().onContinue();
    }
};
