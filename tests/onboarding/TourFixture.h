#pragma once
// The tour engine on a started data store that talks to the fake service. Its player records
// what the engine hands it; each request's callbacks write to `events` under the request's
// label; the service answers each trigger by the "trigger" of its query.
#include "onboarding/EventSequenceManager.h"
#include "tests/core/data/DataFixture.h"

#include <QStringList>

#include <map>
#include <mutex>

class RecordingPlayer : public TourPlayer {
public:
    explicit RecordingPlayer(QStringList& events) : _events(events) {}
    void ShowSequence(const Onboarding::Sequence& sequence, const EventSequence&) override
    {
        _events << "popup " + sequence.Instance;
    }
    void ShowHighlight(const QString& instance, const SequenceStep& step, bool bypass,
                       EventSequence::Action) override
    {
        _events << QStringLiteral("highlight %1 on %2 bypass %3").arg(instance, step.HighlightId).arg(bypass);
    }
    void ShowHighlightPopup(const Onboarding::Sequence& sequence, const EventSequence&) override
    {
        _events << "highlight_popup " + sequence.Instance;
    }

private:
    QStringList& _events;
};

class TourFixture : public DataFixture {
protected:
    static constexpr const char* kPath = "/api/Account/GetOnboardingSequence";

    void SetUp() override;
    void TearDown() override;

    // A request whose callbacks write "<label> start" and "<label> close <flag>", the close
    // with the number of trigger requests still out at that moment.
    EventSequence Labelled(const QString& label, SequenceTrigger trigger = SequenceTrigger::LoadEnduser);
    // The service's reply to `trigger`, by name; unset triggers answer an empty "Success".
    void Answer(const std::string& trigger, std::string json, int status = 200);
    // Pumps until the service saw `requests` triggers and every reply was handled.
    bool Settle(std::size_t requests);
    std::vector<RecordedRequest> Triggers() const { return service.Log().ForPath(kPath); }

    std::shared_ptr<EventSequenceManager> engine;
    QStringList events;

private:
    std::mutex _answersMutex;
    std::map<std::string, FakeReply> _answers;
};

// A reply with the given sequences (JSON array items).
std::string SequencesReply(const std::string& sequences, const std::string& result = "Success");
