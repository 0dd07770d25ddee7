// The demo service's tours played for alex.trainee: the welcome plays and is marked seen, and
// is gone at the next sign-in; a failed trigger lets the next one play; a missing picture
// leaves its step without media.
#include "tests/onboarding/PlayerFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoService.h"

#include <gtest/gtest.h>

namespace {
const std::string kDemo = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo";
const char* kWelcomePicture = "/content/tours/welcome.png";
}

class DemoToursTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        ASSERT_TRUE(DemoService::Install(service, kDemo));
        data->AccessToken = QStringLiteral("demo-access-usr-1001");  // alex.trainee
    }
    // The trainee home's queue: the session count, then the welcome.
    void QueueTraineeHome()
    {
        EventSequence completed = Labelled("session", SequenceTrigger::CompleteSession);
        completed.Parameters = Json{{"sessionNumber", 6}};
        engine->QueuePopupEvent(std::move(completed));
        engine->QueuePopupEvent(Labelled("welcome"));
        engine->TriggerPopupQueue();
    }
};

TEST_F(DemoToursTest, TheWelcomePlaysIsMarkedSeenAndIsGoneAtTheNextSignIn)
{
    QueueTraineeHome();
    ASSERT_TRUE(PopupInits(1));
    EXPECT_EQ(events, QStringList({"session start", "session close 1 (1 out)", "welcome start"}))
        << "the session count arms the start highlight";
    EXPECT_EQ(popup->view._title->Text(), "Welcome to VXO Training");
    ASSERT_TRUE(StepUntil([&] { return popup->IsMediaLoaded(); }, 30));
    EXPECT_TRUE(popup->view._image->HasSprite()) << "the picture came from the service's public files";
    popup->view._closeButton->Press();
    ASSERT_TRUE(Pump([&] { return SeenMarks().size() == 1; }));
    EXPECT_EQ(SeenMarks()[0].QueryValue("sequenceId"), "welcome_enduser");
    EXPECT_EQ(events.back(), "welcome close 1 (0 out)");

    // The next sign-in: the login scene resets the engine, the home queues again.
    data->LoginCount++;
    engine->ResetOnboardingCalls();
    events.clear();
    QueueTraineeHome();
    ASSERT_TRUE(Settle(4));
    EXPECT_EQ(events, QStringList({"session start", "session close 1 (1 out)", "welcome start",
                                   "welcome close 0 (0 out)"}))
        << "the highlight is armed until the user opens it";
    EXPECT_EQ(popup->TotalRequestCounter(), 1) << "nothing plays a second time";
}

TEST_F(DemoToursTest, AFailedTriggerUncoversTheHomeAndTheNextTriggerPlays)
{
    service.SetNextFault(RouteKey::Exact("POST", kPath), Fault::Status(500, R"({"Message":"down"})"));
    QueueTraineeHome();
    ASSERT_TRUE(PopupInits(1));
    EXPECT_EQ(events, QStringList({"session start", "session close 0 (1 out)", "welcome start"}));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(popup->view._title->Text(), "Welcome to VXO Training");
}

TEST_F(DemoToursTest, AMissingPictureShowsItsStepWithoutMedia)
{
    service.SetNextFault(RouteKey::Exact("GET", kWelcomePicture), Fault::Status(404, "No such file"));
    QueueTraineeHome();
    ASSERT_TRUE(PopupInits(1));
    ASSERT_TRUE(StepUntil([&] { return popup->IsMediaLoaded(); }, 30));
    EXPECT_FALSE(popup->view._mediaContainer->isVisibleTo(popup->view._root));
    EXPECT_EQ(popup->view._title->Text(), "Welcome to VXO Training");
    EXPECT_TRUE(toasts.empty());
}
