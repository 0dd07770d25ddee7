// The training scene's session checker: which exercise type asks for its how-to tour first,
// and when the exercise shows.
#include "core/tours/TourTriggers.h"
#include "engine/core/EngineObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/QStringPrinter.h"
#include "training/onboarding/OnboardingSessionChecker.h"

#include <QStringList>

namespace {
// Keeps the events it is asked to trigger and answers none of them. A test plays the tour's reply
// by calling OnStart on a kept event, so nothing shows the exercise before the test wants it.
class RecordingTours : public TourTriggers {
public:
    std::vector<EventSequence> fired;
    void TriggerEvent(EventSequence sequence) override { fired.push_back(std::move(sequence)); }
};

// The getters read the public fields at the moment of the call, so a test sets the mode, exercise
// and history on the fake directly. Sessions() hands out a reference to the member, valid only
// while the fake lives.
class FakeStore : public SessionCheckStore {
public:
    ::TrainingSceneType mode = ::TrainingSceneType::Training;
    CurrentExerciseData exercise;
    std::vector<SessionData> sessions;
    ::TrainingSceneType TrainingSceneType() const override { return mode; }
    CurrentExerciseData CurrentSelectedData() const override { return exercise; }
    const std::vector<SessionData>& Sessions() const override { return sessions; }
};

// Starts from a default record and lets the caller set just the field that matters, so each
// history entry shows which exercise type it stands for.
SessionData Past(std::function<void(SessionData&)> set)
{
    SessionData s;
    set(s);
    return s;
}
}

TEST(OnboardingSessionCheckerTypes, TheFirstRowThatHoldsOnTrimmedLowerCasedTextsDecides)
{
    // `exercise` edits a default exercise, `past` is the history, `done` the expected return value
    // and `type` the expected out parameter. A type text goes with done == false; done == true
    // goes with an empty one.
    struct Case {
        const char* name;
        std::function<void(CurrentExerciseData&)> exercise;
        std::vector<SessionData> past;
        bool done;
        QString type;
    };
    // Serves two purposes: for overload and stamina it is a history of another type, which must
    // not count as trained; for sustain it counts although its 3 trials differ from the exercise's
    // 2.
    const SessionData sustain = Past([](SessionData& s) { s.iCorePlusTrials = 3; });
    // The first row has a dynamic session in its history. Had the dynamic rule decided, the result
    // would be done; false with "distribute" proves that the target text is looked at earlier,
    // after trimming and lower-casing.
    const Case cases[] = {
        {"distribute in capitals with blanks wins over dynamic",
         [](CurrentExerciseData& e) {
             e.BlueTargets = " DISTRIBUTE ";
             e.bDynamic = true;
         },
         {Past([](SessionData& s) { s.bDynamic = true; })}, false, "distribute"},
        {"overload never trained", [](CurrentExerciseData& e) { e.sTrialMode = "Overload"; }, {sustain}, false, "overload"},
        {"overload trained before", [](CurrentExerciseData& e) { e.sTrialMode = "Overload"; },
         {Past([](SessionData& s) { s.sTrialMode = " OVERLOAD"; })}, true, ""},
        {"selective", [](CurrentExerciseData& e) { e.BlueTargets = "selective"; }, {}, false, "selective"},
        {"stamina never trained", [](CurrentExerciseData& e) { e.sTrialMode = "Stamina"; }, {sustain}, false, "stamina"},
        {"sustain after a sustain session", [](CurrentExerciseData& e) { e.iCorePlusTrial = 2; }, {sustain}, true, ""},
        {"sustain never trained", [](CurrentExerciseData& e) { e.iCorePlusTrial = 2; }, {}, false, "sustain"},
        {"dynamic trained before", [](CurrentExerciseData& e) { e.bDynamic = true; },
         {Past([](SessionData& s) { s.bDynamic = true; })}, true, ""},
        {"no row: nothing to show", [](CurrentExerciseData& e) { e.sTrialMode = "classic"; }, {}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentExerciseData exercise;
        c.exercise(exercise);
        // A value no row expects, so the rows with an empty type fail if the call leaves the out
        // parameter untouched.
        QString type = "stale";
        EXPECT_EQ(OnboardingSessionChecker::HasDoneSessionType(exercise, c.past, type), c.done);
        EXPECT_EQ(type, c.type);
    }
}

class OnboardingSessionCheckerTest : public EngineFixture {
protected:
    // The base fixture goes first because the exercise is hung under the current scene's root.
    // TearDown runs the other way round.
    void SetUp() override
    {
        EngineFixture::SetUp();
        tours = std::make_shared<RecordingTours>();
        TourTriggersPort::Install(tours);
        store = std::make_shared<FakeStore>();
        exercise = new EngineObject("Exercise", CurrentScene().Root());
    }
    void TearDown() override
    {
        // The port is set through static calls, outside the fixture object, so it is reset here to
        // keep this test's recorder out of the next test.
        TourTriggersPort::Reset();
        EngineFixture::TearDown();
    }
    std::shared_ptr<RecordingTours> tours;
    std::shared_ptr<FakeStore> store;
    EngineObject* exercise = nullptr;
};

TEST_F(OnboardingSessionCheckerTest, ANewTypeInTrainingAsksForItsHowToAndShowsTheExerciseOnStart)
{
    store->exercise.sTrialMode = "Stamina";
    // Guard hides the exercise at once and returns the gate; the check itself waits until the gate
    // is enabled.
    QObject* gate = OnboardingSessionChecker::Guard(exercise, store);
    EXPECT_FALSE(Engine::ActiveSelf(exercise));
    Engine::SetActive(gate, true);
    ASSERT_EQ(tours->fired.size(), 1u);
    const EventSequence& howTo = tours->fired[0];
    EXPECT_EQ(howTo.Trigger, SequenceTrigger::HowTo);
    EXPECT_EQ(howTo.Parameters->dump(), R"({"name":"stamina"})");
    EXPECT_FALSE(howTo.IsBypassCount);
    EXPECT_FALSE(Engine::ActiveInHierarchy(exercise)) << "hidden until the reply";
    // Plays the tour's part. The request alone leaves the exercise hidden; this callback is what
    // shows it.
    howTo.OnStart();
    EXPECT_TRUE(Engine::ActiveInHierarchy(exercise));
}

TEST_F(OnboardingSessionCheckerTest, OtherModesKnownTypesAndTypelessExercisesStartAtOnceWithoutARequest)
{
    struct Case {
        const char* name;
        TrainingSceneType mode;
        bool newType;
    };
    // In the first three rows the exercise is of a type with no past session, so only the mode can
    // hold back the request. The last row has an exercise that matches no type.
    for (const Case c : {Case{"demo", TrainingSceneType::Demo, true}, Case{"warm-up", TrainingSceneType::WarmUp, true},
                         Case{"display set-up", TrainingSceneType::InitialSetup, true},
                         Case{"open training, no row", TrainingSceneType::OpenTraining, false}}) {
        SCOPED_TRACE(c.name);
        tours->fired.clear();
        auto* content = new EngineObject("Exercise", CurrentScene().Root());
        store->mode = c.mode;
        // Without this reset the iCorePlusTrial of an earlier row would carry over into the open
        // training row, which must have no type.
        store->exercise = {};
        if (c.newType) store->exercise.iCorePlusTrial = 1;
        Engine::SetActive(OnboardingSessionChecker::Guard(content, store), true);
        EXPECT_TRUE(Engine::ActiveInHierarchy(content));
        EXPECT_TRUE(tours->fired.empty());
    }
}

TEST_F(OnboardingSessionCheckerTest, ItActsEachTimeItIsEnabledAndLogsAContentAlreadyActive)
{
    store->exercise.bDynamic = true;
    QObject* gate = OnboardingSessionChecker::Guard(exercise, store);
    Engine::SetActive(gate, true);
    // Makes the content active, so that the second enabling below meets it that way.
    tours->fired[0].OnStart();
    Engine::SetActive(gate, false);
    Engine::SetActive(gate, true);  // the content is still active: logged, then checked again
    // The history stays empty throughout, so the dynamic type is still new at the second check:
    // one request per enabling makes 2.
    EXPECT_EQ(tours->fired.size(), 2u);
}
