// A whole session on the hand-stepped clock: idle cube, countdown, every trial, the end.
#include "core/data/DataManager.h"
#include "engine/input/Input.h"
#include "tests/training/controller/TrainingFixture.h"
#include "training/controller/DataManagerTrainingStore.h"
#include "training/states/TrialMovementState.h"

#include <cmath>

namespace {
// Two targets among four objects, so ball indexes run from 0 to 3. At 0.25 s a frame the 2 s of
// movement take 8 frames and the 1.5 s of feedback take 6. Most tests start from this exercise and
// change single fields.
CurrentExerciseData AdaptiveExercise()
{
    CurrentExerciseData e;
    e.sPlayMode = "Full";
    e.fInitial_Speed = 1.0f;
    e.sTrialMode = "FixedAdaptive";
    e.iTargets = 2;
    e.iObjects = 4;
    e.fTrialDuration = 2;
    e.iTrials = 3;
    e.fIndexDuration = 0;  // 2.5 s
    e.fAnswerDuration = 1.5f;
    e.VXeTemplate = "Core";
    return e;
}

// Frames a phase stays current, counted from the frame it became current.
int FramesIn(const QStringList& trace, int from, const QString& name)
{
    // Stops at the first other name, so a later return to the same phase is not counted. A start
    // index past the end, or one where another phase is current, gives 0.
    int n = 0;
    for (int i = from; i < trace.size() && trace[i] == name; ++i) ++n;
    return n;
}
}

class SessionRunTest : public TrainingFixture {};

// Runs the real store and recorder, with only the recording services faked, so it follows each
// trial from the controller into the captured data. The answers raise the speed once and lower it
// twice: 1.00, then 1.58 after the success, 1.00 after the first failure and 0.63 after the
// second.
TEST_F(SessionRunTest, AdaptiveSessionOfThreeTrialsRecordsSpeedsAndTimings)
{
    // The real data store, as the scene entry leaves it.
    DataManager store;
    store.TrainingSceneType = TrainingSceneType::Training;
    store.CurrentSelectedData = AdaptiveExercise();
    store.CurrentSessionID = "session-1";
    store.SelectedVXeInstance = "vxe-1";
    store.ConfigData.RenderingMode = "Anaglyph";
    auto services = std::make_shared<FakeRecordingServices>();
    auto* recorder = Engine::AddComponent<RecordedDataManager>(new EngineObject("Recorder", CurrentScene().Root()));
    recorder->SetServices(services);
    // The adapter gets the address of a local store, so the store has to outlive the frames
    // stepped here. The ports are set before the first Step, because that frame starts the
    // controller.
    ExecuteProtocol& p = MakeProtocol(std::make_shared<DataManagerTrainingStore>(&store), recorder);
    Step(Frame);  // starts: idle cube
    ASSERT_TRUE(p.IsSpinningCubeActive());
    StepFrames(20, Frame);
    EXPECT_EQ(StateName(), "none") << "nothing moves before a key";

    Input::InjectKeyDown(Qt::Key_Space);
    Step(Frame);
    Input::InjectKeyUp(Qt::Key_Space);
    EXPECT_FALSE(p.IsSpinningCubeActive());
    ASSERT_TRUE(StepUntilState("TrialPresentationState"));

    // success, fail, fail: targets are balls 0 and 1.
    const std::vector<std::vector<int>> script = {{0, 1}, {2, 3}, {0, 3}};
    // An answer changes the speed of the trial after it: the success in the first trial shows as
    // 1.58 in the second.
    const float expectedSpeeds[] = {1.00f, 1.58f, 1.00f};
    for (int trial = 0; trial < 3; ++trial) {
        QStringList trace;
        // The presentation is already current when the trace begins, after StepUntilState for the
        // first trial and after the correction for later ones. Without this entry the count would
        // be 9 instead of 10.
        trace << StateName();
        while (StateName() != "TrialAnswerState") {
            Step(Frame);
            trace << StateName();
        }
        EXPECT_EQ(FramesIn(trace, 0, "TrialPresentationState"), 10) << "2.5 s at 0.25 s a frame";
        // Index 10 follows the ten presentation entries, so a movement that starts early or late
        // fails here too. Entries 10 to 17 are movement and entry 18 is the answer phase that
        // ended the loop.
        EXPECT_EQ(FramesIn(trace, 10, "TrialMovementState"), 8) << "2 s of movement";
        EXPECT_FLOAT_EQ(p.PrevTrialSpeed(), expectedSpeeds[trial]);
        EXPECT_EQ(p.CurrentTrialCount(), trial + 1);
        // Two balls match the two targets, so the choice is complete at once and its 3 s begin: 12
        // frames of 0.25 s. The same 3 s are later expected as the response time.
        Choose(script[trial]);
        int answerFrames = 0;
        while (StateName() == "TrialAnswerState") {
            Step(Frame);
            ++answerFrames;
        }
        EXPECT_EQ(answerFrames, 12) << "a complete choice confirms itself after 3 s";
        EXPECT_EQ(StateName(), "TrialIdentificationState");
        // Identification lasts one frame, so a single Step has to reach the correction.
        Step(Frame);
        ASSERT_EQ(StateName(), "TrialCorrectionState");
        int feedbackFrames = 0;
        while (StateName() == "TrialCorrectionState") {
            Step(Frame);
            ++feedbackFrames;
        }
        EXPECT_EQ(feedbackFrames, 6) << "1.5 s of feedback";
    }

    EXPECT_EQ(Time::TimeScale(), 0.0f) << "the end freezes the scene";
    // The last failure still lowers the speed although no trial follows, and the final record
    // carries this value.
    EXPECT_FLOAT_EQ(p.Speed(), 0.63f);
    EXPECT_EQ(p.SuccessList(), (QStringList{"success", "fail", "fail"}));

    ASSERT_TRUE(store.Captured_Data.has_value()) << "made on first use when the login scene never ran";
    const auto& trials = store.Captured_Data->Sessions;
    ASSERT_EQ(trials.size(), 4u) << "three trials and the final record";
    const double speeds[] = {1.0, 1.58, 1.0};
    const bool success[] = {true, false, false};
    // Against targets 0 and 1, the choice {0, 1} finds both, {2, 3} none and {0, 3} one. One of
    // two still counts as a failure.
    const int correct[] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(static_cast<float>(trials[i].fDifficultySpeed), static_cast<float>(speeds[i]));
        EXPECT_EQ(trials[i].bIsSuccess, success[i]);
        EXPECT_EQ(trials[i].iNumberOfCorrectSelections, correct[i]);
        EXPECT_FLOAT_EQ(trials[i].fResponseTime, 3.0f);
        EXPECT_FLOAT_EQ(trials[i].fTrialDuration, 2.0f);
        // iLastRun tells the records apart: 0 on the three trials, 1 on the closing record at
        // index 3.
        EXPECT_EQ(trials[i].iLastRun, 0);
        EXPECT_EQ(trials[i].SessionID, "session-1");
        EXPECT_EQ(trials[i].sVXe, "vxe-1");
        EXPECT_EQ(trials[i].sRenderingMode, "Anaglyph");
        EXPECT_EQ(trials[i].iTrials, 3);
    }
    // Stored ids count from 1, so balls 0 and 1 appear as 1 and 2. The whole text is compared, key
    // order and spacing included.
    EXPECT_EQ(trials[0].UserInput,
              R"({"Items":[{"sTargetId":1,"sInputType":"mouse"},{"sTargetId":2,"sInputType":"mouse"}]})");
    const TrialData& last = trials[3];
    EXPECT_EQ(last.iLastRun, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(last.fDifficultySpeed), 0.63f);
    // The geometric mean of 1.58 and 0.63 is about 0.998; the factor 1.5 for 2 targets then gives
    // about 1.497.
    const float score = std::pow(1.58f * 0.63f, 0.5f);
    EXPECT_NEAR(last.fScore, score, 1e-5);
    EXPECT_NEAR(last.fNormAt1, score * 1.5f, 1e-5) << "normalised from 2 targets";
    // Three choices of two balls make 6 selections, of which 2 + 0 + 1 = 3 were targets.
    EXPECT_EQ(last.iNumberOfTotalSelections, 6);
    EXPECT_EQ(last.iNumberOfCorrectSelections, 3);
    EXPECT_FALSE(last.bIsSuccess);
    EXPECT_FLOAT_EQ(last.fAverageResponseTime, 3.0f);
    ASSERT_EQ(services->notices.size(), 1u) << "announced once, at start";
    EXPECT_EQ(services->notices[0].SessionID, "session-1");
    EXPECT_EQ(services->notices[0].sTrialMode, "FixedAdaptive");
    // Compares the pointers and not the contents, so an equal copy of the list would fail.
    EXPECT_EQ(recorder->Recorded().recordedTrialsList, p.DataToRecord().recordedTrialsList)
        << "the recording component shares the controller's trial list";
    EXPECT_EQ(recorder->Recorded().VXeTemplate, "Core");
    EXPECT_FLOAT_EQ(recorder->Recorded().fInitialSpeed, 1.0f);
    EXPECT_EQ(PlayedCount("trialSuccess"), 1);
    EXPECT_EQ(PlayedCount("trialFailure"), 2);
    EXPECT_EQ(PlayedCount("trackingStart"), 3);

    // Trials used up: the presentation stays current in frozen time, nothing else happens.
    StepFrames(50, Frame);
    // The 50 frames would be 12.5 s of running time, five times the presentation, so only the time
    // scale of 0 keeps a fourth trial from moving on.
    EXPECT_EQ(StateName(), "TrialPresentationState");
    EXPECT_EQ(store.Captured_Data->Sessions.size(), 4u);
}

TEST_F(SessionRunTest, OverloadScoresReachTheSharedTrialListAndTheFinalCapturedData)
{
    data->exercise = AdaptiveExercise();
    data->exercise.sTrialMode = "FixedOverload";
    data->exercise.iTrials = 2;
    ExecuteProtocol& p = MakeProtocol();
    Step(Frame);
    PressKey(Qt::Key_A);
    // Targets are balls 0 and 1: both found, then one of them.
    for (const std::vector<int>& choice : {std::vector<int>{0, 1}, std::vector<int>{0, 2}}) {
        ASSERT_TRUE(StepUntilState("TrialAnswerState"));
        Choose(choice);
        PressKey(Qt::Key_Return);
        // The controller enters the presentation once more after the last trial, so this wait
        // succeeds for the second choice too.
        ASSERT_TRUE(StepUntilState("TrialPresentationState"));
    }
    ASSERT_EQ(Time::TimeScale(), 0.0f) << "the session has ended";

    // Running scores at speed 1 and 2 targets: (2 - 0.5) / (2 - 0.5) + 0.5 = 1.5 after the
    // first trial, (3 - 1) / (4 - 1) + 0.5 after the second; RST is their running mean.
    const float first = 1.5f, second = 2.0f / 3.0f + 0.5f;
    const float expectedScore[] = {first, second};
    // In numbers, the scores are 1.5 and about 1.167, and the running means are 1.5 and about
    // 1.333.
    const float expectedRst[] = {first, (first + second) / 2};
    const auto& list = *p.DataToRecord().recordedTrialsList;
    const auto& captured = data->Captured_Data().Sessions;
    // Both lists also receive the closing record, so two trials make three entries; the loop below
    // stops before it.
    ASSERT_EQ(list.size(), 3u);
    ASSERT_EQ(captured.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(list[i].fOverloadScore, expectedScore[i], 1e-5);
        EXPECT_NEAR(list[i].fRunningSpeedThreshold, expectedRst[i], 1e-5);
        EXPECT_NEAR(captured[i].fOverloadScore, expectedScore[i], 1e-5);
        EXPECT_NEAR(captured[i].fRunningSpeedThreshold, expectedRst[i], 1e-5);
    }
    EXPECT_EQ(captured[2].iLastRun, 1);
}

// The setting of 3 adds one trial and not three: 10 + 1 = 11. The total is already known after the
// first frame, before a key is pressed.
TEST_F(SessionRunTest, CorePlusTrialComesOnTopOfTheTrials)
{
    data->exercise = AdaptiveExercise();
    data->exercise.iTrials = 10;
    data->exercise.iCorePlusTrial = 3;
    ExecuteProtocol& p = MakeProtocol();
    Step(Frame);
    EXPECT_EQ(p.TotalTrialCount(), 11);
}

TEST_F(SessionRunTest, EnterConfirmsAtOnceAndAnIncompleteChoiceIsIgnored)
{
    data->exercise = AdaptiveExercise();
    MakeProtocol();
    Step(Frame);
    PressKey(Qt::Key_A);
    ASSERT_TRUE(StepUntilState("TrialAnswerState"));

    Choose({0});  // one of two
    // The key and the event both try to confirm one ball where two are needed. The 20 frames that
    // follow are 5 s, more than the 3 s after which a complete choice confirms itself, so that way
    // is covered as well.
    PressKey(Qt::Key_Return);
    protocol->Events().TriggerEvent("OnCheckAnswer");
    StepFrames(20, Frame);
    EXPECT_EQ(StateName(), "TrialAnswerState") << "the wrong number of balls never confirms";

    Choose({0, 1});
    Step(Frame);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(StateName(), "TrialIdentificationState");
    // One frame for the ignored Enter, 20 of waiting, one after the new choice and one for the
    // accepted Enter make 23, and 23 times 0.25 s is 5.75 s. The time runs from the start of the
    // answer phase, not from the completed choice.
    EXPECT_FLOAT_EQ(protocol->DataToRecord().fResponseTime, 5.75f) << "23 answer frames up to the confirmation";
}

TEST_F(SessionRunTest, ConfirmActionOutsideTheAnswerPhaseDoesNothing)
{
    data->exercise = AdaptiveExercise();
    MakeProtocol();
    Step(Frame);
    PressKey(Qt::Key_A);
    ASSERT_TRUE(StepUntilState("TrialMovementState"));
    // The choice is complete, so the phase is what keeps the event from confirming it.
    Choose({0, 1});
    protocol->Events().TriggerEvent("oncheckanswer");
    EXPECT_EQ(StateName(), "TrialMovementState");
}

TEST_F(SessionRunTest, TimeScaleZeroFreezesTheTimersButNotTheFrameDriver)
{
    data->exercise = AdaptiveExercise();
    MakeProtocol();
    Step(Frame);
    PressKey(Qt::Key_A);
    ASSERT_TRUE(StepUntilState("TrialMovementState"));
    StepFrames(3, Frame);
    // Read 3 frames into a movement of 8, so the timer is partway and a frame that still counted
    // would change it.
    const float movementTimer = protocol->MovementState().Timer();
    Time::SetTimeScale(0);
    StepFrames(100, Frame);
    EXPECT_EQ(StateName(), "TrialMovementState");
    EXPECT_FLOAT_EQ(protocol->MovementState().Timer(), movementTimer);

    Time::SetTimeScale(1);
    ASSERT_TRUE(StepUntilState("TrialAnswerState"));
    Choose({0, 1});
    // Time stays frozen from here to the end of the test; ResetTrainingEnvironment sets the scale
    // back to 1 for the next one.
    Time::SetTimeScale(0);
    StepFrames(40, Frame);
    EXPECT_EQ(StateName(), "TrialAnswerState") << "the 3 s of the choice stand still";
    PressKey(Qt::Key_Return);
    EXPECT_EQ(StateName(), "TrialIdentificationState") << "a key still confirms";
    Step(Frame);
    EXPECT_EQ(StateName(), "TrialCorrectionState") << "identification does not depend on time";
    // In running time the feedback would be over after 6 of these 40 frames.
    StepFrames(40, Frame);
    EXPECT_EQ(StateName(), "TrialCorrectionState");
}

TEST_F(SessionRunTest, PracticePlayEndsEachAnswerWithoutEvaluation)
{
    data->exercise = AdaptiveExercise();
    data->exercise.sPlayMode = "practice";
    MakeProtocol();
    Step(Frame);
    PressKey(Qt::Key_A);
    ASSERT_TRUE(StepUntilState("TrialAnswerState"));
    // No choice has been made, yet one frame leads straight to the next presentation.
    Step(Frame);
    EXPECT_EQ(StateName(), "TrialPresentationState");
    EXPECT_TRUE(protocol->SuccessList().isEmpty());
    EXPECT_TRUE(data->Captured_Data().Sessions.empty());
}

// Durations are in seconds as the exercise holds them, with the frames expected at 0.25 s each.
// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must differ between rows.
struct PhaseTimesRow {
    const char* name;
    float indexDuration, answerDuration;
    int presentationFrames, feedbackFrames;
};

class PhaseTimes : public SessionRunTest, public ::testing::WithParamInterface<PhaseTimesRow> {};

TEST_P(PhaseTimes, PresentationAndFeedbackLengths)
{
    const PhaseTimesRow row = GetParam();
    data->exercise = AdaptiveExercise();
    data->exercise.fIndexDuration = row.indexDuration;
    data->exercise.fAnswerDuration = row.answerDuration;
    MakeProtocol();
    Step(Frame);
    PressKey(Qt::Key_A);
    ASSERT_TRUE(StepUntilState("TrialPresentationState"));
    int frames = 0;
    // The count starts on the frame that made the presentation current, so 4 s gives 4 / 0.25 =
    // 16.
    while (StateName() == "TrialPresentationState") {
        Step(Frame);
        ++frames;
    }
    EXPECT_EQ(frames, row.presentationFrames);
    ASSERT_TRUE(StepUntilState("TrialAnswerState"));
    Choose({0, 1});
    PressKey(Qt::Key_Return);
    // Enter leads to identification and this Step to the correction, so the next count begins on
    // its first frame.
    Step(Frame);
    frames = 0;
    while (StateName() == "TrialCorrectionState") {
        Step(Frame);
        ++frames;
    }
    EXPECT_EQ(frames, row.feedbackFrames);
}

INSTANTIATE_TEST_SUITE_P(Rows, PhaseTimes,
                         ::testing::Values(PhaseTimesRow{"zero_means_2_5_s", 0, 0, 10, 10},
                                           PhaseTimesRow{"four_second_presentation_first_included", 4, 1.5f, 16, 6},
                                           PhaseTimesRow{"negative_means_2_5_s", -1, -3, 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// One session record from the first trial to the submission, the recorder's: the controller
// writes each trial into it once, the data store holds a handle on it (the results step reads
// it there) and the submission sends it; nothing copies the trials back and forth.
TEST_F(SessionRunTest, EachTrialIsWrittenOnceIntoTheRecordersRecordWhichIsSubmitted)
{
    DataManager store;
    store.TrainingSceneType = TrainingSceneType::Training;
    store.CurrentSelectedData = AdaptiveExercise();
    store.CurrentSessionID = "session-1";
    // The first session test leaves this empty; here store and recorder must still end up on one
    // record when the store already had its own.
    store.Captured_Data = CapturedData{};  // the login scene's empty record
    auto services = std::make_shared<FakeRecordingServices>();
    auto* recorder = Engine::AddComponent<RecordedDataManager>(new EngineObject("Recorder", CurrentScene().Root()));
    recorder->SetServices(services);
    ExecuteProtocol& p = MakeProtocol(std::make_shared<DataManagerTrainingStore>(&store), recorder);
    Step(Frame);
    PressKey(Qt::Key_A);

    // Holding the handle keeps the record alive, so a later address match cannot come from a new
    // object in the same place.
    const std::shared_ptr<CapturedData> record = recorder->Recorded().Session;
    ASSERT_TRUE(record);
    EXPECT_EQ(p.DataToRecord().Session, record) << "the controller records into the recorder's record";
    EXPECT_EQ(store.Captured_Data.Shared(), record) << "the store holds a handle, not a copy";
    for (std::size_t trial = 1; trial <= 3; ++trial) {
        ASSERT_TRUE(StepUntilState("TrialAnswerState"));
        Choose({0, 1});
        PressKey(Qt::Key_Return);
        ASSERT_TRUE(StepUntilState("TrialPresentationState"));
        // The closing record is added as the third trial ends, so the count goes 1, 2, 4.
        EXPECT_EQ(record->Sessions.size(), trial == 3 ? 4u : trial) << "written once, into the record";
        EXPECT_EQ(&store.Captured_Data->Sessions, &record->Sessions);
    }
    ASSERT_EQ(Time::TimeScale(), 0.0f) << "the session has ended";
    EXPECT_EQ(record->Sessions.back().iLastRun, 1);

    const TrialData* trials = record->Sessions.data();
    bool sent = false;
    // The result is checked right after the call, so the fake services have to answer before it
    // returns.
    recorder->SubmitRecordedData([&](bool ok) { sent = ok; });
    EXPECT_TRUE(sent);
    ASSERT_EQ(services->submittedRecords.size(), 1u);
    EXPECT_EQ(services->submittedRecords[0], record.get()) << "the submission sends the recorder's record";
    EXPECT_EQ(record->Sessions.data(), trials) << "the trials are not written again on the way out";
    EXPECT_EQ(record->Sessions.size(), 4u);
    EXPECT_EQ(record->VXeTemplate, "Core") << "the session values are written into the record";
    EXPECT_EQ(store.Captured_Data.Shared(), record);
}
