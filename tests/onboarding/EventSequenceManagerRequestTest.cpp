// What the service receives for a trigger, and what a failed trigger request leaves behind.
#include "tests/onboarding/TourFixture.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
// Sends triggers through the engine and reads back what the fake service recorded, first the exact
// query and body, then the recovery from a failed request. Each row of the first table pairs the
// caller's parameters and bypass flag with the expected text. The second table expects the same
// outcome from three kinds of failure: the failed trigger closes with false and the queued one
// still goes out.
struct WireRow {
    const char* behaviour;
    // Both an absent value and an empty object are sent as "{}".
    std::optional<Json> parameters;
    bool bypass;
    std::string query;
    std::string body;
};
}

class EventSequenceManagerRequestTest : public TourFixture {};

TEST_F(EventSequenceManagerRequestTest, TriggersGoOutByteExact)
{
    // Every value leaves as a quoted string: 12 becomes "12" and false becomes "False". There is a
    // space after each colon but none after a comma, and keys keep the order in which the caller
    // gave them.
    const std::vector<WireRow> rows = {
        {"no parameters", std::nullopt, false, "trigger=LoadPage&isBypassCount=False", "{}"},
        {"an empty object", Json::object(), true, "trigger=LoadPage&isBypassCount=True", "{}"},
        {"a text", Json{{"name", "open training"}}, false, "trigger=LoadPage&isBypassCount=False",
         R"({"name": "open training"})"},
        {"a whole number, in the caller's order", Json{{"name", "program"}, {"count", 12}}, false,
         "trigger=LoadPage&isBypassCount=False", R"({"name": "program","count": "12"})"},
        {"flags", Json{{"isAdvanced", false}, {"on", true}}, true, "trigger=LoadPage&isBypassCount=True",
         R"({"isAdvanced": "False","on": "True"})"},
        {"a quote in a key, a backslash in a value", Json{{"say \"hi\"", "C:\\tours"}}, false,
         "trigger=LoadPage&isBypassCount=False", R"({"say \"hi\"": "C:\\tours"})"},
    };
    for (const WireRow& row : rows) {
        SCOPED_TRACE(row.behaviour);
        service.Log().Clear();
        EventSequence sequence(SequenceTrigger::LoadPage);
        sequence.Parameters = row.parameters;
        sequence.IsBypassCount = row.bypass;
        engine->TriggerEvent(std::move(sequence));
        ASSERT_TRUE(Settle(1));
        const std::vector<RecordedRequest> sent = Triggers();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].verb, "POST");
        // The raw query is compared, so the parameter order and the capital in True and False are
        // held as well.
        EXPECT_EQ(sent[0].rawQuery, row.query);
        EXPECT_EQ(sent[0].body, row.body);
    }
}

namespace {
struct FailureRow {
    const char* behaviour;
    Fault fault;
};
}

TEST_F(EventSequenceManagerRequestTest, AFailedTriggerReleasesTheCountAndTheQueue)
{
    // The time-out is static and shared with other tests, so its value is kept and put back at the
    // end. The short one keeps the no-reply row from waiting for the full default.
    const int timeoutMs = APIUtils::DefaultTimeoutMs;
    APIUtils::DefaultTimeoutMs = 400;
    const std::vector<FailureRow> rows = {
        {"status 500", Fault::Status(500, R"({"Message":"down"})")},
        {"dropped connection", Fault::Drop()},
        {"time-out", Fault::NoReply()},
    };
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.behaviour);
        events.clear();
        toasts.clear();
        service.Log().Clear();
        // The fault applies to the next request only. Trigger 1 meets it and trigger 2 gets a
        // normal reply without a sequence, which is why there are two closes with 0 but a single
        // toast.
        service.SetNextFault(RouteKey::Exact("POST", kPath), row.fault);
        engine->QueuePopupEvent(Labelled("2", SequenceTrigger::CompleteSession));
        engine->TriggerEvent(Labelled("1"));
        ASSERT_TRUE(Settle(2));
        EXPECT_EQ(events, QStringList({"1 start", "1 close 0 (1 out)", "2 start", "2 close 0 (0 out)"}));
        EXPECT_EQ(engine->RunningOnboardingCalls(), 0);
        const std::vector<RecordedRequest> sent = Triggers();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[1].QueryValue("trigger"), "CompleteSession");
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].text, "Oops, something went wrong. Please try again later.");
    }
    APIUtils::DefaultTimeoutMs = timeoutMs;
}
