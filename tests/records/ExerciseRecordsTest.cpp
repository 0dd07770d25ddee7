/*
 * Reads sample replies for exercises, programs, questionnaires, statistics, the dashboard and
 * onboarding into their records, and checks the fields that are easiest to lose. Much of it is
 * about absence: whether a missing list, record or text ends up as no value, as an empty list or
 * as a null text. Two tests go the other way: one compares the keys that two related records
 * write, the other sends a full questionnaire through a round trip. The last test fixes the
 * numbers behind the launch modes.
 */
#include "RecordTestSupport.h"
#include "records/DashboardRecords.h"
#include "records/EAD.h"
#include "records/ExerciseRecords.h"
#include "records/OnboardingData.h"
#include "records/StatsRecords.h"
#include "records/TrainingSceneType.h"
#include "records/UserPrograms.h"

#include <gtest/gtest.h>

TEST(ExerciseRecords, ExerciseParametersHaveTheModeFieldsWithoutInstanceInTheirOwnOrder)
{
    // The keys are taken in the order they are written, from default records; the index checks
    // below depend on that order.
    const auto mode = WrittenKeys(VXe{});
    const auto current = WrittenKeys(CurrentExerciseData{});
    // The sizes are asserted first because is_permutation below gets no end for the second range:
    // it reads as many keys from current as rest holds, 30 - 1 = 29.
    ASSERT_EQ(mode.size(), 30u);
    ASSERT_EQ(current.size(), 29u);
    EXPECT_EQ(mode.front(), "Instance");
    EXPECT_EQ(std::count(current.begin(), current.end(), "Instance"), 0);
    // Skips the first key, which was just checked to be Instance, so what is left should match the
    // parameters key for key.
    std::vector<std::string> rest(mode.begin() + 1, mode.end());
    EXPECT_TRUE(std::is_permutation(rest.begin(), rest.end(), current.begin()));
    // The two orders differ: the packaged file and the session mode each keep their own.
    EXPECT_EQ(current[3], "VXeTemplate");
    EXPECT_EQ(mode[1], "VXeTemplate");
}

TEST(ExerciseRecords, PackagedExerciseFileReadsIntoTheParameters)
{
    // The sample gives only some of the parameters; the others keep their defaults, as the null
    // vurl at the end shows.
    auto r = FromJsonText<AllCurrentExerciseData>(std::string(
        R"({"Data":{"sTitle":"Core","iObjects":8,"iTargets":4,"fTrialDuration":8,"fInitial_Speed":1.2,)"
        R"("BlueTargets":"","sTrialMode":"FixedAdaptive","sPlayMode":"Full"},"Result":"Success","Message":""})"));
    ASSERT_TRUE(r.Ok()) << r.Error().toStdString();
    ASSERT_TRUE(r->Data.has_value());
    EXPECT_EQ(r->Data->iTargets, 4);
    // The text has 8 without a decimal point; a float field takes a whole number too.
    EXPECT_FLOAT_EQ(r->Data->fTrialDuration, 8.0f);
    EXPECT_FLOAT_EQ(r->Data->fInitial_Speed, 1.2f);
    EXPECT_TRUE(r->Data->vurl.isNull());
}

TEST(ExerciseRecords, NextSessionTellsAMissingModeListFromAnEmptyOne)
{
    // The three groups differ in aVXe: the first has two modes, the second lacks the key, the
    // third has an empty list.
    auto r = FromJsonText<NextSessionInfo>(std::string(
        R"({"Data":{"CurrentProgramInfo":{"sCurrentVXP":"P1","iNTarg":3,"fNThreshold":1.5,"IsAssessment":true},)"
        R"("CurrentSessionGroup":[{"sVXPPh":"PH1","sEADId":"Q2","aVXe":[{"Instance":"E1","sEADId":"Q3"},)"
        R"({"Instance":"E2"}]},{"sVXPPh":"PH2"},{"aVXe":[]}],"TimeUntilNextSession":3600},"Result":"Success"})"));
    ASSERT_TRUE(r.Ok()) << r.Error().toStdString();
    const CurrentSessionInfo& s = *r->Data;
    EXPECT_EQ(s.TimeUntilNextSession, 3600);
    EXPECT_TRUE(s.CurrentProgramInfo->IsAssessment);
    EXPECT_EQ(s.CurrentProgramInfo->iNTarg, 3);
    ASSERT_EQ(s.CurrentSessionGroup.size(), 3u);
    ASSERT_TRUE(s.CurrentSessionGroup[0].aVXe.has_value());
    EXPECT_EQ(s.CurrentSessionGroup[0].aVXe->at(1).Instance, "E2");
    // A missing list leaves the optional without a value, while [] in the third group gives it a
    // value that is empty. Code that reads aVXe must check has_value() before it asks for the
    // size.
    EXPECT_FALSE(s.CurrentSessionGroup[1].aVXe.has_value());
    ASSERT_TRUE(s.CurrentSessionGroup[2].aVXe.has_value());
    EXPECT_TRUE(s.CurrentSessionGroup[2].aVXe->empty());

    // A fresh record has no groups; a missing group list reads as none.
    EXPECT_TRUE(CurrentSessionInfo{}.CurrentSessionGroup.empty());
    // On writing, a list that was never set becomes null and not [], so the difference survives in
    // this direction too.
    EXPECT_EQ(ToJsonText(CurrentSessionGroup{}), R"({"sVXPPh":null,"sEADId":null,"aVXe":null})");
}

TEST(ExerciseRecords, CachedListsReadTheirItems)
{
    // The list mixes fractions with a plain 0, and its second sequence is empty; both are valid.
    auto dyn = FromJsonText<DynamicSequenceInfo>(
        std::string(R"({"Data":[{"Items":[0.1,-0.2,0]},{"Items":[]}],"Result":"Success"})"));
    ASSERT_TRUE(dyn.Ok());
    ASSERT_EQ(dyn->Data.size(), 2u);
    EXPECT_FLOAT_EQ(dyn->Data[0].Items[1], -0.2f);

    // This reply has no Result, which does not stop the read: Ok() tells about the parse, not
    // about success.
    auto open = FromJsonText<OpenTrainingInfo>(std::string(R"({"Data":{"Programs":[{"Instance":"E7"}]}})"));
    ASSERT_TRUE(open.Ok());
    EXPECT_EQ(open->Data->Programs.at(0).Instance, "E7");

    auto programs = FromJsonText<UserProgramInfo>(std::string(
        R"({"Data":{"Programs":[{"iSequence":1,"Instance":"P1","fPercentage":0.25,"Phases":[{"iSequence":1,)"
        R"("iSessionsTotal":8,"iSessionsComplete":2,"SessionGroups":[{"iSessioncompleted":1,)"
        R"("sEADId":{"Instance":"Q1"},"aVXe":[]}]}]}]},"Result":"Success"})"));
    ASSERT_TRUE(programs.Ok()) << programs.Error().toStdString();
    // The reference points into programs, so that result has to outlive it.
    const SessionGroup& g = programs->Data->Programs.at(0).Phases.at(0).SessionGroups.at(0);
    ASSERT_TRUE(g.sEADId.has_value());  // a questionnaire object in spite of its name
    EXPECT_EQ(g.sEADId->Instance, "Q1");
    // Here sEADId is a plain text where an object is expected. One wrong type three lists down
    // fails the whole read; the group is not skipped or left half filled.
    EXPECT_FALSE(FromJsonText<UserProgramInfo>(
                     std::string(R"({"Data":{"Programs":[{"Phases":[{"SessionGroups":[{"sEADId":"Q1"}]}]}]}})"))
                     .Ok());
}

TEST(Questionnaire, RoundTripOfAFullQuestionnaireWithItsProbe)
{
    // The sample mixes null and "" among the translations, and has IsOptional as the text "1" next
    // to IsMandatory as a bool. The round trip must keep each of these forms, so a change of a
    // field's type or order shows up as a different text.
    const std::string text =
        R"({"Instance":"Q1","InstanceId":"i","InstanceAlias":"a","ObjInstPropCKSMs":7,)"
        R"("Title":{"en":"Mood","fr":"Humeur","ja":""},"Desc":null,)"
        R"("Preitems":[{"Instance":"pg1","Title":{"en":"Before","fr":null,"ja":null},"Desc":null,"Type":"QA",)"
        R"("IsMandatory":true,"Items":[{"Instance":"s1","Title":null,"Desc":null,"Items":[{"Instance":"q1",)"
        R"("Title":{"en":"How?","fr":null,"ja":null},"TitleSecondary":{"en":"Low,High","fr":null,"ja":null},)"
        R"("Desc":null,"Placeholder":null,"Type":"slider","IsOptional":"1","AnswerTemplateKey":{"Instance":"t1",)"
        R"("Type":"Slider","DataType":"numeric","Min":0,"Max":10,"CorrectAnswer":null,"Items":[{"Sequence":1,)"
        R"("Score":0,"Text":{"en":"Low","fr":null,"ja":null},"Desc":null,"MediaURL":null}]}}]}]}],)"
        R"("Postitems":[],)"
        R"("VXTA":{"Instance":"V1","Title":{"en":"Probe","fr":null,"ja":null},"Desc":null,"Demo":null,)"
        R"("RunSeq":"random","SeqInterval":2,"DispProb":0.5,"AnswerBeforeTargets":false,"MediaRenderMethod":"cdn",)"
        R"("VXTATrials":[{"Instance":"vt1","Title":null,"Desc":{"en":"Next up","fr":null,"ja":null},)"
        R"("MediaURL":"media/a.png","MediaType":"image","AppearAfter":500,"ActiveFor":1500,)"
        R"("AnswerTemplateKey":{"Instance":"empty","Type":"select","DataType":null,"Min":0,"Max":0,)"
        R"("CorrectAnswer":"2","Items":[]},"IsWarmup":false}]}})";
    EXPECT_EQ(Rewritten<EAD>(text), text);

    // A fresh fetch reply is the empty placeholder.
    EXPECT_FALSE(NextEADInfo{}.Data.has_value());
    EXPECT_EQ(ToJsonText(NextEADInfo{}), R"({"Data":null,"Result":null,"Message":null})");
}

TEST(StatsRecords, SummaryAndQuestionnaireResultsRead)
{
    auto stats = FromJsonText<AllUserStats>(
        std::string(R"({"Data":{"fBestScore":2.5,"iSessionsCompleted":12,"fInitialBaseline":0.0,"fFinalBaseline":1.9},)"
                    R"("Result":"Success"})"));
    ASSERT_TRUE(stats.Ok());
    // The baseline is an exact 0.0 in the reply, so plain equality is enough here.
    EXPECT_EQ(stats->Data->fInitialBaseline, 0.0f);
    EXPECT_EQ(stats->Data->iSessionsCompleted, 12);

    // Question q1 appears twice: once with its choices and range, once in a session with the
    // answer given. The answer stays a text, "2", and Max takes the fraction 10.5.
    auto results = FromJsonText<AllEadResultData>(std::string(
        R"({"Data":{"Questions":[{"Instance":"q1","Type":"list","Items":[{"Sequence":3,"Text":{"en":"Good"}}],)"
        R"("Min":0,"Max":10.5}],"Sessions":[{"Instance":"S1","Questions":[{"Instance":"q1","Answer":"2"}]}]}})"));
    ASSERT_TRUE(results.Ok()) << results.Error().toStdString();
    EXPECT_FLOAT_EQ(results->Data->Questions.at(0).Max, 10.5f);
    EXPECT_EQ(results->Data->Sessions.at(0).Questions.at(0).Answer, "2");

    auto list = FromJsonText<EADListResponse>(
        std::string(R"({"Data":[{"Instance":"Q1","Title":{"en":"Mood"}}],"Result":"Success"})"));
    // Data is a plain list in this envelope and not an optional, so it is indexed without a
    // has_value() check.
    ASSERT_TRUE(list.Ok());
    EXPECT_EQ(list->Data.at(0).Title->en, "Mood");
}

TEST(DashboardRecords, MissingAssessmentAndThemeReadAsNone)
{
    // This reply has Sessions at its top level, with no Data or Result around it.
    auto sessions = FromJsonText<AllSessionsData>(std::string(R"({"Sessions":[{"SessionNumber":3}]})"));
    ASSERT_TRUE(sessions.Ok());
    EXPECT_EQ(sessions->Sessions.at(0).SessionNumber, 3);
    EXPECT_FALSE(sessions->Assessment.has_value());

    // The reverse case: the assessment is there and Sessions is missing, and the read still
    // succeeds.
    auto withAssessment =
        FromJsonText<AllSessionsData>(std::string(R"({"Assessment":{"Speed":2.0,"Target":3,"Duration":8}})"));
    ASSERT_TRUE(withAssessment.Ok());
    EXPECT_EQ(withAssessment->Assessment->Target, 3);

    auto theme = FromJsonText<DashboardStylingData>(
        std::string(R"({"GradientColor1":"#112233","GradientColor2":"teal","GradientAngle":45})"));
    ASSERT_TRUE(theme.Ok());
    EXPECT_EQ(theme->GradientAngle, 45);

    auto tip = FromJsonText<ExerciseTipInfo>(
        std::string(R"({"Data":{"Type":"t","Description":{"en":"Blink less"}},"Result":"Success"})"));
    ASSERT_TRUE(tip.Ok());
    EXPECT_EQ(tip->Data->Description->en, "Blink less");
}

TEST(OnboardingRecords, ToursReadWithEmptyListsWhereMissing)
{
    // The first step has two options; the second has only its Type, so its list and its texts come
    // from the defaults.
    auto r = FromJsonText<OnboardingData>(std::string(
        R"({"Data":{"Sequences":[{"Instance":"T1","Type":"popup","Steps":[{"Type":"popup",)"
        R"("Title":{"en":"Hi"},"RadioOptions":[{"en":"A"},{"en":"B"}]},{"Type":"action"}]}]},"Result":"Success"})"));
    ASSERT_TRUE(r.Ok()) << r.Error().toStdString();
    const Onboarding::Sequence& s = r->Data->Sequences.at(0);
    ASSERT_EQ(s.Steps.size(), 2u);
    EXPECT_EQ(s.Steps[0].RadioOptions.size(), 2u);
    EXPECT_TRUE(s.Steps[1].RadioOptions.empty());
    // isEmpty() is true for a null text as well, so this check accepts either.
    EXPECT_TRUE(s.Steps[1].MediaURL.isEmpty());
}

TEST(TrainingSceneType, LaunchModesKeepTheirNumbers)
{
    struct Case {
        TrainingSceneType type;
        int value;
    };
    // Each number is spelled out because an enumerator put in the middle would shift the ones
    // after it without any compile error. One appended at the end does not disturb this list.
    for (Case c : {Case{TrainingSceneType::InitialSetup, 0}, Case{TrainingSceneType::Demo, 1},
                   Case{TrainingSceneType::Training, 2}, Case{TrainingSceneType::AnaglyphSettings, 3},
                   Case{TrainingSceneType::OpenTraining, 4}, Case{TrainingSceneType::WarmUp, 5},
                   Case{TrainingSceneType::EADPreview, 6}})
        EXPECT_EQ(static_cast<int>(c.type), c.value);
}
