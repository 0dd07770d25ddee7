/*
 * Runs the real tour engine against the fake service, with a recording player in place of the
 * visible one. A test sets replies with Answer, sends requests built by Labelled and waits in
 * Settle; `events` then holds what the engine did, in order.
 */
#include "tests/onboarding/TourFixture.h"

void TourFixture::SetUp()
{
    DataFixture::SetUp();
    StartDataManager();
    engine = std::make_shared<EventSequenceManager>();
    engine->SetPlayer(std::make_shared<RecordingPlayer>(events));
    service.SetRoute(RouteKey::Exact("POST", kPath), [this](const RecordedRequest& request) {
        // The route may be answered on another thread than the test's, so the lookup here and the
        // write in Answer share this lock.
        std::lock_guard<std::mutex> lock(_answersMutex);
        auto found = _answers.find(request.QueryValue("trigger"));
        if (found != _answers.end()) return found->second;
        FakeReply empty;
        empty.body = SequencesReply("");
        return empty;
    });
}

void TourFixture::TearDown()
{
    // The engine goes before the data store it was started on.
    engine.reset();
    DataFixture::TearDown();
}

EventSequence TourFixture::Labelled(const QString& label, SequenceTrigger trigger)
{
    EventSequence sequence(trigger);
    sequence.OnStart = [this, label] { events << label + " start"; };
    sequence.OnClose = [this, label](bool flag) {
        // The count is read when the close runs, not when the request is made, as in "a close 1 (0
        // out)".
        events << QStringLiteral("%1 close %2 (%3 out)").arg(label).arg(flag).arg(engine->RunningOnboardingCalls());
    };
    return sequence;
}

void TourFixture::Answer(const std::string& trigger, std::string json, int status)
{
    std::lock_guard<std::mutex> lock(_answersMutex);
    FakeReply reply;
    reply.status = status;
    reply.body = std::move(json);
    _answers[trigger] = reply;
}

bool TourFixture::Settle(std::size_t requests)
{
    // The request count comes first: before anything was sent, the other two conditions already
    // hold.
    const bool settled = Pump([&] {
        return Triggers().size() >= requests && APIUtils::RunningAPICallsDict.isEmpty() &&
               engine->RunningOnboardingCalls() == 0;
    });
    StepFrames(3);
    return settled;
}

std::string SequencesReply(const std::string& sequences, const std::string& result)
{
    return R"({"Data":{"Sequences":[)" + sequences + R"(]},"Result":")" + result + R"(","Message":""})";
}
