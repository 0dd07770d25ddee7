// Open training's decisions apart from the page: the advice before a run, who may set the
// timings and how the chosen values land in the exercise.
#include "session/open/OpenTrainingRules.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace OpenTrainingRules;

namespace {
// Puts open training's rules to the test as plain function calls on tables of cases, with no page,
// scene or data manager behind them. Sessions and Closed build the histories that Advice judges,
// where the end of the list stands for the latest runs. The other tests cover who sees the
// advanced timings, how a choice is laid over a resolved exercise and how a mode is found by name.
// Rows do not depend on each other, and a failing one is named by its trace.
std::vector<SessionData> Sessions(std::initializer_list<bool> openTraining)
{
    std::vector<SessionData> sessions;
    int number = 0;
    for (bool open : openTraining) {
        SessionData s;
        s.SessionNumber = number++;
        s.bOpenTraining = open;
        sessions.push_back(s);
    }
    return sessions;
}

// Puts the given runs after count default sessions, so Closed(17, {true, true, true}) has 20
// entries with open training in the last three. It relies on a default session not being open
// training, and unlike Sessions it leaves the session numbers alone.
std::vector<SessionData> Closed(int count, std::initializer_list<bool> last)
{
    std::vector<SessionData> sessions(static_cast<std::size_t>(count));
    for (bool open : last) {
        sessions.emplace_back();
        sessions.back().bOpenTraining = open;
    }
    return sessions;
}
}

TEST(OpenTrainingRulesTest, TheFirstMatchingAdviceIsShown)
{
    struct Row {
        const char* name;
        QString instance;
        float baseline;
        bool dualTask;
        std::vector<SessionData> sessions;
        QString advice;
    };
    // The order of the rules shows where several could apply: Dynamic without a baseline gets the
    // core advice although its last three runs were open. The dual-task advice is given at 14
    // sessions and gone at 15. For consecutive runs only the last three entries count, so true,
    // false, true, true gives none.
    const Row rows[] = {
        {"another type without a baseline", "Dynamic", 0, false, Sessions({true, true, true}), CoreAdvice},
        {"another type without a baseline, dual task on", "Sustain", 0, true, Closed(20, {}), CoreAdvice},
        {"core in any case without a baseline", "CORE", 0, false, Sessions({false}), QString()},
        {"another type with a baseline", "Dynamic", 1.2f, false, Sessions({false}), QString()},
        {"dual task, 20 sessions, last three open", "Core", 0, true, Closed(17, {true, true, true}), ConsecutiveAdvice},
        {"dual task, 14 sessions", "Core", 0, true, Closed(14, {}), DualTaskAdvice},
        {"dual task, 15 sessions", "Core", 0, true, Closed(15, {}), QString()},
        {"dual task off, exactly three open", "Core", 0, false, Sessions({true, true, true}), ConsecutiveAdvice},
        {"dual task off, two of the last three open", "Core", 0, false, Sessions({true, false, true, true}), QString()},
        {"dual task off, only two sessions", "Core", 0, false, Sessions({true, true}), QString()},
        {"older open runs do not count", "Core", 0, false, Sessions({true, true, true, false}), QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Advice(row.instance, row.baseline, row.dualTask, row.sessions), row.advice);
    }
}

TEST(OpenTrainingRulesTest, TheAdvancedTimingsAreForAdvancedStaff)
{
    UserInfo plain, advancedOrg, advancedAdmin;
    advancedOrg.OrgIsAdvanced = true;
    advancedAdmin.AdvancedAdmin = true;
    struct Row {
        const char* name;
        QString role;
        std::optional<UserInfo> profile, administrator;
        bool shown;
    };
    // The organisation's flag helps a trainer but not a trainee. An advanced administrator who is
    // viewing opens the timings even for a plain trainee, and a missing profile means no.
    const Row rows[] = {
        {"trainee", "END_USER", plain, std::nullopt, false},
        {"trainee of an advanced organisation", "END_USER", advancedOrg, std::nullopt, false},
        {"trainer of an advanced organisation", "ORG_ADMIN", advancedOrg, std::nullopt, true},
        {"trainer of a plain organisation", "ORG_ADMIN", plain, std::nullopt, false},
        {"advanced administrator", "ORG_SUADMIN", advancedAdmin, std::nullopt, true},
        {"viewed by an advanced administrator", "END_USER", plain, advancedAdmin, true},
        {"viewed by a plain administrator", "END_USER", plain, plain, false},
        {"no profile", "ORG_ADMIN", std::nullopt, std::nullopt, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ShowsAdvancedParams(row.role, row.profile, row.administrator), row.shown);
    }
}

TEST(OpenTrainingRulesTest, TheChoiceOverridesTheResolvedExercise)
{
    struct Row {
        const char* name;
        Advanced advanced;
        bool dualTask, opticFlow;
        float index, feedback, speedOverride;
        bool expectOpticFlow;
    };
    // A time of zero means not set and falls back to 2.5 for the index and 3 for the feedback. The
    // last value in the braces keeps the mode's own speed: with false the 1.8 replaces 0.7, with
    // true 0.7 stays. Optic flow survives only together with the dual task.
    const Row rows[] = {
        {"trainer's timings", {1.5f, 0, 1.8f, false}, false, true, 1.5f, 3, 1.8f, false},
        {"zero index time, default speed kept", {0, 4, 1.8f, true}, true, true, 2.5f, 4, 0.7f, true},
        {"optic flow needs the dual task", {}, false, true, 2.5f, 3, 0.7f, false},
        {"dual task without optic flow", {}, true, false, 2.5f, 3, 0.7f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CurrentExerciseData exercise;
        exercise.fSpeedOverride = 0.7f;  // the mode's own
        exercise.fInitial_Speed = 1.26f;
        // Differs from the 1 expected below, so the check shows that the choice sets this speed in
        // every row, with or without optic flow.
        exercise.fOpticFlowSpeed = 4;
        Choice choice{"SELECTIVE", 3, 7, row.dualTask, row.opticFlow, row.advanced};
        ApplyChoice(exercise, choice);
        EXPECT_EQ(exercise.VXeTemplate, "SELECTIVE");
        EXPECT_EQ(exercise.iTargets, 3);
        EXPECT_FLOAT_EQ(exercise.fTrialDuration, 7);
        EXPECT_FLOAT_EQ(exercise.fIndexDuration, row.index);
        EXPECT_FLOAT_EQ(exercise.fAnswerDuration, row.feedback);
        EXPECT_FLOAT_EQ(exercise.fSpeedOverride, row.speedOverride);
        EXPECT_EQ(exercise.bOpticFlow, row.expectOpticFlow);
        EXPECT_FLOAT_EQ(exercise.fOpticFlowSpeed, 1);
        EXPECT_FLOAT_EQ(exercise.fInitial_Speed, 1.26f) << "the resolved starting speed stays";
    }
}

TEST(OpenTrainingRulesTest, ModesAreFoundIgnoringCase)
{
    std::vector<VXe> modes(3);
    modes[0].Instance = "vxe-core-4";
    modes[1].Instance = "SELECTIVE";
    modes[2].Instance = "Selective";
    // Compares addresses: the result points into the caller's list and is good only while that
    // list is unchanged. Both later entries match when case is ignored, and the earlier one wins.
    EXPECT_EQ(FindMode(modes, "selective"), &modes[1]) << "the first match";
    // The whole name has to match; being contained in vxe-core-4 is not enough.
    EXPECT_EQ(FindMode(modes, "core"), nullptr);
    // Fatal because the checks below index up to 6.
    ASSERT_EQ(Types().size(), 7u);
    EXPECT_EQ(Types()[5].name, "Selective");
    EXPECT_EQ(Types()[5].targets, (std::vector<int>{2, 3}));
    EXPECT_EQ(Types()[6].defaultTargets, 4);
}
