// Auto-completions dismiss a highlight once its page's condition holds: at the first enabling
// where it does, once per instance, on both sides of each threshold.
#include "core/data/IOrganizationDashboard.h"
#include "core/tours/AutoCompleteSequence.h"
#include "core/tours/TourTriggers.h"
#include "engine/core/EngineObject.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"

#include <functional>

namespace {
// Takes the port's place and keeps the ids of the completed sequences, so a test can see which
// highlight was reported and how often.
class RecordingTours : public TourTriggers {
public:
    QStringList completed;
    void AutoCompleteHighlightSequence(const QString& id) override { completed << id; }
};

// It is a Behaviour so that it can be attached to an engine object, and it implements the
// interface so that it can be registered with the port. Only the fake flag matters to these tests.
class FakeOrgDashboard : public Behaviour, public IOrganizationDashboard {
public:
    bool fake = true;
    void RefreshOrganizationHomeStats() override {}
    void ShowOrgStats() override {}
    bool UseFakeStatsData() const override { return fake; }
};

// Only the number of sessions matters, so they are left default-made. The cache is assigned
// directly, with no request.
void SetSessions(DataManager& data, int count)
{
    AllSessionsData sessions;
    sessions.Sessions.resize(std::size_t(count));
    data.SessionsData = sessions;
}
}

// Gives each test a data manager, a recording tour port and a highlight target on a control that
// starts switched off.
class AutoCompleteSequenceTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        StartDataManager();
        tours = std::make_shared<RecordingTours>();
        TourTriggersPort::Install(tours);
        control = new QWidget(CurrentScene().View());
        CurrentScene().View()->show();
        // The control is off before the target is placed, so the first enabling happens when a
        // test calls Enable.
        Engine::SetActive(control, false);
        target = OnboardingHighlightTarget::Place(control, QStringLiteral("Target"));
    }
    void TearDown() override
    {
        // The installed port is shared state and would otherwise carry over into the next test.
        TourTriggersPort::Reset();
        DataFixture::TearDown();
    }
    // Switching off first makes this a fresh enabling even when the control is already on. The
    // step then lets the engine act on it.
    void Enable()
    {
        Engine::SetActive(control, false);
        Engine::SetActive(control, true);
        Step();
    }

    std::shared_ptr<RecordingTours> tours;
    QWidget* control = nullptr;
    OnboardingHighlightTarget* target = nullptr;
};

TEST_F(AutoCompleteSequenceTest, EachConditionCompletesOnceAtItsThreshold)
{
    // Declared ahead of the table because the last case captures it by reference. It is assigned
    // before that case runs.
    FakeOrgDashboard* org = nullptr;
    struct Case {
        const char* name;
        std::function<AutoCompleteSequence*(OnboardingHighlightTarget*)> make;
        std::function<void(DataManager&, bool fulfilled)> set;
    };
    // Each setter puts the data just below or at its threshold: 0 or 1 session, 4 or 5 sessions, 0
    // or 1 user.
    const Case cases[] = {
        {"get started: one past session", AutoCompleteSequence::On<AutoCompleteGetStarted>,
         [](DataManager& d, bool on) { SetSessions(d, on ? 1 : 0); }},
        {"initial baseline: five past sessions", AutoCompleteSequence::On<AutoCompleteInitialBaseline>,
         [](DataManager& d, bool on) { SetSessions(d, on ? 5 : 4); }},
        {"open training: an initial baseline", AutoCompleteSequence::On<AutoCompleteOpenTraining>,
         [](DataManager& d, bool on) {
             // The pair is 0 against 0.5, so a baseline has to differ from zero but need not reach
             // 1.
             AllUserStats stats;
             stats.Data = UserStats{};
             stats.Data->fInitialBaseline = on ? 0.5f : 0;
             d.AllUserStats = stats;
         }},
        {"organisation page: one user", AutoCompleteSequence::On<AutoCompleteOrgPage>,
         [](DataManager& d, bool on) {
             OrgInfoData info;
             info.OrgDetails = OrgInfoDetails{};
             info.OrgDetails->NumUsers = on ? 1 : 0;
             d.OrganizationInfo = info;
         }},
        {"admin statistics: real statistics", AutoCompleteSequence::On<AutoCompleteAdminStats>,
         [&org](DataManager&, bool on) { org->fake = !on; }},
    };
    auto* host = new EngineObject("OrgDashboard", CurrentScene().Root());
    org = Engine::AddComponent<FakeOrgDashboard>(host);
    OrganizationDashboardPort::Register(org, org);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tours->completed.clear();
        target->SetActive(true);
        c.set(*data, false);
        AutoCompleteSequence* complete = c.make(target);
        // The first enabling finds the condition unmet and must leave the highlight alone. The
        // second, after the data has changed, completes it, so the condition is looked at again on
        // a later enabling.
        Enable();
        EXPECT_FALSE(complete->HasBeenCompleted());
        EXPECT_TRUE(target->IsActive);
        c.set(*data, true);
        Enable();
        EXPECT_TRUE(complete->HasBeenCompleted());
        EXPECT_FALSE(target->IsActive);
        EXPECT_EQ(tours->completed, QStringList({"Target"}));

        // Armed again later by a tour reply: it stays armed.
        target->SetActive(true);
        // The condition still holds here, so only the memory of having completed keeps the
        // highlight from being dismissed again.
        Enable();
        EXPECT_TRUE(target->IsActive);
        EXPECT_EQ(tours->completed.size(), 1);
        // All cases share one target, so this component has to go before the next case enables the
        // control.
        Engine::Destroy(complete);
        Step();
    }
}

// The base class brings no condition of its own, so no data is prepared and one enabling is
// enough.
TEST_F(AutoCompleteSequenceTest, TheBaseCompletesAtItsFirstEnabling)
{
    target->SetActive(true);
    AutoCompleteSequence::On<AutoCompleteSequence>(target);
    Enable();
    EXPECT_FALSE(target->IsActive);
    EXPECT_EQ(tours->completed, QStringList({"Target"}));
}
