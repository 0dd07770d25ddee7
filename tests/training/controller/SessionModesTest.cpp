// Whole sessions of each trial mode on the real balls, with scripted picks: records, lives,
// tracker marks, clips, scores and the screen that follows; the assessment's phases.
#include "tests/training/controller/TrainingFixture.h"
#include "training/algorithms/NormalizedScores.h"
#include "training/algorithms/Stamina.h"
#include "training/states/TrialAnswerState.h"

#include <algorithm>
#include <cmath>

namespace {
// Base exercise for the session tests. The phases last one second each, so a trial passes in few
// frames and stays within the step limits of the helpers below.
CurrentExerciseData Exercise(const QString& trialMode, int targets, int objects, int trials)
{
    CurrentExerciseData e;
    // Full makes the session close its last record, with iLastRun set to 1. Tests that clear the
    // play mode expect iLastRun to stay 0 and no final record.
    e.sPlayMode = "Full";
    e.fInitial_Speed = 1.0f;
    e.sTrialMode = trialMode;
    e.iTargets = targets;
    e.iObjects = objects;
    e.fTrialDuration = 1;
    e.iTrials = trials;
    e.fIndexDuration = 1;
    e.fAnswerDuration = 1;
    e.VXeTemplate = "Core";
    return e;
}
}

// Plays sessions through the public controls. A test fills in data->exercise, calls Begin once and
// then Play for each trial; Play uses Answer, which uses Pick to choose the balls. Expectations
// are read from the fixture's HUD, flow and data objects.
class SessionModesTest : public TrainingFixture {
protected:
    // Starts the session on the real balls and leaves the idle cube.
    void Begin()
    {
        MakeProtocol();
        // The real balls have to be in place before the first frame, in which the protocol starts
        // and takes its set-up.
        UseArena(5);
        Step(Frame);
        PressKey(Qt::Key_A);
    }
    // The order matters to callers: with selective blue targets, the first entry is the blue one.
    std::vector<int> Targets() const { return protocol->SelectedTargetsList(); }
    std::vector<int> NonTargets() const
    {
        std::vector<int> others;
        for (int i = 0; i < arena->BallCount(); ++i)
            if (!arena->TargetAt(i).IsTarget) others.push_back(i);
        return others;
    }
    // found targets, then balls that are not targets up to the target count, in this order.
    std::vector<int> Pick(int found)
    {
        // With 3 targets, Pick(1) returns the first target and the two lowest-numbered other
        // balls. found must not exceed the target count, and the exercise needs enough other balls
        // to fill the gap.
        const auto targets = Targets();
        std::vector<int> picks(targets.begin(), targets.begin() + found);
        const auto others = NonTargets();
        for (int i = 0; static_cast<int>(picks.size()) < protocol->NumberOfTargets(); ++i)
            picks.push_back(others[static_cast<std::size_t>(i)]);
        return picks;
    }
    // One trial: waits for the answer phase, chooses the balls as the pointer does and
    // confirms; returns false when no answer phase came.
    bool Answer(int found)
    {
        if (!StepUntilState("TrialAnswerState")) return false;
        const std::vector<int> balls = Pick(found);
        for (const int b : balls) Click(b);
        // Shows that each click was taken as a choice; a click that missed would otherwise look
        // like a wrong answer later.
        EXPECT_EQ(protocol->ClickCounter, static_cast<int>(balls.size()));
        PressKey(Qt::Key_Return);
        return true;
    }
    // A stopped clock marks the end of the session, but also an assessment notice between two
    // phases. A test that needs to know which one looks at the flow object.
    bool Ended() const { return Time::TimeScale() == 0.0f; }
    // The core-plus trial has no answer phase: it moves, is lit, and goes on by itself.
    void PassCorePlus()
    {
        ASSERT_TRUE(StepUntilState("TrialMovementState"));
        // Two waits are needed: the state is still movement at first, and the end of the trial can
        // be looked for once that state has been left.
        ASSERT_TRUE(StepUntil([&] { return StateName() != "TrialMovementState"; }, 200, Frame));
        StepUntilEndOfTrial();
    }
    void StepUntilEndOfTrial()
    {
        // Stops at whichever comes first, the end or the next trial's presentation. Running out of
        // the 200 frames is not reported here, so callers check the outcome themselves.
        StepUntil([&] { return Ended() || StateName() == "TrialPresentationState"; }, 200, Frame);
    }
    void Play(int found)
    {
        // A failed ASSERT leaves Play but not the calling test, so loops around Play carry their
        // own limit on the number of trials.
        ASSERT_TRUE(Answer(found));
        StepUntilEndOfTrial();
    }
    // Refers to the live list, which grows with each recorded trial. Keep an index rather than a
    // reference to an entry when more trials follow.
    const std::vector<TrialData>& Trials() { return data->Captured_Data().Sessions; }
    void ExpectMarksInRange()
    {
        for (const QString& m : hud->marks) {
            // A mark is written as index, colon, result. The part before the colon is taken, so
            // 12:lost gives 12, and that must lie below the tracker's length.
            const int i = m.section(':', 0, 0).toInt();
            EXPECT_GE(i, 0) << m.toStdString();
            EXPECT_LT(i, protocol->TrialTrackerCount()) << m.toStdString();
        }
    }
};

TEST_F(SessionModesTest, SelectiveNeedsTheBlueTargetFirst)
{
    data->exercise = Exercise("FixedOverride", 2, 6, 2);
    data->exercise.BlueTargets = "selective";
    Begin();
    ASSERT_TRUE(StepUntilState("TrialAnswerState"));
    const auto targets = Targets();
    ASSERT_TRUE(arena->TargetAt(targets[0]).IsBlue);
    EXPECT_EQ(arena->TargetAt(targets[1]).RendererMaterial, Target::Material::Default)
        << "the presentation's colours are gone";
    // Red target first, then the blue one: every target chosen, yet a failure with 1 correct.
    for (const int b : {targets[1], targets[0]}) arena->TargetAt(b).Select(Target::InputType::Mouse);
    PressKey(Qt::Key_Return);
    StepUntilEndOfTrial();
    ASSERT_EQ(Trials().size(), 1u);
    EXPECT_FALSE(Trials()[0].bIsSuccess);
    EXPECT_EQ(Trials()[0].iNumberOfCorrectSelections, 1);
    EXPECT_EQ(PlayedCount("trialFailure"), 1);

    ASSERT_TRUE(StepUntilState("TrialAnswerState"));
    // The indices come from the first trial and still fit, since the session keeps its targets
    // from one trial to the next. Blue goes first this time, which makes the same two balls a
    // success.
    for (const int b : {targets[0], targets[1]}) arena->TargetAt(b).Select(Target::InputType::Keyboard);
    PressKey(Qt::Key_Return);
    StepUntilEndOfTrial();
    ASSERT_TRUE(Ended());
    EXPECT_TRUE(Trials()[1].bIsSuccess);
    EXPECT_EQ(Trials()[1].iNumberOfCorrectSelections, 2);
    EXPECT_TRUE(Trials()[1].UserInput.contains("keyboard"));
    // The text after the slash is the probe question's result, empty here because no question was
    // asked.
    EXPECT_EQ(hud->marks, (QStringList{"0:fail/", "1:success/"}));
    EXPECT_EQ(arena->TargetAt(targets[0]).RendererMaterial, Target::Material::Blue) << "lit again after identification";
    EXPECT_EQ(arena->TargetAt(targets[1]).RendererMaterial, Target::Material::Red);
    ExpectMarksInRange();
}

// Two targets give 13 lives. Finding none costs 2 (13 to 11), finding one costs 1 (11 to 10), and
// finding both costs nothing; five more empty trials use up the last 10.
TEST_F(SessionModesTest, StaminaLosesALifePerMissedTargetAndEndsAtNone)
{
    data->exercise = Exercise("stamina", 2, 6, 3);
    Begin();
    EXPECT_EQ(protocol->StaminaCurrentLives, 13);
    Play(0);
    EXPECT_EQ(protocol->StaminaCurrentLives, 11);
    EXPECT_EQ(hud->marks, (QStringList{"12:lost", "11:lost"})) << "lost lives from the end of the tracker";
    Play(1);
    EXPECT_EQ(protocol->StaminaCurrentLives, 10);
    Play(2);
    EXPECT_EQ(protocol->StaminaCurrentLives, 10) << "a success costs nothing";
    int trials = 3;
    while (!Ended()) {
        Play(0);
        // The trial limit of the exercise does not end a stamina session, so the loop needs its
        // own bound in case the lives stop falling.
        ++trials;
        ASSERT_LT(trials, 20);
    }
    EXPECT_EQ(protocol->StaminaCurrentLives, 0);
    EXPECT_EQ(trials, 8) << "10 lives at 2 a trial, beyond the 3 trials of the exercise";
    ExpectMarksInRange();
    ASSERT_EQ(flow->results.size(), 1);
    // The expected rating is worked out again from speed 1 and 2 targets, with the 8 trials run
    // and the 13 lives at the start.
    const float score = Stamina(1, 2).CalculateScore(8, 13);
    const auto norm = CalculateNormalizedScores(score, 2);
    // Index 3 holds the score normalized to four targets, and stamina multiplies it by the trials
    // run.
    EXPECT_NEAR(flow->results[0].Score, norm[3] * 8, 1e-4);
    EXPECT_EQ(flow->results[0].ScoreTotal, 0);
    EXPECT_EQ(flow->results[0].ScoreTitle, "Stamina Rating");
    EXPECT_TRUE(flow->results[0].ScoreDescription.startsWith("This score charts overall Vexora ability"));
    EXPECT_EQ(Trials().back().iTrials, 8) << "the trials actually run";
    EXPECT_EQ(Trials().back().iLastRun, 1);
}

TEST_F(SessionModesTest, OverloadCountsTargetsFoundAndShowsAFraction)
{
    data->exercise = Exercise("FixedOverload", 3, 7, 2);
    Begin();
    Play(2);
    EXPECT_EQ(PlayedCount("trialNeutral"), 1) << "some found: neutral";
    // Sound and record differ on purpose: two of three targets sounds neutral but still counts as
    // a failed trial.
    EXPECT_EQ(protocol->SuccessList(), QStringList{"fail"});
    EXPECT_EQ(hud->targetCountText, "2/3   Targets");
    EXPECT_TRUE(hud->currentScoreText.startsWith("Current Score   "));
    Play(3);
    ASSERT_TRUE(Ended());
    // Both trials count in full: 3 + 3 targets to find and 2 + 3 found, which the result shows as
    // 5 of 6.
    EXPECT_EQ(protocol->TotalTargetsToSelect(), 6);
    EXPECT_EQ(protocol->TotalTargetsCorrectlySelected(), 5);
    ASSERT_EQ(flow->results.size(), 1);
    EXPECT_EQ(flow->results[0].Score, 5);
    EXPECT_EQ(flow->results[0].ScoreTotal, 6);
    EXPECT_TRUE(flow->results[0].ScoreDescription.startsWith("This represents the total number of targets"));
}

TEST_F(SessionModesTest, FixedSessionShowsTheScoreAtFourTargets)
{
    data->exercise = Exercise("FixedOverride", 3, 6, 2);
    data->exercise.fInitial_Speed = 2;
    Begin();
    Play(3);
    Play(1);
    ASSERT_TRUE(Ended());
    ASSERT_EQ(flow->results.size(), 1);
    // Neighbouring target counts differ by a factor of 1.5. The score of 2 was reached with three
    // targets, so one target gives 4.5, two give 3, and four give 2 / 1.5 = 1.3333, the value
    // shown.
    EXPECT_NEAR(flow->results[0].Score, 1.3333f, 1e-4);
    const TrialData& last = Trials().back();
    EXPECT_NEAR(last.fNormAt1, 4.5, 1e-4);
    EXPECT_NEAR(last.fNormAt2, 3.0, 1e-4);
    EXPECT_NEAR(last.fNormAt3, 2.0, 1e-4);
    EXPECT_FLOAT_EQ(last.fScore, 2);
    // Selections are summed over the session: 3 + 3 made, and 3 + 1 of them correct.
    EXPECT_EQ(last.iNumberOfTotalSelections, 6);
    EXPECT_EQ(last.iNumberOfCorrectSelections, 4);
    EXPECT_EQ(hud->marks, (QStringList{"0:success/", "1:fail/"}));
    EXPECT_EQ(hud->stoppedAnimations, QList<int>{0}) << "a mark animates for 3 s";
    // The second mark was drawn at the end of the session. Its 3 s cannot run out on a stopped
    // clock, so the list must still hold just mark 0.
    StepFrames(20, Frame);
    EXPECT_EQ(hud->stoppedAnimations, QList<int>{0}) << "time stands still after the end";
}

struct ModeRow {
    const char* name;
    const char* trialMode;
    // One-based turn at which the core-plus trial runs; 0 means the session has none.
    int corePlusTrial;
};

class EveryMode : public SessionModesTest, public ::testing::WithParamInterface<ModeRow> {};

// Each mode ends with one result and its record; the tracker is never drawn past its end.
TEST_P(EveryMode, EndsWithTheResultAndMarksInRange)
{
    const ModeRow row = GetParam();
    data->exercise = Exercise(row.trialMode, 2, 5, 3);
    data->exercise.iCorePlusTrial = row.corePlusTrial;
    data->exercise.fCorePlusDuration = 1;
    Begin();
    // The bound has to leave room for stamina: 13 lives, falling by 2, 1 and 0 in turn, run out in
    // the 13th trial.
    for (int trial = 0; trial < 30 && !Ended(); ++trial) {
        // CurrentTrialCount is the number of trials behind, so adding 1 gives the one about to
        // run. A core-plus trial has no answer phase, and calling Play for it would wait in vain.
        if (protocol->CorePlusTrial() > 0 && protocol->CurrentTrialCount() + 1 == protocol->CorePlusTrial()) {
            PassCorePlus();
            continue;
        }
        // The number found cycles through 0, 1 and 2, and a core-plus turn uses up its place in
        // the cycle. Each row still gets a full success, without which a core-plus session would
        // be refused instead of showing a result.
        Play(trial % 3);
    }
    ASSERT_TRUE(Ended());
    ExpectMarksInRange();
    ASSERT_EQ(flow->results.size(), 1);
    EXPECT_EQ(Trials().back().iLastRun, 1);
    const float trials = protocol->IsStaminaMode ? static_cast<float>(protocol->CurrentTrialCount()) : 1.0f;
    EXPECT_NEAR(flow->results[0].Score, Trials().back().fNormAt4 * trials, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Rows, EveryMode,
                         ::testing::Values(ModeRow{"adaptive", "FixedAdaptive", 0},
                                           ModeRow{"adaptive_core_plus_first", "FixedAdaptive", 1},
                                           ModeRow{"fixed", "FixedOverride", 0},
                                           ModeRow{"sustain_core_plus", "FixedSustain", 2},
                                           ModeRow{"stamina", "stamina", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionModesTest, CorePlusAsTheLastTrialStillEndsTheSession)
{
    data->exercise = Exercise("FixedAdaptive", 2, 5, 2);
    // The exercise has 2 trials, so turn 3 lies just past them. The session must wait for it after
    // the second answer and not end early.
    data->exercise.iCorePlusTrial = 3;
    data->exercise.fCorePlusDuration = 1;
    Begin();
    Play(2);
    Play(2);
    EXPECT_FALSE(Ended());
    PassCorePlus();
    ASSERT_TRUE(Ended());
    EXPECT_EQ(flow->results.size(), 1);
    EXPECT_EQ(Trials().size(), 3u) << "two trials and the final record; the core-plus one is not recorded";
    ExpectMarksInRange();
}

TEST_F(SessionModesTest, CorePlusSessionWithoutASuccessIsRefused)
{
    data->exercise = Exercise("FixedAdaptive", 2, 5, 1);
    data->exercise.iCorePlusTrial = 1;
    data->exercise.fCorePlusDuration = 1;
    data->exercise.sPlayMode = "";  // refused whatever the play mode
    Begin();
    ASSERT_TRUE(StepUntilState("TrialMovementState"));
    EXPECT_TRUE(hud->progressBar) << "the core-plus trial shows its progress";
    PassCorePlus();
    // Finding no target in the one answered trial leaves the session without a success, which is
    // what gets it refused.
    Play(0);
    ASSERT_TRUE(Ended());
    EXPECT_EQ(flow->invalidRuns, 1);
    EXPECT_TRUE(flow->results.isEmpty());
    EXPECT_EQ(Trials().size(), 1u) << "not Full: the record is not closed";
    flow->returnAction();
    EXPECT_EQ(flow->exits, 1);
    flow->tryAgain();
    EXPECT_TRUE(protocol->IsSpinningCubeActive()) << "the whole session again, from the idle cube";
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(SessionModesTest, WarmUpEndsWithTheReturnNotice)
{
    data->mode = TrainingSceneType::WarmUp;
    data->exercise = Exercise("FixedOverride", 2, 5, 1);
    Begin();
    // No ball is chosen and nothing is confirmed: the warm-up has to run to its end by itself.
    ASSERT_TRUE(StepUntil([&] { return Ended(); }, 200, Frame));
    EXPECT_EQ(PlayedCount("trialFailure") + PlayedCount("trialSuccess") + PlayedCount("trialNeutral"), 0)
        << "no evaluation, no feedback sounds";
    EXPECT_TRUE(protocol->SuccessList().isEmpty());
    EXPECT_EQ(Trials().size(), 1u) << "the trial is still recorded";
    ASSERT_EQ(flow->notices.size(), 1);
    const ConfirmNotice& n = flow->notices[0];
    EXPECT_EQ(n.text, "You've reached the end of the demo. You will now return to the dashboard.");
    EXPECT_EQ(n.icon, WarningColor::Hidden);
    EXPECT_EQ(n.button, "Return");
    EXPECT_TRUE(n.hideCancel);
    EXPECT_FALSE(n.showFadeBG);
    EXPECT_TRUE(n.isHideParentAfterClose);
    flow->Continue();
    // Cancel is hidden but still has an action. It goes to the dashboard just as Continue did,
    // which makes two visits.
    n.onCancel();
    EXPECT_EQ(flow->dashboards, 2);
    EXPECT_TRUE(flow->results.isEmpty());
}

TEST_F(SessionModesTest, DemoFailsWithoutAnswerAndOffersThePostDemoPopupLater)
{
    data->mode = TrainingSceneType::Demo;
    // No exercise is set, because the demo brings its own: 3 targets, 6 s and a single trial.
    Begin();
    ASSERT_TRUE(StepUntil([&] { return !protocol->SuccessList().isEmpty(); }, 400, Frame));
    EXPECT_EQ(protocol->SuccessList(), QStringList{"fail"}) << "evaluated with no choices";
    EXPECT_EQ(PlayedCount("trialFailure"), 1);
    EXPECT_EQ(StateName(), "none");
    // Eleven frames stay short of the 3 s delay and the twelfth reaches it. The clock must keep
    // running after the demo's trial for this to happen.
    StepFrames(11, Frame);
    EXPECT_EQ(flow->postDemos, 0);
    Step(Frame);
    EXPECT_EQ(flow->postDemos, 1) << "3 s after identification";
    flow->showAgain();
    EXPECT_EQ(protocol->CurrentTrialCount(), 0);
}

TEST_F(SessionModesTest, ProbeBeforeIdentificationHoldsTheAnswerPhase)
{
    data->exercise = Exercise("FixedOverride", 2, 5, 2);
    Begin();
    ASSERT_TRUE(StepUntilState("TrialMovementState"));
    // Set while the balls still move, so the hold is in force when the protocol asks its question
    // before identification.
    probe->hold = true;
    ASSERT_TRUE(StepUntilState("none"));
    StepFrames(10, Frame);
    EXPECT_EQ(StateName(), "none") << "waiting for the question";
    EXPECT_EQ(probe->steps.back(), "before");
    // Keys and clicks on balls are ignored while the question shows.
    arena->EnableWallColliders(false);
    Click(0);
    EXPECT_EQ(protocol->ClickCounter, 0);
    probe->hold = false;
    // The waiting answer phase starts inside this call; no frame is stepped before the state is
    // checked.
    probe->Release();
    EXPECT_EQ(StateName(), "TrialAnswerState");
}

TEST_F(SessionModesTest, HoverChangesTheCursorInTheAnswerPhaseOnly)
{
    // With a single ball there is nothing else for the ray to hit first, and ball 0 is sure to be
    // the target.
    data->exercise = Exercise("FixedOverride", 1, 1, 1);
    Begin();
    const QVector3D camera = arena->Geometry().cameraPosition;
    ASSERT_TRUE(StepUntilState("TrialMovementState"));
    // Cleared so that a cursor change during the movement would show up as text here.
    hud->cursor.clear();
    arena->PointerMove(camera, arena->TargetAt(0).Position() - camera);
    EXPECT_TRUE(hud->cursor.isEmpty()) << "not in the answer phase";
    // A ray straight up misses the ball. It takes the pointer off before the answer phase, so that
    // phase begins with the plain hand cursor.
    arena->PointerMove(camera, {0, 1, 0});
    ASSERT_TRUE(StepUntilState("TrialAnswerState"));
    EXPECT_EQ(hud->cursor, "HandHold");
    arena->PointerMove(camera, arena->TargetAt(0).Position() - camera);
    EXPECT_EQ(arena->HoveredBall(), 0);
    EXPECT_EQ(hud->cursor, "Exercise");
    EXPECT_TRUE(protocol->AnswerState().IsHoveringTarget());
    arena->PointerMove(camera, {0, 1, 0});
    EXPECT_EQ(hud->cursor, "HandHold");
    EXPECT_FALSE(protocol->AnswerState().IsHoveringTarget());
}

TEST_F(SessionModesTest, ProbeAfterIdentificationSplitsTheFeedback)
{
    data->exercise = Exercise("FixedOverride", 2, 5, 2);
    // Asks the question after identification, which cuts the feedback in two: a first part before
    // the question and the rest once it has been answered.
    probe->delayAfterId = true;
    probe->hasVXTA = true;
    probe->successful = true;
    Begin();
    ASSERT_TRUE(Answer(2));
    probe->hold = true;
    Step(Frame);
    // The first word is the trial's result and the second the probe's. The trial result stands;
    // the second part alone changes when the probe answer comes in.
    EXPECT_EQ(hud->marks, QStringList{"0:success/success"});
    EXPECT_EQ(StateName(), "TrialCorrectionState") << "0.8 s of feedback first";
    // Three frames fall short of the 0.8 s and the fourth passes it, so the question must not show
    // before then.
    StepFrames(3, Frame);
    EXPECT_EQ(StateName(), "TrialCorrectionState");
    Step(Frame);
    EXPECT_EQ(StateName(), "none") << "then the question";
    protocol->OnResultVXTATrial(false);
    EXPECT_EQ(hud->marks.back(), "0:success/fail") << "the mark is redrawn with the answer";
    probe->hold = false;
    probe->Release();
    EXPECT_EQ(StateName(), "TrialCorrectionState");
}

TEST_F(SessionModesTest, PostTrainingCarriesTheProbeScore)
{
    data->exercise = Exercise("FixedOverride", 2, 5, 1);
    // Without Full the session still reaches its result screen, with the probe's 3 of 4 beside the
    // score, but its record stays open.
    data->exercise.sPlayMode = "";
    probe->hasVXTA = true;
    probe->score = 3;
    probe->total = 4;
    Begin();
    Play(2);
    ASSERT_EQ(flow->results.size(), 1);
    EXPECT_EQ(flow->results[0].VXTAScore, 3);
    EXPECT_EQ(flow->results[0].VXTAScoreTotal, 4);
    EXPECT_EQ(Trials().size(), 1u) << "not Full: nothing closed";
    EXPECT_EQ(Trials()[0].iLastRun, 0);
}

// Phase 0 (3 targets) drops a target after trial 5, restarts with 2, then the duration
// phase adjusts the trial time until the result screen.
TEST_F(SessionModesTest, AssessmentPhases)
{
    data->assessment = true;
    data->exercise = Exercise("FixedAdaptiveMini", 3, 7, 6);
    data->exercise.fTrialDuration = 6;
    CurrentSessionGroup first, second;
    first.sVXPPh = "ph-0";
    second.sVXPPh = "ph-1";
    VXe a, b;
    a.Instance = "vxe-a";
    b.Instance = "vxe-b";
    b = [&] {
        VXe v = b;
        v.sTrialMode = "FixedOverload";
        v.iTrials = 3;
        // Nine differs on purpose from the 2 targets the session will have reached, so the check
        // further down can prove that the option's count is ignored.
        v.iTargets = 9;
        v.iObjects = 7;
        v.fTrialDuration = 6;
        v.fIndexDuration = 1;
        v.fAnswerDuration = 1;
        v.sPlayMode = "Full";
        return v;
    }();
    first.aVXe = std::vector<VXe>{a};
    second.aVXe = std::vector<VXe>{b};
    data->groups = {first, second};
    Begin();
    ASSERT_TRUE(protocol->IsAssessment);
    // Five of the six trials: the target count is decided after the fifth, so the phase stops here
    // and not at its own end.
    for (int trial = 0; trial < 5; ++trial) Play(1);  // one of three: the running score falls below 0.7
    ASSERT_TRUE(Ended());
    ExpectMarksInRange();
    // The next run has its own tracker, and ExpectMarksInRange compares with the current length;
    // old marks would be judged by the wrong one.
    hud->marks.clear();
    ASSERT_EQ(flow->notices.size(), 1);
    EXPECT_EQ(flow->notices[0].text,
              "<size=120%>Good work!</size>\n\nThe assessment will continue with 1 fewer target.");
    EXPECT_EQ(flow->notices[0].button, "Start");
    EXPECT_FALSE(flow->notices[0].showFadeBG);
    const float r = Trials()[4].fRunningSpeedThreshold;
    ASSERT_LT(r, 0.7f);
    EXPECT_EQ(data->exercise.sTrialMode, "FixedAdaptiveMini");
    EXPECT_EQ(data->exercise.iTargets, 2);
    // One target fewer is paid for with speed: a running score of 0.6, for example, would give a
    // start speed of 0.9.
    EXPECT_NEAR(data->exercise.fInitial_Speed, r * 1.5f, 1e-5);

    flow->Continue();
    EXPECT_EQ(protocol->NumberOfTargets(), 2);
    EXPECT_EQ(protocol->CurrentTrialCount(), 0);
    // Finding both targets does not raise the count from 2, so this run is not cut short and ends
    // after its full six trials.
    for (int trial = 0; trial < 6; ++trial) Play(2);
    ExpectMarksInRange();
    hud->marks.clear();
    ASSERT_EQ(flow->notices.size(), 2);
    EXPECT_TRUE(flow->notices[1].text.startsWith("<size=120%>Overload Phase</size>\n\nAt this stage the speed"));
    EXPECT_TRUE(flow->notices[1].showFadeBG);
    EXPECT_EQ(protocol->AssessmentIndex(), 1);
    EXPECT_TRUE(protocol->IsShowDuration);
    EXPECT_EQ(data->vxe, "vxe-b");
    EXPECT_EQ(data->exercise.iTargets, 2) << "the count reached, not the option's";
    EXPECT_EQ(data->exercise.sTrialMode, "FixedOverload");
    ASSERT_EQ(protocol->AssessmentScores().size(), 1u);
    // The score of the adaptive phase becomes the start speed of the overload phase, both in the
    // stored exercise and in the running protocol.
    const float handed = protocol->AssessmentScores()[0];
    EXPECT_FLOAT_EQ(data->exercise.fInitial_Speed, handed);
    const float phaseScore = Trials().back().fScore;
    EXPECT_GT(phaseScore, 0) << "the phase score in its last trial";
    // Kept as an index because later trials are added to the same list and may move its entries.
    const std::size_t phaseEnd = Trials().size() - 1;

    flow->Continue();
    EXPECT_FLOAT_EQ(protocol->Speed(), handed);
    // The trial time starts at 6 s and follows each answer: both found adds 1 (7), one missed
    // takes off 0.5 (6.5), both missed takes off 1 (5.5).
    Play(2);
    EXPECT_FLOAT_EQ(protocol->Duration(), 7);
    Play(1);
    EXPECT_FLOAT_EQ(protocol->Duration(), 6.5f);
    Play(0);
    EXPECT_FLOAT_EQ(protocol->Duration(), 5.5f);
    ASSERT_TRUE(Ended());
    ExpectMarksInRange();
    ASSERT_EQ(flow->assessments.size(), 1);
    EXPECT_EQ(flow->assessments[0].targets, 2);
    // The mean is 19 / 3 = 6.33, reported as the whole number 6 and stored as the last record's
    // trial duration too.
    EXPECT_EQ(flow->assessments[0].duration, 6) << "mean of 7, 6.5 and 5.5";
    ASSERT_EQ(protocol->AssessmentScores().size(), 2u);
    // Both phases weigh the same in the assessment score, and the suggested speed is 0.7 times
    // that mean.
    const float score = (protocol->AssessmentScores()[0] + protocol->AssessmentScores()[1]) / 2;
    EXPECT_NEAR(flow->assessments[0].speed, score * 0.7f, 1e-5);
    const TrialData& last = Trials().back();
    EXPECT_EQ(last.iLastRun, 1);
    // The closing record names both phases and both exercises, joined by commas in the order they
    // were run.
    EXPECT_EQ(last.sVXPPh, "ph-0,ph-1");
    EXPECT_EQ(last.sVXe, "vxe-a,vxe-b");
    EXPECT_FLOAT_EQ(last.fTrialDuration, 6);
    EXPECT_FLOAT_EQ(Trials()[phaseEnd].fScore, phaseScore) << "kept after later trials were recorded";
    EXPECT_TRUE(flow->results.isEmpty());
}

// Start and expected trial time in seconds around one answer in which the given number of the two
// targets is missed.
struct DurationRow {
    int missed;
    float start, expected;
};

class DurationPhase : public SessionModesTest, public ::testing::WithParamInterface<DurationRow> {};

TEST_P(DurationPhase, AdjustsAndClamps)
{
    const DurationRow row = GetParam();
    data->assessment = true;
    data->exercise = Exercise("FixedOverload", 2, 5, 3);
    data->exercise.fTrialDuration = row.start;
    // The groups carry no exercise of their own, so the second phase goes on from the trial time
    // set above, and the row's start value is what gets adjusted.
    CurrentSessionGroup g0, g1;
    g0.sVXPPh = "a";
    g1.sVXPPh = "b";
    data->groups = {g0, g1};
    Begin();
    // Three full successes finish the first phase, which leaves the trial time alone; the
    // adjustment belongs to the second phase.
    for (int t = 0; t < 3; ++t) Play(2);
    ASSERT_EQ(flow->notices.size(), 1);
    flow->Continue();
    ASSERT_EQ(protocol->AssessmentIndex(), 1);
    Play(2 - row.missed);
    EXPECT_FLOAT_EQ(protocol->Duration(), row.expected);
}

// From 6 s there is room for the full steps of +1, -0.5 and -1. The last two rows sit on the
// limits, where a success at 8 s and a double miss at 4 s change nothing.
INSTANTIATE_TEST_SUITE_P(Rows, DurationPhase,
                         ::testing::Values(DurationRow{0, 6, 7}, DurationRow{1, 6, 5.5f}, DurationRow{2, 6, 5},
                                           DurationRow{0, 8, 8}, DurationRow{2, 4, 4}));

struct TargetPhaseRow {
    const char* name;
    int targets, found;
    const char* notice;  // empty: no change
    int newTargets;
};

class TargetPhase : public SessionModesTest, public ::testing::WithParamInterface<TargetPhaseRow> {};

TEST_P(TargetPhase, AfterTheFifthTrial)
{
    const TargetPhaseRow row = GetParam();
    data->assessment = true;
    // Seven trials keep the fifth from also being the last, so a stop there can come from the
    // target decision alone.
    data->exercise = Exercise("FixedAdaptiveMini", row.targets, 8, 7);
    CurrentSessionGroup g0, g1;
    data->groups = {g0, g1};
    Begin();
    for (int t = 0; t < 4; ++t) Play(row.found);
    EXPECT_TRUE(flow->notices.isEmpty()) << "not before the fifth trial";
    Play(row.found);
    const float r = Trials().back().fRunningSpeedThreshold;
    if (QString(row.notice).isEmpty()) {
        EXPECT_TRUE(flow->notices.isEmpty()) << r;
        EXPECT_FALSE(Ended());
        return;
    }
    ASSERT_EQ(flow->notices.size(), 1) << r;
    EXPECT_EQ(flow->notices[0].text,
              "<size=120%>Good work!</size>\n\nThe assessment will continue with 1 " + QString(row.notice) + ".");
    EXPECT_EQ(data->exercise.iTargets, row.newTargets);
    // Speed and target count trade at a factor of 1.5: dropping a target multiplies the running
    // score by it, and adding one divides by it. A score of 1.5 would start four targets at speed
    // 1.
    const float expected = row.newTargets < row.targets ? r * 1.5f : r / 1.5f;
    EXPECT_NEAR(data->exercise.fInitial_Speed, expected, 1e-4);
    EXPECT_EQ(data->exercise.sTrialMode, "FixedAdaptiveMini");
}

// Three targets can move either way. Two with strong answers and four with weak ones keep their
// count, and the phase then runs on without a notice.
INSTANTIATE_TEST_SUITE_P(Rows, TargetPhase,
                         ::testing::Values(TargetPhaseRow{"three_weak", 3, 1, "fewer target", 2},
                                           TargetPhaseRow{"three_strong", 3, 3, "additional target", 4},
                                           TargetPhaseRow{"two_strong_stays", 2, 2, "", 2},
                                           TargetPhaseRow{"four_never_changes", 4, 1, "", 4}),
                         [](const auto& info) { return std::string(info.param.name); });
