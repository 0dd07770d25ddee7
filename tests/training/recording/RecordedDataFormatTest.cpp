/*
 * Pins down the exact texts and values that RecordedDataFormat makes from a recorded session.
 * Questionnaire and probe answers become flat JSON objects, the session becomes a CapturedData
 * record, and its trial records become a CSV table. The texts are compared as a whole, so spacing,
 * member order and number format are part of what is fixed here. The functions are called
 * directly, without a recorder or services.
 */
#include "records/Json.h"
#include "training/recording/RecordedDataFormat.h"

#include <gtest/gtest.h>

namespace {
// With exceptions turned off, a malformed text gives a discarded value, which the caller has to
// test for with is_discarded().
Json Parse(const QString& text) { return Json::parse(text.toStdString(), nullptr, false); }
}

TEST(RecordedDataFormat, FlatAnswerObjects)
{
    struct Case {
        const char* name;
        std::vector<EADAnswer> pre, post;
        const char* expected;
    };
    const Case cases[] = {
        {"no answers", {}, {}, "{}"},
        {"pre answers first", {{"pre_q1", "3"}}, {{"post_q2", "yes"}}, R"({"pre_q1":"3", "post_q2":"yes"})"},
        {"a quote stays inside its member", {{"pre_q1", R"(say "hi")"}}, {}, R"({"pre_q1":"say \"hi\""})"},
        {"a line break and a backslash are escaped", {}, {{"post_c", "a\nb\\c\t"}}, R"({"post_c":"a\nb\\c\t"})"},
    };
    for (const Case& c : cases) {
        const QString text = RecordedDataFormat::FormatEADAnswers(c.pre, c.post);
        EXPECT_EQ(text, c.expected) << c.name;
        const Json j = Parse(text);
        ASSERT_FALSE(j.is_discarded()) << c.name;
        // Matching the text is not enough: parsing it again shows that quotes and line breaks did
        // not split or end a member. Two answers must give two members, none gives an empty
        // object.
        EXPECT_EQ(j.size(), c.pre.size() + c.post.size()) << c.name;
    }
}

TEST(RecordedDataFormat, ProbeAnswers)
{
    // Even without answers the two counters are written, as texts and not as numbers.
    EXPECT_EQ(RecordedDataFormat::FormatVXTAAnswers({}), R"({"VXTANumCorrect":"0", "VXTANumQuestions":"0"})");

    // The first number and the question id form the key, here vxta_2_q7; the speed and correctness
    // members add a suffix to it. One right answer out of two gives the counts "1" and "2".
    VXTAAnswer right{2, 0, "Colour?", "q7", "Red", 1.25f, true};
    VXTAAnswer wrong{5, 1, "Shape?", "q8", "Square\r\n", 0.8f, false};
    EXPECT_EQ(RecordedDataFormat::FormatVXTAAnswers({right, wrong}),
              R"({"vxta_2_q7":"Red", "vxta_2_q7_speed":"1.25", "vxta_2_q7_correct":"True", )"
              R"("vxta_5_q8":"Square\r\n", "vxta_5_q8_speed":"0.8", "vxta_5_q8_correct":"False", )"
              R"("VXTANumCorrect":"1", "VXTANumQuestions":"2"})");
}

TEST(RecordedDataFormat, AnswerTextsGoOnlyToTheLevelsPresent)
{
    RecordedData d;
    RecordedDataFormat::FormatAnswerTexts(d);
    EXPECT_FALSE(d.ProgramEADResults || d.PhaseEADResults || d.ExerciseEADResults);

    // Two levels are present but only the phase has answers. The exercise level gets "{}" and the
    // zero probe counters, while the phase's VXTA stays empty because probe answers go to the
    // exercise alone.
    d.ExerciseEADResults = EADResults{};
    d.PhaseEADResults = EADResults{};
    d.PhaseEADPreAnswers = {{"pre_a", "1"}};
    RecordedDataFormat::FormatAnswerTexts(d);
    EXPECT_EQ(d.PhaseEADResults->Answers, R"({"pre_a":"1"})");
    EXPECT_EQ(d.PhaseEADResults->VXTA, "");
    EXPECT_EQ(d.ExerciseEADResults->Answers, "{}");
    EXPECT_EQ(d.ExerciseEADResults->VXTA, R"({"VXTANumCorrect":"0", "VXTANumQuestions":"0"})");
}

TEST(RecordedDataFormat, CapturedDataWritesTextsTheStoreNeverHadAsEmptyTexts)
{
    RecordedData d;
    // QString() is null, not merely empty. It must still come out as "" in the JSON, not as a null
    // value.
    d.VXeTemplate = QString();
    d.Pauses = QString();
    const Json j = ToJsonValue(RecordedDataFormat::FormatCapturedData(d));
    EXPECT_EQ(j["VXeTemplate"], "");
    EXPECT_EQ(j["Pauses"], "");
}

TEST(RecordedDataFormat, CapturedDataTakesTheSessionValues)
{
    RecordedData d;
    d.VXeTemplate = "Core";
    d.fInitialSpeed = 1.2f;
    d.fTotalTime = 80;
    d.fIndexTime = 2;
    d.fFeedbackTime = 1;
    d.Pauses = R"({"Items":[]})";
    d.SubmitTrial();
    const CapturedData c = RecordedDataFormat::FormatCapturedData(d);
    EXPECT_EQ(c.Sessions.size(), 1u);
    EXPECT_EQ(c.VXeTemplate, "Core");
    EXPECT_FLOAT_EQ(c.fInitialSpeed, 1.2f);
    EXPECT_FLOAT_EQ(c.fTotalTime, 80);
    EXPECT_FLOAT_EQ(c.fIndexTime, 2);
    EXPECT_FLOAT_EQ(c.fFeedbackTime, 1);
    EXPECT_EQ(c.Pauses, R"({"Items":[]})");
}

TEST(RecordedDataFormat, AssessmentCsvRestartsTrialNumbersPerPhaseAndTargetCount)
{
    auto trial = [](const char* vxe, int targets, int correct, float speed, float overload, float rst,
                    double score = 0) {
        TrialData t;
        t.sVXe = vxe;
        t.iTargets = targets;
        t.iNumberOfCorrectSelections = correct;
        t.fDifficultySpeed = speed;
        t.fTrialDuration = 6;
        t.fOverloadScore = overload;
        t.fRunningSpeedThreshold = rst;
        t.fScore = score;
        return t;
    };
    // The phase name is the part of sVXe before the dash, so "A1-x" prints as A1. The trial number
    // counts 1, 2 in A1, restarts at 1 for A2 with 2 targets, and again at 1 when A2 goes to 3
    // targets.
    std::vector<TrialData> sessions{
        trial("A1-x", 2, 2, 1.0f, 1.5f, 1.5f),
        trial("A1-x", 2, 1, 1.58f, 1.25f, 1.375f, 1.26),  // end of the first phase
        trial("A2-y", 2, 2, 1.26f, 0, 0),
        trial("A2-y", 3, 3, 0.84f, 0, 0),
        trial("A2-y", 3, 2, 1.33f, 0, 0),
    };
    // iLastRun = 1 turns this record into the "Results" row: no trial number, and blank cells for
    // correct targets, overload score and RST, though those fields hold zeros.
    TrialData final;
    final.sVXe = "A1-x,A2-y";
    final.iTargets = 3;
    final.iLastRun = 1;
    final.fDifficultySpeed = 1.33f;
    final.fTrialDuration = 6;
    final.fScore = 1.25;  // 1.25 x 0.7f is just under 0.875, so 0.87
    sessions.push_back(final);

    EXPECT_EQ(RecordedDataFormat::GetSessionDataCSV(sessions),
              "Exercise,Trial,Targets,Correct Targets,Speed,Duration,Overload Score,RST,Score\n"
              "A1,1,2,2,1,6,1.5,1.5,\n"
              "A1,2,2,1,1.58,6,1.25,1.375,1.26 (staircase)\n"
              "A2,1,2,2,1.26,6,0,0,\n"
              "A2,1,3,3,0.84,6,0,0,\n"
              "A2,2,3,2,1.33,6,0,0,\n"
              "Results,,3,,1.33,6,,,1.25 (0.87 shown)");
}

TEST(RecordedDataFormat, CsvOfNoRecordsIsTheHeaderAlone)
{
    // The header keeps its line break when no row follows, whereas the table above ends without
    // one after its Results row.
    EXPECT_EQ(RecordedDataFormat::GetSessionDataCSV({}),
              "Exercise,Trial,Targets,Correct Targets,Speed,Duration,Overload Score,RST,Score\n");
}

TEST(RecordedDataFormat, InvariantNumbers)
{
    struct Case {
        double value;
        const char* text;
    };
    // A float widened to double must print as its short decimal, 1.58 and not 1.5800000429, while
    // a true double such as 1/3 keeps 16 digits. Large and small values must not switch to
    // exponent form.
    for (Case c : {Case{static_cast<double>(1.58f), "1.58"}, Case{2.0, "2"}, Case{static_cast<double>(0.63f), "0.63"},
                   Case{1e6, "1000000"}, Case{0.0001, "0.0001"}, Case{-0.5, "-0.5"},
                   Case{1.0 / 3.0, "0.3333333333333333"}, Case{0.0, "0"}}) {
        EXPECT_EQ(RecordedDataFormat::InvariantNumber(c.value), c.text) << c.value;
    }
}

TEST(RecordedDataFormat, TimeZoneTexts)
{
    struct Case {
        const char* name;
        const char* initials;
    };
    // One capital per word, with blanks at either end ignored. A double blank inside the name
    // makes the whole result empty, not just one letter shorter.
    for (Case c : {Case{"Central European Standard Time", "CEST"}, Case{"  coordinated universal time ", "CUT"},
                   Case{"GMT", "G"}, Case{"", ""}, Case{"Pacific  Time", ""}}) {
        EXPECT_EQ(RecordedDataFormat::TimeZoneInitials(c.name), c.initials) << c.name;
    }
    // A default-constructed QTimeZone is invalid, and the text for it is "N/A" whatever the date.
    EXPECT_EQ(RecordedDataFormat::TimeZoneText(QTimeZone(), QDateTime::currentDateTime()), "N/A");
}
