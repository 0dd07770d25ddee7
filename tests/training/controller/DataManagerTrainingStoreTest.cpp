// The controller's reads of the persistent data store, with the records partly missing.
#include "core/data/DataManager.h"
#include "training/controller/DataManagerTrainingStore.h"

#include <gtest/gtest.h>

namespace {
// Builds a next-session reply with the program record present and one group per phase id, in the
// order given. An empty phase list still yields a present but empty group list, so the rows can
// tell a program without groups from a missing program.
NextSessionInfo NextSession(bool assessment, std::vector<QString> phases)
{
    CurrentProgramInfo program;
    program.sCurrentVXP = "vxp-1";
    program.IsAssessment = assessment;
    CurrentSessionInfo info;
    info.CurrentProgramInfo = program;
    for (const QString& phase : phases) {
        CurrentSessionGroup group;
        group.sVXPPh = phase;
        info.CurrentSessionGroup.push_back(group);
    }
    NextSessionInfo next;
    next.Data = info;
    return next;
}
}

// The reads draw on two separate parts of the record: the assessment flag and the VXP come from
// the program, the phase from the group list. Where a part is missing, its reads must fall back to
// false, an empty string or no value.
TEST(DataManagerTrainingStore, ProgramReadsWithAndWithoutTheNextSessionRecord)
{
    struct Row {
        const char* name;
        std::optional<NextSessionInfo> next;
        // Zero-based index into the groups. It is also tried at 1 with a single group and at -1,
        // where no phase may come back.
        int group;
        bool assessment;
        std::optional<QString> phase;
        QString vxp;
    };
    NextSessionInfo noData;  // a reply without Data
    NextSessionInfo noProgram = NextSession(true, {"ph-a"});
    // The groups stay in place, so the last row expects phase ph-a although the flag and the VXP
    // read as unset.
    noProgram.Data->CurrentProgramInfo.reset();
    const Row rows[] = {
        {"no record", std::nullopt, 0, false, std::nullopt, ""},
        {"reply without data", noData, 0, false, std::nullopt, ""},
        {"program without groups", NextSession(false, {}), 0, false, std::nullopt, "vxp-1"},
        {"assessment, second phase", NextSession(true, {"ph-a", "ph-b"}), 1, true, QString("ph-b"), "vxp-1"},
        {"phase past the last group", NextSession(true, {"ph-a"}), 1, true, std::nullopt, "vxp-1"},
        {"negative phase", NextSession(true, {"ph-a"}), -1, true, std::nullopt, "vxp-1"},
        {"groups without program", noProgram, 0, false, QString("ph-a"), ""},
    };
    for (const Row& row : rows) {
        DataManager d;
        d.NextSessionInfo = row.next;
        DataManagerTrainingStore store(&d);
        EXPECT_EQ(store.IsAssessmentProgram(), row.assessment) << row.name;
        EXPECT_EQ(store.SessionGroupPhase(row.group), row.phase) << row.name;
        EXPECT_EQ(store.CurrentVXP(), row.vxp) << row.name;
    }
}

// Fields set on the DataManager must read back through the adapter. Two reads do more than pass a
// value on: the sequences are filtered, and the captured record is made on demand.
TEST(DataManagerTrainingStore, HandOverFieldsAndCapturedData)
{
    DataManager d;
    d.TrainingSceneType = TrainingSceneType::OpenTraining;
    d.CurrentSelectedData.iTargets = 4;
    d.CurrentSelectedData.sTrialMode = "FixedStamina";
    d.CurrentSessionID = "session-7";
    d.SelectedVXeInstance = "vxe-3";
    d.ConfigData.RenderingMode = "Active 3D";
    DynamicSequenceInfo sequences;
    // Two sequences go in and one comes out, so a position in the result need not match the
    // position in this record.
    sequences.Data = {DynamicSequence{{0.5f, -0.25f}}, DynamicSequence{}};
    d.DynamicSequence = sequences;
    DataManagerTrainingStore store(&d);
    EXPECT_EQ(store.TrainingSceneType(), TrainingSceneType::OpenTraining);
    EXPECT_EQ(store.CurrentSelectedData().iTargets, 4);
    EXPECT_EQ(store.CurrentSelectedData().sTrialMode, "FixedStamina");
    EXPECT_EQ(store.CurrentSessionID(), "session-7");
    EXPECT_EQ(store.SelectedVXeInstance(), "vxe-3");
    EXPECT_EQ(store.RenderingMode(), "Active 3D");
    EXPECT_EQ(store.DynamicSequences(), (std::vector<std::vector<float>>{{0.5f, -0.25f}}))
        << "an empty sequence is left out";

    // Building the adapter and reading the other fields must not create the record; it appears
    // with the first call to Captured_Data.
    ASSERT_FALSE(d.Captured_Data);
    store.Captured_Data().Sessions.push_back(TrialData{});
    ASSERT_TRUE(d.Captured_Data) << "made in the store on first use";
    EXPECT_EQ(d.Captured_Data->Sessions.size(), 1u);
    store.Captured_Data().Sessions.push_back(TrialData{});
    EXPECT_EQ(d.Captured_Data->Sessions.size(), 2u) << "the same record, not a new one";
}

// The adapter outlives its DataManager here. After the reset its reads must give the defaults of
// an empty store and not touch the freed object.
TEST(DataManagerTrainingStore, GoneStoreAnswersAsAnEmptyStore)
{
    auto d = std::make_unique<DataManager>();
    d->TrainingSceneType = TrainingSceneType::Training;
    d->CurrentSessionID = "session-1";
    DataManagerTrainingStore store(d.get());
    d.reset();
    EXPECT_EQ(store.TrainingSceneType(), TrainingSceneType::InitialSetup);
    EXPECT_EQ(store.CurrentSessionID(), "");
    EXPECT_EQ(store.RenderingMode(), "2D");
    // Callers write through what Captured_Data returns, so a record has to exist even without a
    // DataManager. The size of 1 on the next call shows that both calls reach the same one.
    store.Captured_Data().Sessions.push_back(TrialData{});
    EXPECT_EQ(store.Captured_Data().Sessions.size(), 1u);
}

TEST(DataManagerTrainingStore, TheNextPhaseExerciseIsWrittenBack)
{
    DataManager d;
    DataManagerTrainingStore store(&d);
    EXPECT_TRUE(store.SessionGroups().empty()) << "no next-session record";
    // Set after the adapter was built: the two groups appear because it looks at the DataManager
    // at the time of the call.
    d.NextSessionInfo = NextSession(true, {"ph-a", "ph-b"});
    ASSERT_EQ(store.SessionGroups().size(), 2u);
    EXPECT_EQ(store.SessionGroups()[1].sVXPPh, "ph-b");

    d.CurrentSelectedData.sTitle = "kept";  // not a field a session mode sets
    VXe mode;
    mode.Instance = "vxe-9";
    mode.sTrialMode = "FixedOverload";
    mode.iTargets = 3;
    mode.iObjects = 8;
    mode.iTrials = 12;
    mode.fTrialDuration = 6;
    mode.fInitial_Speed = 1.25f;
    mode.fSpeedOverride = 2;
    mode.BlueTargets = "distribute";
    mode.bOpticFlow = true;
    mode.fIndexDuration = 3;
    mode.fAnswerDuration = 2;
    mode.sPlayMode = "Full";
    mode.VXeTemplate = "Core";
    store.SetUpcomingExercise(mode);
    // The mode's Instance does not go into the exercise but becomes the selected instance beside
    // it.
    EXPECT_EQ(d.SelectedVXeInstance, "vxe-9");
    const CurrentExerciseData& e = d.CurrentSelectedData;
    EXPECT_EQ(e.sTitle, "kept");
    EXPECT_EQ(e.sTrialMode, "FixedOverload");
    EXPECT_EQ(e.iTargets, 3);
    EXPECT_EQ(e.iObjects, 8);
    EXPECT_EQ(e.iTrials, 12);
    EXPECT_FLOAT_EQ(e.fTrialDuration, 6);
    EXPECT_FLOAT_EQ(e.fInitial_Speed, 1.25f);
    EXPECT_FLOAT_EQ(e.fSpeedOverride, 2);
    EXPECT_EQ(e.BlueTargets, "distribute");
    EXPECT_TRUE(e.bOpticFlow);
    EXPECT_FLOAT_EQ(e.fIndexDuration, 3);
    EXPECT_FLOAT_EQ(e.fAnswerDuration, 2);
    EXPECT_EQ(e.sPlayMode, "Full");
    EXPECT_EQ(e.VXeTemplate, "Core");

    // Copied because e refers to the stored exercise itself. Handing the copy back has to be what
    // takes iTargets from 3 to 2.
    CurrentExerciseData changed = e;
    changed.iTargets = 2;
    store.SetCurrentSelectedData(changed);
    EXPECT_EQ(d.CurrentSelectedData.iTargets, 2);
}

TEST(DataManagerTrainingStore, ANextPhaseExerciseTakesTheProgramsValuesLikeEveryOtherRun)
{
    DataManager d;
    DataManagerTrainingStore store(&d);
    d.NextSessionInfo = NextSession(true, {"ph-a", "ph-b"});
    // These values differ from the mode's 4 targets, 6 s and speed 1, so the checks below show
    // which source won.
    d.NextSessionInfo->Data->CurrentProgramInfo->iNTarg = 3;
    d.NextSessionInfo->Data->CurrentProgramInfo->iNsecs = 9;
    d.NextSessionInfo->Data->CurrentProgramInfo->fNThreshold = 2;
    VXe mode;
    mode.sTrialMode = "Core";
    mode.iTargets = 4;
    mode.fTrialDuration = 6;
    mode.fInitial_Speed = 1;

    d.TrainingSceneType = TrainingSceneType::Training;  // an assessment keeps each part's own values
    store.SetUpcomingExercise(mode);
    EXPECT_EQ(d.CurrentSelectedData.iTargets, 4);
    EXPECT_FLOAT_EQ(d.CurrentSelectedData.fTrialDuration, 6);

    d.TrainingSceneType = TrainingSceneType::OpenTraining;  // except in open training
    store.SetUpcomingExercise(mode);
    EXPECT_EQ(d.CurrentSelectedData.iTargets, 3);
    EXPECT_FLOAT_EQ(d.CurrentSelectedData.fTrialDuration, 9);
    // The expected 1.4 equals 0.7 times the program's threshold of 2; the mode's own speed of 1 is
    // not kept.
    EXPECT_NEAR(d.CurrentSelectedData.fInitial_Speed, 1.4f, 1e-5f);
}
