// The exercise parameters of the next run: the speed rule, the program's targets and seconds,
// and the copy of a session mode's fields.
#include "core/data/DataManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
// The tests compare whole log lines, so these texts must match the logged ones to the letter.
const char* kTargetsWarning =
    "currentProgram.iNTarg not defined or set to less than 1, falling back to exercise.iTargets";
const char* kSecondsWarning =
    "currentProgram.iNsecs not defined or set to less than 1, falling back to exercise.fTrialDuration";

// Its 4 targets, 7 seconds and speed 1.2 differ from the 3, 8 and 2.0 that the tests put into the
// program record, so a result shows which side it came from.
VXe StaminaMode()
{
    VXe mode;
    mode.Instance = "vxe-stamina";
    mode.iTargets = 4;
    mode.fTrialDuration = 7;
    mode.fInitial_Speed = 1.2f;
    mode.sTrialMode = "Stamina";
    return mode;
}

// Fills the three nested levels, record, data and program, that the lookup passes through; a test
// can then take one away. A baseline of 0 counts as none, which lets the threshold act as the
// user's speed.
NextSessionInfo ProgramRecord(int targets, int seconds, float baseline, float threshold, bool assessment = false)
{
    CurrentProgramInfo p;
    p.iNTarg = targets;
    p.iNsecs = seconds;
    p.fCurrentBaseline = baseline;
    p.fNThreshold = threshold;
    p.IsAssessment = assessment;
    CurrentSessionInfo info;
    info.CurrentProgramInfo = p;
    NextSessionInfo next;
    next.Data = info;
    return next;
}

// The -1 values are results that no test expects, so an output left unwritten shows up as a
// failure.
struct Resolved {
    int targets = -1;
    float duration = -1;
    float speed = -1;
};

Resolved Resolve(const DataManager& d, const VXe& mode)
{
    Resolved r;
    d.GetVXeTargetDurationSpeed(mode, r.targets, r.duration, r.speed);
    return r;
}
}

// A positive baseline is scaled by 1.5 for each target below four. Without one, the user speed is
// taken unscaled, or else the default speed. The mode then multiplies by 0.7, by 1.1 for the
// overload modes, or by 1.1 for stamina, which also corrects for the difference between the run's
// targets and the user's.
TEST(CalculateSpeedFromBaseline, ScalesTheBaselineAndAppliesTheModeFactor)
{
    struct Row {
        float baseline;
        int targets;
        const char* mode;
        float userSpeed;
        float defaultSpeed;
        int userTargets;
        float expected;
    };
    // Worked rows: Adaptive gives 1.2 x 2.25 x 0.7 = 1.89. Stamina with two targets more than the
    // user's gives 1.1 x 0.66 x 0.66 = 0.47916, and with two fewer 2.0 x 1.1 / 1.5 / 1.5 =
    // 0.97778. The mode name is matched without regard to case or surrounding spaces.
    const Row rows[] = {
        {1.2f, 2, "Adaptive", 0, 1, 2, 1.89f},
        {0, 3, "Sustain", 1.4f, 1, 3, 0.98f},
        {0.8f, 2, "FIXEDOVERLOAD", 0, 1, 2, 1.98f},
        {1.0f, 4, "stamina", 0, 1, 2, 0.47916f},
        {0, 2, " Stamina ", 2.0f, 1, 4, 0.97778f},
        {-1, 3, "Core", 0, 1.5f, 3, 1.05f},     // no baseline, no user speed: the default
        {2.0f, 3, "Core", 0, 1, 3, 2.1f},       // 2.0 x 1.5 x 0.7
        {0, 3, "overload", 0, 1.2f, 3, 1.32f},  // 1.2 x 1.1
        {1.0f, 5, "Core", 0, 1, 5, 0.7f},       // five targets: no scaling
        {1.0f, 1, "Core", 0, 1, 1, 2.3625f},    // one target: x 3.375
        {1.0f, 4, "Stamina", 0, 1, 3, 1.1f * 0.66f},
        {1.0f, 2, "Stamina", 0, 1, 3, 2.25f * 1.1f / 1.5f},  // two targets scale the baseline first
    };
    for (const Row& row : rows) {
        // The rows stay close to the argument order but not quite: the mode name comes before the
        // two speeds and the user's targets come last. Swapping the two target counts would still
        // compile.
        const float speed = DataManager::CalculateSpeedFromBaseline(row.baseline, row.targets, row.mode,
                                                                    row.userSpeed, row.defaultSpeed, row.userTargets);
        EXPECT_NEAR(speed, row.expected, 1e-5f) << row.mode << " baseline " << row.baseline;
    }
}

// Targets and seconds are resolved first, because the speed depends on the targets chosen. A
// program value below 1 falls back to the mode's own with a warning, each of the two on its own.
TEST(GetVXeTargetDurationSpeed, TakesTheProgramsTargetsSecondsAndSpeed)
{
    struct Row {
        const char* name;
        QString trialMode;
        int programTargets;
        int programSeconds;
        int targets;
        float duration;
        float speed;
        QStringList warnings;
    };
    // With program targets 0 the run takes the mode's 4, while the speed rule still gets 0 as the
    // user's count: 2.0 x 1.1 x 0.66 four times over = 0.41744. Core gives 2.0 x 0.7 = 1.4.
    // "Fixed" is matched with its case, but the speed rule ignores case, so "fixedoverload" takes
    // the program's 3 and 8 and still gets the overload factor, 2.2.
    const Row rows[] = {
        {"program values", "Stamina", 3, 8, 3, 8, 2.2f, {}},
        {"program targets 0", "Stamina", 0, 8, 4, 8, 0.41744f, {kTargetsWarning}},
        {"targets and seconds 0", "Core", 0, 0, 4, 7, 1.4f, {kTargetsWarning, kSecondsWarning}},
        {"Fixed as a part keeps targets and seconds", "FixedOverload", 3, 8, 4, 7, 2.2f, {}},
        {"fixed in lower case is not Fixed", "fixedoverload", 3, 8, 3, 8, 2.2f, {}},
        {"FixedOverride: the mode's own", "FixedOverride", 3, 8, 4, 7, 1.2f, {}},
        {"FixedOverride exactly, not in other case", "fixedoverride", 3, 8, 3, 8, 1.4f, {}},
    };
    for (const Row& row : rows) {
        // A new store for each row, so no resolved value or program record carries over.
        DataManager d;
        d.NextSessionInfo = ProgramRecord(row.programTargets, row.programSeconds, 0, 2.0f);
        VXe mode = StaminaMode();
        mode.sTrialMode = row.trialMode;
        // Created just before the call, so the lines compared below are those of this row.
        LogCapture log;
        const Resolved r = Resolve(d, mode);
        EXPECT_EQ(r.targets, row.targets) << row.name;
        EXPECT_FLOAT_EQ(r.duration, row.duration) << row.name;
        EXPECT_NEAR(r.speed, row.speed, 1e-5f) << row.name;
        // Compares the full list, so an extra warning fails the row as much as a missing one, and
        // targets must be reported before seconds.
        EXPECT_EQ(LogCapture::Lines(), row.warnings) << row.name;
    }
}

TEST(GetVXeTargetDurationSpeed, AnAssessmentRunsTheModesOwnValuesExceptInOpenTraining)
{
    // An assessment normally ignores the program, giving 4, 7 and 1.2. In open training the flag
    // has no effect and the program's 3 and 8 apply, with 2.0 x 1.1 = 2.2 as the speed.
    const TrainingSceneType modes[] = {TrainingSceneType::InitialSetup, TrainingSceneType::Demo,
                                       TrainingSceneType::Training,     TrainingSceneType::AnaglyphSettings,
                                       TrainingSceneType::OpenTraining, TrainingSceneType::WarmUp,
                                       TrainingSceneType::EADPreview};
    for (TrainingSceneType launch : modes) {
        DataManager d;
        d.NextSessionInfo = ProgramRecord(3, 8, 0, 2.0f, true);
        d.TrainingSceneType = launch;
        const Resolved r = Resolve(d, StaminaMode());
        const bool open = launch == TrainingSceneType::OpenTraining;
        EXPECT_EQ(r.targets, open ? 3 : 4) << static_cast<int>(launch);
        EXPECT_FLOAT_EQ(r.duration, open ? 8 : 7) << static_cast<int>(launch);
        EXPECT_NEAR(r.speed, open ? 2.2f : 1.2f, 1e-5f) << static_cast<int>(launch);
    }
}

TEST(GetVXeTargetDurationSpeed, WithoutAProgramRecordTheModesValuesStandAndItIsLogged)
{
    NextSessionInfo noData;
    NextSessionInfo noProgram = ProgramRecord(3, 8, 0, 2.0f);
    noProgram.Data->CurrentProgramInfo.reset();
    // The chain can end at three places: no record at all, a record without data, or data without
    // a program. All three must give the same result and a single log line.
    for (const std::optional<NextSessionInfo>& next : {std::optional<NextSessionInfo>(), std::optional(noData),
                                                        std::optional(noProgram)}) {
        DataManager d;
        d.NextSessionInfo = next;
        LogCapture log;
        const Resolved r = Resolve(d, StaminaMode());
        EXPECT_EQ(r.targets, 4);
        EXPECT_FLOAT_EQ(r.duration, 7);
        EXPECT_FLOAT_EQ(r.speed, 1.2f);
        // ASSERT, because front() on an empty list below would be undefined.
        ASSERT_EQ(LogCapture::Lines().size(), 1);
        EXPECT_TRUE(LogCapture::Lines().front().contains("No current program")) << LogCapture::Lines().front().toStdString();
    }
}

TEST(SetUpcomingExercise, CopiesTheTwentyFieldsAndResolvesTheProgramsValues)
{
    DataManager d;
    // A reference into the store, so the checks after both calls read the live values without
    // fetching them again.
    CurrentExerciseData& e = d.CurrentSelectedData;
    // These fields get values unlike those of the mode, so a field copied by mistake can be told
    // from one left alone.
    e.sTitle = "title";
    e.sSDesc = "short";
    e.sLDesc = "long";
    e.sObjectColor = "red";
    e.sTargetIdColor = "green";
    e.fSelectDuration = 11;
    e.sIcon = "icon";
    e.sEADId = "ead";
    e.vurl = "video";
    e.bDynamic = true;  // the mode's false must arrive as well
    e.bCanAdjustSpeed = true;

    VXe m;
    m.Instance = "vxe-1";
    m.VXeTemplate = "Core";
    m.sTitle = "mode title";
    m.sSDesc = "mode short";
    m.sLDesc = "mode long";
    m.iObjects = 9;
    m.iTargets = 4;
    m.iTrials = 13;
    m.sObjectColor = "blue";
    m.sTargetIdColor = "white";
    m.bHighlight = true;
    m.bDynamic = false;
    m.bOpticFlow = true;
    m.fOpticFlowSpeed = 0.25f;
    m.iCorePlusTrial = 5;
    m.fCorePlusDuration = 6.5f;
    m.fTrialDuration = 7;
    m.fIndexDuration = 2.5f;
    m.fSpeedOverride = 1.75f;
    m.fSelectDuration = 3.5f;
    m.fAnswerDuration = 1.5f;
    m.sDisplayScore = "Speed";
    m.sIcon = "mode icon";
    m.fInitial_Speed = 1.2f;
    m.sEADId = "mode ead";
    m.bCanAdjustSpeed = false;
    m.sTrialMode = "Stamina";
    m.sPlayMode = "Full";
    m.BlueTargets = "distribute";
    m.vurl = "mode video";

    // The instance goes to the store itself and the rest to the exercise. Seventeen fields are
    // plain copies; targets, duration and speed come from GetVXeTargetDurationSpeed, which here
    // falls back to the mode's 4, 7 and 1.2.
    d.SetUpcomingExercise(m);  // no next-session record: the mode's own values
    EXPECT_EQ(d.SelectedVXeInstance, "vxe-1");
    EXPECT_EQ(e.VXeTemplate, "Core");
    EXPECT_EQ(e.sPlayMode, "Full");
    EXPECT_EQ(e.sTrialMode, "Stamina");
    EXPECT_EQ(e.iTrials, 13);
    EXPECT_TRUE(e.bHighlight);
    EXPECT_FALSE(e.bCanAdjustSpeed);
    EXPECT_EQ(e.sDisplayScore, "Speed");
    EXPECT_EQ(e.iCorePlusTrial, 5);
    EXPECT_FLOAT_EQ(e.fCorePlusDuration, 6.5f);
    EXPECT_EQ(e.iObjects, 9);
    EXPECT_EQ(e.BlueTargets, "distribute");
    EXPECT_FALSE(e.bDynamic);
    EXPECT_TRUE(e.bOpticFlow);
    EXPECT_FLOAT_EQ(e.fOpticFlowSpeed, 0.25f);
    EXPECT_FLOAT_EQ(e.fIndexDuration, 2.5f);
    EXPECT_FLOAT_EQ(e.fAnswerDuration, 1.5f);
    EXPECT_FLOAT_EQ(e.fSpeedOverride, 1.75f);
    EXPECT_EQ(e.iTargets, 4);
    EXPECT_FLOAT_EQ(e.fTrialDuration, 7);
    EXPECT_FLOAT_EQ(e.fInitial_Speed, 1.2f);
    // Not copied: they keep what was there.
    EXPECT_EQ(e.sTitle, "title");
    EXPECT_EQ(e.sSDesc, "short");
    EXPECT_EQ(e.sLDesc, "long");
    EXPECT_EQ(e.sObjectColor, "red");
    EXPECT_EQ(e.sTargetIdColor, "green");
    EXPECT_FLOAT_EQ(e.fSelectDuration, 11);
    EXPECT_EQ(e.sIcon, "icon");
    EXPECT_EQ(e.sEADId, "ead");
    EXPECT_EQ(e.vurl, "video");

    // The same mode again, now with a program: 3 targets, 8 seconds and 2.0 x 1.1 = 2.2. The mode
    // itself is unchanged, so the difference comes from the record alone.
    d.NextSessionInfo = ProgramRecord(3, 8, 0, 2.0f);
    d.SetUpcomingExercise(m);
    EXPECT_EQ(e.iTargets, 3);
    EXPECT_FLOAT_EQ(e.fTrialDuration, 8);
    EXPECT_NEAR(e.fInitial_Speed, 2.2f, 1e-5f);
    EXPECT_EQ(e.iObjects, 9) << "the rest as the mode has it";
}
