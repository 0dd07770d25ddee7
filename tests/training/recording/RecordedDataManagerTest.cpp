// The recording component over fake services: the in-progress notice, the wizards'
// answers on their way into the captured data, and the guards against bad input.
#include "records/Json.h"
#include "tests/training/recording/FakeRecordingServices.h"
#include "tests/support/LogCapture.h"
#include "training/recording/RecordedDataManager.h"

#include <gtest/gtest.h>

namespace {
// A lastRun of 1 marks the session's final record, the one that receives the comment and the
// open-training values; 0 is an ordinary trial.
TrialData Trial(int lastRun)
{
    TrialData t;
    t.iLastRun = lastRun;
    return t;
}

Json Parse(const QString& text) { return Json::parse(text.toStdString(), nullptr, false); }
}

// The test and the recorder share one fake, so what the recorder hands over can be read from
// `services` straight after a call.
class RecordedDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { recorder.SetServices(services); }
    std::shared_ptr<FakeRecordingServices> services = std::make_shared<FakeRecordingServices>();
    RecordedDataManager recorder;
};

TEST_F(RecordedDataManagerTest, InProgressNoticeCarriesTheHeaderAndTheStartSpeedOnly)
{
    RecordedData d;
    d.SessionID = "S-1";
    d.dDateRun = "2024-03-01T10:00:00";
    d.sDateRunTimezone = "CET";
    d.IsAssessment = true;
    d.sVXP = "P";
    d.sVXPPh = "Ph";
    d.sVXe = "E";
    d.sTrialMode = "FixedAdaptiveMini";
    d.sRenderingMode = "2D";
    d.iTrials = 10;
    d.iObjects = 8;
    d.iTargets = 3;
    d.fTrialDuration = 6;
    d.bOpenTraining = true;
    // Values of a running trial that the notice must not carry.
    d.iNumberOfCorrectSelections = 2;
    d.fDifficultySpeed = 1.58;
    d.UserInput = R"({"Items":[]})";
    d.bDynamic = true;
    d.iCorePlusTrials = 3;
    // The notice takes its start speed from the services, not from the record: `d` has no initial
    // speed set, yet 2.2 must arrive.
    services->startSpeed = 2.2f;
    recorder.SubmitVXoSessionInProgress(d);

    ASSERT_EQ(services->notices.size(), 1u);
    const TrialData& n = services->notices[0];
    EXPECT_EQ(n.SessionID, "S-1");
    EXPECT_EQ(n.dDateRun, "2024-03-01T10:00:00");
    EXPECT_EQ(n.sDateRunTimezone, "CET");
    EXPECT_TRUE(n.IsAssessment);
    EXPECT_EQ(n.sVXP + n.sVXPPh + n.sVXe, "PPhE");
    EXPECT_EQ(n.sTrialMode, "FixedAdaptiveMini");
    EXPECT_EQ(n.sRenderingMode, "2D");
    EXPECT_EQ(n.iTrials, 10);
    EXPECT_EQ(n.iObjects, 8);
    EXPECT_EQ(n.iTargets, 3);
    EXPECT_FLOAT_EQ(n.fTrialDuration, 6);
    EXPECT_TRUE(n.bOpenTraining);
    EXPECT_FLOAT_EQ(static_cast<float>(n.fInitialSpeed), 2.2f);
    EXPECT_EQ(n.iNumberOfCorrectSelections, 0);
    EXPECT_EQ(n.fDifficultySpeed, 0);
    EXPECT_EQ(n.UserInput, "");
    EXPECT_FALSE(n.bDynamic);
    EXPECT_EQ(n.iCorePlusTrials, 0);

    // Texts never set still travel as empty strings.
    RecordedData empty;
    // A null text, in contrast to the other fields, which keep their defaults. Both kinds must be
    // written as "".
    empty.SessionID = QString();
    recorder.SubmitVXoSessionInProgress(empty);
    // back() is the second notice, the one made from the empty record; the first is still in the
    // list.
    const Json body = Parse(QString::fromStdString(ToJsonText(services->notices.back())));
    ASSERT_FALSE(body.is_discarded());
    // at() throws on a missing key, so a text left out of the JSON fails the test just as a null
    // one does.
    for (const char* key : {"SessionID", "sVXP", "sComment", "sDualTask", "sVXTA_InstID", "UserInput"})
        EXPECT_EQ(body.at(key), "") << key;
}

TEST_F(RecordedDataManagerTest, AnswersAreStoredAndFormattedIntoTheCapturedData)
{
    // Only the program and exercise levels get a result record. The phase level is left out on
    // purpose, to show further down that no result appears for it.
    recorder.SaveEADInfo(EADType::Program, "ead-p", "Program questions", QDateTime(QDate(2024, 3, 1), QTime(9, 30)),
                         "trial-1", 1, "vxe-9");
    recorder.SaveEADInfo(EADType::Exercise, "ead-e", "Exercise questions", QDateTime(QDate(2024, 3, 1), QTime(9, 31)),
                         "trial-1", 3, "vxe-9");
    recorder.SavePreEADAnswers(EADType::Program, {{"pre_q1", "4"}, {"pre_q2", R"(a "b")"}});
    recorder.SavePostEADAnswers(EADType::Program, {{"post_q3", "no"}});
    recorder.SaveVXTAAnswers({{0, 0, "Colour?", "q7", "Red", 1.5f, true}});
    // Sends the first answer again together with a second one. If the lists were appended the
    // total would be 3; replacing gives 2, of which one is correct.
    recorder.SaveVXTAAnswers({{0, 0, "Colour?", "q7", "Red", 1.5f, true}, {2, 1, "Shape?", "q8", "Box", 0.5f, false}});
    EXPECT_EQ(recorder.GetTotalVXTAAnswers(), 2) << "the whole list replaces the earlier one";
    EXPECT_EQ(recorder.GetCorrectVXTAAnswers(), 1);

    RecordedData controller;
    controller.VXeTemplate = "Core";
    controller.fInitialSpeed = 1.25f;
    controller.fTotalTime = 95.5f;
    controller.fIndexTime = 2.5f;
    controller.fFeedbackTime = 1.5f;
    controller.Pauses = R"({"Items":[{"fPauseTime":12.5,"fResumeTime":20.25}]})";
    controller.recordedTrialsList->push_back(Trial(0));
    controller.recordedTrialsList->push_back(Trial(1));
    // The recorder takes the trials and session values first; FormatResults then builds the
    // captured data and the answer texts from them. Formatting earlier would find neither the two
    // trials nor the speeds and times.
    recorder.SaveTrialData(controller);
    recorder.FormatResults();

    // The services were given a shared handle to the captured data, so the test looks at the very
    // record the recorder fills. ASSERT stops here because the next line dereferences it.
    ASSERT_TRUE(services->held);
    const CapturedData& c = *services->held;
    EXPECT_EQ(c.Sessions.size(), 2u);
    EXPECT_EQ(c.VXeTemplate, "Core");
    EXPECT_FLOAT_EQ(c.fInitialSpeed, 1.25f);
    EXPECT_FLOAT_EQ(c.fTotalTime, 95.5f);
    EXPECT_FLOAT_EQ(c.fIndexTime, 2.5f);
    EXPECT_FLOAT_EQ(c.fFeedbackTime, 1.5f);
    EXPECT_EQ(c.Pauses, controller.Pauses);

    const RecordedData& r = recorder.Recorded();
    ASSERT_TRUE(r.ProgramEADResults && r.ExerciseEADResults);
    EXPECT_FALSE(r.PhaseEADResults) << "a level without questionnaire gets no result";
    EXPECT_EQ(r.ProgramEADResults->Instance, "ead-p");
    // Session and program ids are not arguments of SaveEADInfo; they come from the services when
    // the result is made.
    EXPECT_EQ(r.ProgramEADResults->SessionId, "session-1");
    EXPECT_EQ(r.ProgramEADResults->VXP + "/" + r.ProgramEADResults->VXPPH + "/" + r.ProgramEADResults->VXSG,
              "vxp-1/ph-1/sg-1");
    EXPECT_EQ(r.ProgramEADResults->VXE, "vxe-9");
    // The 1 passed to SaveEADInfo for the program level; the exercise level was given 3, so a
    // mix-up of the two would show.
    EXPECT_EQ(r.ProgramEADResults->DataType, 1);
    // Pre and post answers were saved by separate calls and are joined into one object, pre first,
    // with the quotes inside a value escaped.
    EXPECT_EQ(r.ProgramEADResults->Answers, R"({"pre_q1":"4", "pre_q2":"a \"b\"", "post_q3":"no"})");
    EXPECT_EQ(r.ProgramEADResults->VXTA, "") << "probe answers belong to the exercise level";
    EXPECT_EQ(r.ExerciseEADResults->Answers, "{}");
    EXPECT_EQ(r.ExerciseEADResults->VXTA, R"({"vxta_0_q7":"Red", "vxta_0_q7_speed":"1.5", "vxta_0_q7_correct":"True", )"
                                          R"("vxta_2_q8":"Box", "vxta_2_q8_speed":"0.5", "vxta_2_q8_correct":"False", )"
                                          R"("VXTANumCorrect":"1", "VXTANumQuestions":"2"})");

    bool cached = false;
    // CacheSession formats once more, after the explicit FormatResults above. The session count
    // must stay at 2, so formatting has to replace the earlier sessions and not add to them.
    recorder.CacheSession([&] { cached = true; });
    EXPECT_TRUE(cached);
    ASSERT_EQ(services->stored.size(), 1u);
    const LocalSessionData& local = services->stored[0];
    EXPECT_EQ(local.UserId, "user-1");
    EXPECT_EQ(local.OrgId, "org-1");
    EXPECT_EQ(local.CapturedData.Sessions.size(), 2u);
    EXPECT_EQ(local.ProgramEAD->Answers, r.ProgramEADResults->Answers);
    // A level without a result stays absent in the local copy too, instead of turning into an
    // empty record.
    EXPECT_FALSE(local.PhaseEAD);

    std::optional<bool> sent;
    recorder.SubmitRecordedData([&](bool ok) { sent = ok; });
    // The true comes from the fake's submitResult and has to travel unchanged to the caller's
    // callback; an optional without value would mean the callback never ran.
    EXPECT_EQ(sent, std::optional<bool>(true));
    ASSERT_EQ(services->submitted.size(), 1u);
    EXPECT_EQ(services->submitted[0].VXeTemplate, "Core");
}

TEST_F(RecordedDataManagerTest, SessionWithoutQuestionnairesOnlyFillsTheCapturedData)
{
    // Neither SaveEADInfo nor any answers come before formatting, so the trials must reach the
    // captured data on their own.
    RecordedData controller;
    controller.recordedTrialsList->push_back(Trial(1));
    recorder.SaveTrialData(controller);
    recorder.FormatResults();
    EXPECT_FALSE(recorder.Recorded().ProgramEADResults || recorder.Recorded().PhaseEADResults ||
                 recorder.Recorded().ExerciseEADResults);
    ASSERT_TRUE(services->held);
    EXPECT_EQ(services->held->Sessions.size(), 1u);
    EXPECT_EQ(recorder.GetTotalVXTAAnswers(), 0);
    EXPECT_EQ(recorder.GetCorrectVXTAAnswers(), 0);
}

TEST_F(RecordedDataManagerTest, InvalidLevelIsLoggedAndChangesNothing)
{
    // One above the valid levels; the last row uses -1 for the other side. The casts get past the
    // type check, as a bad number from outside would.
    const auto invalid = static_cast<EADType>(3);
    struct Row {
        const char* name;
        std::function<void(RecordedDataManager&)> call;
    };
    const Row rows[] = {
        {"result",
         [&](RecordedDataManager& m) { m.SaveEADInfo(invalid, "i", "t", QDateTime::currentDateTime(), "x", 0, "v"); }},
        {"pre answers",
         [&](RecordedDataManager& m) {
             m.SavePreEADAnswers(invalid, {{"pre_q", "1"}});
         }},
        {"post answers",
         [&](RecordedDataManager& m) {
             m.SavePostEADAnswers(invalid, {{"post_q", "1"}});
         }},
        {"negative level",
         [](RecordedDataManager& m) {
             m.SavePreEADAnswers(static_cast<EADType>(-1), {{"pre_q", "1"}});
         }},
    };
    for (const Row& row : rows) {
        // A new capture for each row, so the single expected line belongs to this call alone and a
        // second message would fail the row.
        LogCapture log;
        row.call(recorder);
        EXPECT_EQ(LogCapture::Lines(), QStringList{"Invalid EADType"}) << row.name;
    }
    // Checked once after all four calls on the same recorder. Looking at the three results and six
    // answer lists together also catches a bad level that ended up in a neighbouring one.
    const RecordedData& r = recorder.Recorded();
    EXPECT_FALSE(r.ProgramEADResults || r.PhaseEADResults || r.ExerciseEADResults);
    for (const auto* answers : {&r.ProgramEADPreAnswers, &r.ProgramEADPostAnswers, &r.PhaseEADPreAnswers,
                                &r.PhaseEADPostAnswers, &r.ExerciseEADPreAnswers, &r.ExerciseEADPostAnswers})
        EXPECT_TRUE(answers->empty());
}

TEST_F(RecordedDataManagerTest, CommentAndOpenTrainingGoOnlyToTheFinalRecord)
{
    // Each entry of lastRuns makes one trial record, and `comments` holds the text expected on the
    // record at the same index.
    struct Row {
        const char* name;
        std::vector<int> lastRuns;
        std::vector<QString> comments;  // expected per record
    };
    const Row rows[] = {
        {"no records", {}, {}},
        {"no final record yet", {0, 0}, {"", ""}},
        {"final record last", {0, 0, 1}, {"", "", "tired today"}},
    };
    for (const Row& row : rows) {
        // A new recorder for each row keeps the records and comment of one row out of the next.
        RecordedDataManager m;
        m.SetServices(services);
        RecordedData controller;
        for (int lastRun : row.lastRuns) controller.recordedTrialsList->push_back(Trial(lastRun));
        // Must come before the two calls below, which write into records the recorder already has.
        // Without a final record they change nothing, as the {0, 0} row shows.
        m.SaveTrialData(controller);
        m.SaveSessionComment("tired today");
        m.SaveOpenTraining(true, "Counting backwards");
        const auto& trials = *m.Recorded().recordedTrialsList;
        // The loop uses one index for three lists, so a differing length has to stop the test
        // before it reads past an end.
        ASSERT_EQ(trials.size(), row.comments.size()) << row.name;
        for (std::size_t i = 0; i < trials.size(); ++i) {
            // For {0, 0, 1} this is true at index 2 only: that record carries the comment, the
            // flag and the dual task, and the two before it stay at their defaults.
            const bool final = row.lastRuns[i] == 1;
            EXPECT_EQ(trials[i].sComment, row.comments[i]) << row.name << " " << i;
            EXPECT_EQ(trials[i].bOpenTraining, final) << row.name << " " << i;
            EXPECT_EQ(trials[i].sDualTask, final ? "Counting backwards" : "") << row.name << " " << i;
        }
    }
}

TEST_F(RecordedDataManagerTest, AMissingCommentIsWrittenAsAnEmptyText)
{
    RecordedDataManager m;
    m.SetServices(services);
    RecordedData controller;
    controller.recordedTrialsList->push_back(Trial(1));
    m.SaveTrialData(controller);
    // A null text, as when no comment was entered. It replaces the record's sComment, and the JSON
    // must still show "" there.
    m.SaveSessionComment(QString());
    const Json j = ToJsonValue(m.Recorded().recordedTrialsList->front());
    EXPECT_EQ(j["sComment"], "");
}

TEST_F(RecordedDataManagerTest, SessionCsvReadsTheCapturedDataAfterFormatting)
{
    RecordedData controller;
    TrialData t = Trial(0);
    t.sVXe = "A1-x";
    t.iTargets = 2;
    t.iNumberOfCorrectSelections = 2;
    t.fDifficultySpeed = 1;
    t.fTrialDuration = 6;
    controller.recordedTrialsList->push_back(t);
    recorder.SaveTrialData(controller);
    // The test never calls FormatResults, yet the saved trial must appear. "A1-x" gives A1 and
    // trial 1; the unset overload score and RST print as 0, while the unset score leaves its cell
    // blank.
    EXPECT_EQ(recorder.GetSessionDataCSV(),
              "Exercise,Trial,Targets,Correct Targets,Speed,Duration,Overload Score,RST,Score\n"
              "A1,1,2,2,1,6,0,0,\n");
}
