// The demo service's highlight and how-to tours for alex.trainee: the session count arms the
// start button's highlight, whose pulse opens it; a sustain session never trained asks for its
// how-to first, and a failed request still starts the exercise.
#include "engine/core/EngineObject.h"
#include "tests/onboarding/PlayerFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoService.h"
#include "training/onboarding/OnboardingSessionChecker.h"

#include <gtest/gtest.h>

namespace {
// The macro must be a string literal, because the compiler joins it to the path that follows.
const std::string kDemo = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo";

// Stands in for the session data that the checker reads, with a scene type the test can change.
// The leading :: is needed because the method TrainingSceneType hides the global type of that name
// inside the class.
class SustainStore : public SessionCheckStore {
public:
    ::TrainingSceneType mode = ::TrainingSceneType::Training;
    std::vector<SessionData> sessions = std::vector<SessionData>(6);  // none of them sustain
    ::TrainingSceneType TrainingSceneType() const override { return mode; }
    CurrentExerciseData CurrentSelectedData() const override
    {
        CurrentExerciseData exercise;
        // With the other fields at their defaults, this selection is the one the request below
        // names "sustain".
        exercise.iCorePlusTrial = 2;
        return exercise;
    }
    const std::vector<SessionData>& Sessions() const override { return sessions; }
};
}

class DemoHighlightToursTest : public PlayerFixture {
protected:
    // The base runs first because service, data and engine come from it. If the demo service
    // cannot be installed, the assertion here keeps the test body from running.
    void SetUp() override
    {
        PlayerFixture::SetUp();
        ASSERT_TRUE(DemoService::Install(service, kDemo));
        data->AccessToken = QStringLiteral("demo-access-usr-1001");  // alex.trainee
        TourTriggersPort::Install(engine);
    }
    void TearDown() override
    {
        // The port was installed with the fixture's engine, so it is reset before the base is
        // taken down.
        TourTriggersPort::Reset();
        PlayerFixture::TearDown();
    }
    // Returns the guard, which the test activates in place of the exercise; the exercise becomes
    // active through it. Each call replaces the exercise member, so checks refer to the latest
    // one.
    QObject* GuardedExercise(std::shared_ptr<SessionCheckStore> store)
    {
        exercise = new EngineObject("Exercise", CurrentScene().Root());
        return OnboardingSessionChecker::Guard(exercise, std::move(store));
    }
    EngineObject* exercise = nullptr;
};

TEST_F(DemoHighlightToursTest, TheSessionCountArmsTheStartButtonAndItsPulseOpensTheHighlight)
{
    auto* start = new Button(QStringLiteral("Start session"), CurrentScene().View());
    start->setGeometry(900, 500, 160, 40);
    Engine::SetActive(start, true);
    OnboardingHighlightTarget* target = OnboardingHighlightTarget::Place(start, QStringLiteral("Start"));
    EventSequence completed = Labelled("session", SequenceTrigger::CompleteSession);
    completed.Parameters = Json{{"sessionNumber", 6}};
    engine->TriggerEvent(std::move(completed));
    // The button is armed some time after the event is triggered, so the test waits for it before
    // reading the sequence id.
    ASSERT_TRUE(Pump([&] { return target->IsActive; }));
    EXPECT_EQ(target->SequenceId, "highlight_get_started");
    EXPECT_EQ(events, QStringList({"session start", "session close 1 (0 out)"}));
    EXPECT_TRUE(target->PulseButton->isVisibleTo(start));

    target->PulseButton->onClick.Invoke();
    SequenceStepHighlight* highlight = player->_highlight;
    // The step is pressed only once the highlight holds time, that is, when it has finished
    // opening and waits for the user.
    ASSERT_TRUE(StepUntil([&] { return highlight->HoldsTime(); }, 5));
    EXPECT_EQ(highlight->view._title->Text(), "Your next session");
    highlight->view._nextButtons.front()->Press();
    // The seen mark is a request to the service and arrives after the press, hence the wait.
    ASSERT_TRUE(Pump([&] { return SeenMarks().size() == 1; }));
    EXPECT_EQ(SeenMarks()[0].QueryValue("sequenceId"), "highlight_get_started");
}

TEST_F(DemoHighlightToursTest, ASustainSessionNeverTrainedShowsItsHowToOverTheStartedExercise)
{
    Engine::SetActive(GuardedExercise(std::make_shared<SustainStore>()), true);
    ASSERT_TRUE(PopupInits(1));
    ASSERT_EQ(Triggers().size(), 1u);
    EXPECT_EQ(Triggers()[0].QueryValue("trigger"), "HowTo");
    EXPECT_EQ(Triggers()[0].body, R"({"name": "sustain"})");
    // The exercise is already active while the how-to is showing, so the popup lies over it and
    // does not hold it back.
    EXPECT_TRUE(Engine::ActiveInHierarchy(exercise));
    EXPECT_EQ(popup->view._title->Text(), "Sustained focus");
}

TEST_F(DemoHighlightToursTest, AFailedHowToRequestStillStartsTheExerciseWithOneToast)
{
    // Set before the guard is activated, as activation is what sends the request that has to fail.
    service.SetNextFault(RouteKey::Exact("POST", kPath), Fault::Status(500, R"({"Message":"down"})"));
    Engine::SetActive(GuardedExercise(std::make_shared<SustainStore>()), true);
    ASSERT_TRUE(Pump([&] { return Engine::ActiveInHierarchy(exercise); }));
    // Five more frames give a second toast time to appear before the count is checked.
    StepFrames(5);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(engine->RunningOnboardingCalls(), 0);
}

TEST_F(DemoHighlightToursTest, DemoWarmUpAndSetUpSendNothing)
{
    // Each scene type gets its own store and guard. The exercise must be active at once, with no
    // wait in between, because there is no reply to wait for.
    for (const ::TrainingSceneType mode :
         {::TrainingSceneType::Demo, ::TrainingSceneType::WarmUp, ::TrainingSceneType::InitialSetup}) {
        auto store = std::make_shared<SustainStore>();
        store->mode = mode;
        Engine::SetActive(GuardedExercise(store), true);
        EXPECT_TRUE(Engine::ActiveInHierarchy(exercise));
    }
    // A request sent late would still show up within these frames.
    StepFrames(5);
    EXPECT_TRUE(Triggers().empty());
}
