// The tour tester panel: its buttons from the packaged asset, the three roads of a trigger
// button, the reset of the user's tours and the panel's close.
#include "core/SceneNames.h"
#include "core/insider/DebugTrigger.h"
#include "core/tours/TourTriggers.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Label.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {
// Takes the place of the real tours and keeps each sequence whole, including its button callbacks,
// so that a test can call them afterwards.
class RecordingTours : public TourTriggers {
public:
    std::vector<EventSequence> fired;
    void TriggerEvent(EventSequence sequence) override { fired.push_back(std::move(sequence)); }
};
}

class DebugTriggerTest : public DataFixture {
protected:
    void SetUp() override
    {
        // Set before anything else, so that whatever the set-up loads finds the packaged assets.
        qputenv("APP_ASSETS_DIR", APP_SOURCE_DIR "/assets");
        DataFixture::SetUp();
        StartDataManager();
        data->AccessToken = "token-1";
        tours = std::make_shared<RecordingTours>();
        // The port is process-wide and is reset in TearDown. Ownership is shared, so the test can
        // read `fired` from the same object the port calls.
        TourTriggersPort::Install(tours);
        SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
        CurrentScene().View()->resize(1280, 800);
        CurrentScene().View()->show();
        Step();
        // Looked up after the scene has loaded and run a frame; each test then starts with the
        // panel open.
        panel = DebugTrigger::Instance();
        panel->SetActive(true);
    }
    void TearDown() override
    {
        TourTriggersPort::Reset();
        DataFixture::TearDown();
    }
    // The panel's button for `label`.
    DebugTriggerButton* ButtonFor(const QString& label) const
    {
        // The entries are QPointers, so a destroyed button reads as null and is passed over.
        // ADD_FAILURE records a missing label but does not end the test.
        for (const QPointer<DebugTriggerButton>& b : panel->_buttons)
            if (b && qobject_cast<Button*>(b->Host())->Text() == label) return b;
        ADD_FAILURE() << "no button " << label.toStdString();
        return nullptr;
    }
    static Button* Of(DebugTriggerButton* b) { return qobject_cast<Button*>(b->Host()); }

    std::shared_ptr<RecordingTours> tours;
    DebugTrigger* panel = nullptr;
};

TEST_F(DebugTriggerTest, ThePanelHoldsTheAssetsButtonsInOrderWithTheirPairs)
{
    ASSERT_TRUE(panel->IsActive);
    // The number comes from the asset: a button added there has to be counted here too.
    ASSERT_EQ(panel->_buttons.size(), 11u);
    DebugTriggerButton* programs = ButtonFor("Programs page");
    EXPECT_EQ(programs->_trigger, SequenceTrigger::LoadPage);
    ASSERT_EQ(programs->_triggerParams.size(), 2u);
    EXPECT_EQ(programs->_triggerParams[0].Key, "name");
    EXPECT_EQ(programs->_triggerParams[1].Key, "isAdvanced");
    // isVisibleTo asks whether the label would show if its container did, so the answer doesn't
    // depend on the window being on screen.
    EXPECT_FALSE(panel->_clearUserProgressStatus->isVisibleTo(panel->_container)) << "hidden until a reset";
    EXPECT_EQ(Of(panel->_buttons.front())->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(DebugTriggerTest, TheDemoHowTosAndTheDisplaySetUpOpenTheTrainingScene)
{
    struct Case {
        const char* label;
        TrainingSceneType mode;
    };
    for (const Case c : {Case{"How-to: training demo", TrainingSceneType::Demo},
                         Case{"How-to: assessment demo", TrainingSceneType::Demo},
                         Case{"Display set-up", TrainingSceneType::InitialSetup}}) {
        SCOPED_TRACE(c.label);
        // The press before left the dashboard for the training scene, so each round loads it
        // again. The same `panel` pointer is used throughout, which relies on the panel outliving
        // a scene change.
        SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
        Step();
        panel->SetActive(true);
        // No case expects Training. Without this reset the second case would pass on the Demo left
        // by the first, even if its button set nothing.
        data->TrainingSceneType = TrainingSceneType::Training;
        Of(ButtonFor(c.label))->Press();
        Step();
        EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::Training);
        EXPECT_EQ(data->TrainingSceneType, c.mode);
    }
    // These buttons change the scene themselves; no sequence goes to the tours.
    EXPECT_TRUE(tours->fired.empty());
}

TEST_F(DebugTriggerTest, OtherTriggersAreSentBypassedWithTheProfilesAdvancedFlagAndThePanelCloses)
{
    AllUserInfo info;
    info.Data = UserInfo{};
    // This profile flag has to come out as "isAdvanced":true in the second sequence below.
    info.Data->AdvancedAdmin = true;
    data->AllUserInfo = info;
    Of(ButtonFor("How-to: sustain"))->Press();
    EXPECT_FALSE(panel->IsActive);
    // Firing closed the panel, so it is opened again for the second button.
    panel->SetActive(true);
    // Return on the focused button fires it as a click does.
    Button* programs = Of(ButtonFor("Programs page"));
    programs->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers at once, so both sequences are recorded by the time they are counted.
    QCoreApplication::sendEvent(programs, &key);
    ASSERT_EQ(tours->fired.size(), 2u);
    EXPECT_EQ(tours->fired[0].Trigger, SequenceTrigger::HowTo);
    EXPECT_TRUE(tours->fired[0].IsBypassCount);
    // The flag is not added to every trigger: this one has no isAdvanced pair, and its parameters
    // stay at the name alone.
    EXPECT_EQ(tours->fired[0].Parameters->dump(), R"({"name":"sustain"})");
    EXPECT_TRUE(tours->fired[1].IsBypassCount);
    // The pairs keep the asset's order. A JSON object with sorted keys would print isAdvanced
    // before name, so the parameters need a type that preserves insertion order.
    EXPECT_EQ(tours->fired[1].Parameters->dump(), R"({"name":"program","isAdvanced":true})");
    EXPECT_FALSE(tours->fired[1].PrimaryButton) << "only the leaderboard's unlock opts in";
}

TEST_F(DebugTriggerTest, TheLeaderboardUnlockOptsInOnPrimaryThenGoesOn)
{
    Reply("PUT", "admin/SetIsOptInLeaderboard", R"({"Data":"","Result":"Success","Message":""})");
    Of(ButtonFor("Leaderboard unlocked"))->Press();
    ASSERT_EQ(tours->fired.size(), 1u);
    ASSERT_TRUE(tours->fired[0].PrimaryButton && tours->fired[0].SecondaryButton);
    QStringList steps;
    // The recorder shows no dialog, so the test plays the user. The button gets two continuations,
    // one to go on and one to close, and calls one after its request has been answered; hence the
    // wait on `steps`.
    tours->fired[0].PrimaryButton([&] { steps << "next"; }, [&] { steps << "close"; });
    ASSERT_TRUE(Pump([&] { return steps.size() == 1; }));
    EXPECT_EQ(steps, QStringList({"next"}));
    const auto puts = service.Log().ForPath(ApiPath("admin/SetIsOptInLeaderboard"));
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].verb, "PUT");
    // The flag travels in the query as the capitalised word True, not as a JSON value.
    EXPECT_EQ(puts[0].QueryValue("value"), "True");

    // A refused opt-out goes on all the same.
    service.SetNextFault(RouteKey::Exact("PUT", ApiPath("admin/SetIsOptInLeaderboard")), Fault::Status(500, "{}"));
    tours->fired[0].SecondaryButton([&] { steps << "next"; }, [&] { steps << "close"; });
    // `steps` is not cleared, so growing from 1 to 2 marks the second answer.
    ASSERT_TRUE(Pump([&] { return steps.size() == 2; }));
    EXPECT_EQ(steps.back(), "next");
}

TEST_F(DebugTriggerTest, ClearingTheProgressShowsItsStatusWhateverTheServiceAnswers)
{
    struct Case {
        const char* name;
        int status;
        std::string body;
        QString shown;
    };
    // The text depends on whether a reply could be read, not on its Result: a 200 with Fail still
    // counts as cleared, the 500 does not. The last row checks that the failure text is replaced
    // again.
    const Case cases[] = {
        {"Success", 200, R"({"Data":null,"Result":"Success"})", DebugTrigger::ClearedText},
        {"Fail", 200, R"({"Data":null,"Result":"Fail"})", DebugTrigger::ClearedText},
        // No reply to read: the status says so instead of staying hidden.
        {"HTTP 500", 500, R"({"Message":"boom"})", DebugTrigger::NotClearedText},
        {"Success again", 200, R"({"Data":null,"Result":"Success"})", DebugTrigger::ClearedText},
    };
    auto* status = qobject_cast<Label*>(panel->_clearUserProgressStatus.data());
    ASSERT_TRUE(status);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reply("POST", "Account/ClearAllOnboardingSequences", c.body, c.status);
        // The log keeps the earlier rounds, so the check compares with the count before the press:
        // one more request, no second one.
        const std::size_t before = CountOf("Account/ClearAllOnboardingSequences");
        panel->_clearUserProgress->Press();
        // The press has to hide the previous round's status at once; otherwise the wait below
        // would be met by the old text.
        EXPECT_FALSE(status->isVisibleTo(panel->_container));
        ASSERT_TRUE(Pump([&] { return status->isVisibleTo(panel->_container); }));
        EXPECT_EQ(status->Text(), c.shown);
        EXPECT_EQ(CountOf("Account/ClearAllOnboardingSequences"), before + 1);
    }
    // Closing works after the resets as well, and only deactivates the panel.
    panel->_closeWindow->Press();
    EXPECT_FALSE(panel->IsActive);
}
