// How the tour engine dispatches a reply: callbacks, the player and the shared queue.
#include "tests/onboarding/TourFixture.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
// Queues or fires triggers on the engine, lets the fake service answer them, and compares the
// recorded start, popup, highlight and close entries with the expected order. A reply that plays a
// popup ends the chain and empties the queue, while other replies let the next queued trigger go
// out. The later tests cover a direct trigger, a sign-in that changes during a call, the reset,
// and an engine without a player.
const std::string kPopupA = R"({"Instance":"a","Type":"popup","Steps":[{"Type":"popup"}]})";
const std::string kPopupB = R"({"Instance":"b","Type":"Popup","Steps":[{"Type":"popup"}]})";
// The capitals in Type still dispatch as a highlight, and of the two steps only the first, "menu",
// shows up in the expected event.
const std::string kHighlight = R"({"Instance":"h","Type":"HIGHLIGHT","Steps":[{"HighlightId":"menu"},{"HighlightId":"x"}]})";
const std::string kBareHighlight = R"({"Instance":"e","Type":"highlight","Steps":[]})";
const std::string kHighlightPopup = R"({"Instance":"hp","Type":"highlight_popup","Steps":[{"HighlightId":"tab"}]})";
const std::string kUnknown = R"({"Instance":"u","Type":"tooltip","Steps":[{"Type":"popup"}]})";

struct DispatchRow {
    const char* behaviour;
    std::string firstReply;  // answer to the first queued trigger (LoadEnduser)
    QStringList events;      // the second queued trigger (CompleteSession) answers an empty "Success"
    // One when a popup takes over, because the second queued trigger is dropped unsent; two when
    // the first reply lets the queue go on.
    std::size_t requests;
};
}

class EventSequenceManagerDispatchTest : public TourFixture {};

TEST_F(EventSequenceManagerDispatchTest, RepliesRunTheCallbacksAndTheQueueInOrder)
{
    // A close entry holds the label, the reported result and the calls still running. In "1 close
    // 0 (1 out)" the call still out is trigger 2, already fired when 1 reports its close, although
    // "2 start" is recorded after it.
    const std::vector<DispatchRow> rows = {
        {"a popup after a highlight: both shown, the queue dropped, the close left to the tour",
         SequencesReply(kHighlight + "," + kPopupA), {"1 start", "highlight h on menu bypass 0", "popup a"}, 1},
        {"two popups: the first plays", SequencesReply(kPopupA + "," + kPopupB), {"1 start", "popup a"}, 1},
        {"a \"Fail\" reply fires the next trigger, then closes with false", SequencesReply(kPopupA, "Fail"),
         {"1 start", "1 close 0 (1 out)", "2 start", "2 close 0 (0 out)"}, 2},
        {"no sequence: the next trigger, then false", SequencesReply(""),
         {"1 start", "1 close 0 (1 out)", "2 start", "2 close 0 (0 out)"}, 2},
        {"an unknown kind and a highlight without steps show nothing, yet report true",
         SequencesReply(kUnknown + "," + kBareHighlight), {"1 start", "1 close 1 (1 out)", "2 start", "2 close 0 (0 out)"},
         2},
        {"a highlight popup is armed and reports true at once", SequencesReply(kHighlightPopup),
         {"1 start", "highlight_popup hp", "1 close 1 (1 out)", "2 start", "2 close 0 (0 out)"}, 2},
    };
    for (const DispatchRow& row : rows) {
        SCOPED_TRACE(row.behaviour);
        events.clear();
        // The log is shared by all rows, so without this the request counts below would include
        // earlier rows.
        service.Log().Clear();
        Answer("LoadEnduser", row.firstReply);
        engine->QueuePopupEvent(Labelled("1"));
        engine->QueuePopupEvent(Labelled("2", SequenceTrigger::CompleteSession));
        engine->TriggerPopupQueue();
        // Two triggers were queued but only one is out: the queue sends the next one after the
        // reply to the first.
        EXPECT_EQ(engine->RunningOnboardingCalls(), 1);
        ASSERT_TRUE(Settle(row.requests));
        EXPECT_EQ(events, row.events);
        EXPECT_EQ(engine->RunningOnboardingCalls(), 0);
        EXPECT_EQ(engine->QueuedCount(), 0u);
        const std::vector<RecordedRequest> sent = Triggers();
        ASSERT_EQ(sent.size(), row.requests);
        EXPECT_EQ(sent[0].QueryValue("trigger"), "LoadEnduser");
        // Rows with a popup have a single request, so index 1 exists only in the others.
        if (row.requests > 1) {
            EXPECT_EQ(sent[1].QueryValue("trigger"), "CompleteSession");
        }
    }
}

TEST_F(EventSequenceManagerDispatchTest, APopupFromADirectTriggerDropsTheQueuedOnes)
{
    // Only the direct trigger's reply carries a popup. "queued" is still waiting when that reply
    // arrives, and is dropped without ever being sent.
    Answer("LoadAdmin", SequencesReply(kPopupA));
    engine->QueuePopupEvent(Labelled("queued"));
    engine->TriggerEvent(Labelled("direct", SequenceTrigger::LoadAdmin));
    ASSERT_TRUE(Settle(1));
    EXPECT_EQ(events, QStringList({"direct start", "popup a"}));
    EXPECT_EQ(engine->QueuedCount(), 0u);
    engine->TriggerPopupQueue();
    StepFrames(3);
    EXPECT_EQ(engine->RunningOnboardingCalls(), 0) << "nothing was left to fire";
}

TEST_F(EventSequenceManagerDispatchTest, AReplyAfterANewSignInRunsNothingAndKeepsTheCount)
{
    Answer("LoadEnduser", SequencesReply(kPopupA));
    engine->QueuePopupEvent(Labelled("2", SequenceTrigger::CompleteSession));
    engine->TriggerEvent(Labelled("1"));
    // The sign-in changes while the request is in flight, so its reply belongs to the earlier one
    // and must not play a popup or run a callback.
    data->LoginCount++;
    // Waits on the request log and the table of running API calls, since the engine's own count is
    // expected to stay at 1.
    ASSERT_TRUE(Pump([&] { return Triggers().size() == 1 && APIUtils::RunningAPICallsDict.isEmpty(); }));
    StepFrames(5);
    EXPECT_TRUE(events.isEmpty()) << events.join("; ").toStdString();
    EXPECT_EQ(engine->RunningOnboardingCalls(), 1) << "the login scene's reset releases it";
    EXPECT_EQ(engine->QueuedCount(), 1u);
    EXPECT_EQ(Triggers().size(), 1u);
}

TEST_F(EventSequenceManagerDispatchTest, TheSignInResetForgetsTheCountAndTheQueue)
{
    engine->QueuePopupEvent(Labelled("left over"));
    engine->TriggerEvent(Labelled("1"));
    // Resets while the call of "1" is counted and "left over" is queued, so both have something to
    // forget.
    engine->ResetOnboardingCalls();
    EXPECT_EQ(engine->RunningOnboardingCalls(), 0);
    EXPECT_EQ(engine->QueuedCount(), 0u);
    engine->TriggerPopupQueue();
    EXPECT_EQ(engine->RunningOnboardingCalls(), 0) << "the queue of the old sign-in is gone";
}

TEST_F(EventSequenceManagerDispatchTest, WithoutAPlayerAPopupTourIsClosedSoTheScreenGoesOn)
{
    // With no player the popup reply still counts as success and still drops the queue: "1" closes
    // with 1 and trigger 2 never starts.
    engine->SetPlayer(nullptr);
    Answer("LoadEnduser", SequencesReply(kPopupA));
    engine->QueuePopupEvent(Labelled("2", SequenceTrigger::CompleteSession));
    engine->TriggerEvent(Labelled("1"));
    ASSERT_TRUE(Settle(1));
    EXPECT_EQ(events, QStringList({"1 start", "1 close 1 (0 out)"}));
    EXPECT_EQ(engine->QueuedCount(), 0u);
}
