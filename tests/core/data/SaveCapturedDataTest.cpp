// Sending a finished session against the fake service: the result call, the questionnaire
// results once the service holds the session, the "already" rule, failures of every kind,
// and a resubmission that sends only what did not arrive.
#include "core/data/SessionSubmission.h"
#include "records/Json.h"
#include "tests/core/data/DataFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
// Full paths as the service logs them, including the "/api/" that SetUp puts into BaseRequest.
const std::string kResults = "/api/enduser/SetUserVXoResults";
const std::string kEad = "/api/account/posteadresults";

// Without a message the key is left out altogether, which differs from an empty one: Fail with
// nullopt gives {"Data":null,"Result":"Fail"}. The texts are inserted without escaping, so a quote
// or backslash in them would break the JSON.
std::string Envelope(const std::string& result, const std::optional<std::string>& message)
{
    return R"({"Data":null,"Result":")" + result + "\"" +
           (message ? R"(,"Message":")" + *message + "\"" : std::string()) + "}";
}

// The instance name is what tells the levels apart in the request log. The session id matches the
// one in the captured data, and Answers is itself JSON text held in a string.
EADResults Level(const QString& instance)
{
    EADResults r;
    r.Instance = instance;
    r.SessionId = "session-9";
    r.Answers = R"({"pre_q1":"4"})";
    return r;
}
}

// Prepares one captured session, a signed-in trainee and a service that accepts questionnaire
// results. A test adds the reply to the result call, runs Submit, and reads from the log what was
// sent.
class SaveCapturedDataTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        // What has already been delivered is remembered outside this fixture. Without the reset, a
        // level sent by an earlier test would be skipped in the next one.
        SessionSubmission::ResetForTests();
        StartDataManager();
        data->ConfigData.WebserviceURL = QString::fromStdString(service.BaseUrl());
        data->ConfigData.BaseRequest = "/api/";
        data->SetAuthUserData(Auth("trainee-1", "END_USER", "trainee-token"));
        TrialData final;
        final.SessionID = "session-9";
        final.iLastRun = 1;
        captured.Sessions = {TrialData{}, final};
        captured.Sessions[0].SessionID = "session-9";
        captured.VXeTemplate = "Sustain";
        // The default for questionnaire posts; a test that needs one of them to fail replaces this
        // route.
        service.SetJsonReply(RouteKey::Exact("POST", kEad), Envelope("Success", ""));
        // Drops whatever was logged during set-up, so that counts and path lists cover the
        // submission alone.
        service.Log().Clear();
    }
    void TearDown() override
    {
        // The time-out is static and some tests shorten it, so it is put back before the next test
        // runs.
        APIUtils::DefaultTimeoutMs = HttpRequest::kDefaultTimeoutMs;
        DataFixture::TearDown();
    }

    // Runs one submission to its callback.
    std::optional<bool> Submit(bool withQuestionnaires = true)
    {
        // Stays empty until the callback runs, which keeps "never called back" apart from "called
        // back with false".
        std::optional<bool> sent;
        // The phase level is never filled, so a full submission sends two questionnaire posts,
        // program and exercise, and also shows that an absent level is passed over.
        std::optional<EADResults> program, phase, exercise;
        if (withQuestionnaires) {
            program = Level("ead-program");
            exercise = Level("ead-exercise");
        }
        data->RunTask(data->SaveCapturedData(captured, program, phase, exercise, [&](bool ok) { sent = ok; }));
        // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return
        // void.
        EXPECT_TRUE(Pump([&] { return sent.has_value(); }, 10000));
        return sent;
    }
    // Lists the questionnaire posts in log order. A body without an Instance gives an empty
    // string, which then shows up as a mismatch.
    std::vector<std::string> EadInstances() const
    {
        std::vector<std::string> out;
        for (const RecordedRequest& r : service.Log().ForPath(kEad))
            out.push_back(nlohmann::json::parse(r.body).value("Instance", ""));
        return out;
    }

    CapturedData captured;
};

TEST_F(SaveCapturedDataTest, RepliesOfTheResultCall)
{
    struct Row {
        const char* name;
        std::string reply;
        bool sent;
        size_t questionnairePosts;
    };
    // "Already" in any mix of capitals turns a Fail into sent, yet posts no questionnaires here,
    // because after the reset no level is on record as failed. The Result itself is compared
    // exactly: "success" in small letters is a failure.
    const Row rows[] = {
        {"success sends the present levels in order", Envelope("Success", ""), true, 2},
        {"already held, capitals", Envelope("Fail", "Session ALREADY submitted"), true, 0},
        {"already held, mixed case", Envelope("Fail", "This session was Already saved."), true, 0},
        {"fail with another message", Envelope("Fail", "Invalid session"), false, 0},
        {"fail without a message", Envelope("Fail", std::nullopt), false, 0},
        {"success in other letters is no success", Envelope("success", ""), false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts with no memory of earlier ones; otherwise the levels delivered in the
        // first row would affect the rows after it.
        SessionSubmission::ResetForTests();
        service.Log().Clear();
        service.SetJsonReply(RouteKey::Exact("POST", kResults), row.reply);
        EXPECT_EQ(Submit(), std::optional<bool>(row.sent));
        // Exactly one result call, whatever the reply; the assertion also guards the index that
        // follows.
        ASSERT_EQ(service.Log().ForPath(kResults).size(), 1u);
        const RecordedRequest results = service.Log().ForPath(kResults)[0];
        EXPECT_EQ(results.Header("Authorization"), "Bearer trainee-token");
        EXPECT_EQ(nlohmann::json::parse(results.body).value("VXeTemplate", ""), "Sustain");
        EXPECT_EQ(service.Log().ForPath(kEad).size(), row.questionnairePosts);
        if (row.questionnairePosts == 2) {
            EXPECT_EQ(EadInstances(), (std::vector<std::string>{"ead-program", "ead-exercise"}));
        }
    }
}

TEST_F(SaveCapturedDataTest, TransportFailuresCountAsNotSent)
{
    // The reply under the faults is a success, so only the fault can make a row fail.
    service.SetJsonReply(RouteKey::Exact("POST", kResults), Envelope("Success", ""));
    struct Row {
        const char* name;
        Fault fault;
    };
    const Row rows[] = {{"server error", Fault::Status(500, R"({"Message":"boom"})")},
                        {"cut-off reply", Fault::Malformed()},
                        {"dropped connection", Fault::Drop()},
                        {"no reply until the time-out", Fault::NoReply()}};
    // Lets the row without a reply end after 300 ms, far below the 10000 ms that Submit is ready
    // to wait.
    APIUtils::DefaultTimeoutMs = 300;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        service.Log().Clear();
        // Lasting: the transport resends a request whose kept-alive connection was cut.
        service.SetFault(RouteKey::Exact("POST", kResults), row.fault);
        EXPECT_EQ(Submit(), std::optional<bool>(false));
        service.ClearFaults();
        // Questionnaires go up only once the service holds the session, so a failed result call
        // must send none.
        EXPECT_TRUE(service.Log().ForPath(kEad).empty());
        // The submission callback waits for running calls, so a count left above zero would hold
        // up the next row.
        EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
    }
}

TEST_F(SaveCapturedDataTest, WithoutQuestionnairesOnlyTheResultCallIsSent)
{
    service.SetJsonReply(RouteKey::Exact("POST", kResults), Envelope("Success", ""));
    EXPECT_EQ(Submit(false), std::optional<bool>(true));
    // Compares the complete list of logged paths, so a stray request of any other kind fails the
    // test too.
    EXPECT_EQ(Paths(), (std::vector<std::string>{kResults}));
}

// The service's "already" answers the result call of a resubmission; the questionnaire
// result that failed the first time must still go up, and only that one.
TEST_F(SaveCapturedDataTest, AFailedQuestionnairePostIsNotReportedAsSentAndGoesUpOnResubmit)
{
    service.SetJsonReply(RouteKey::Exact("POST", kResults), Envelope("Success", ""));
    // Picks the reply by the body: the exercise level gets a 503 and the program level succeeds,
    // which leaves the submission half delivered.
    service.SetRoute(RouteKey::Exact("POST", kEad), [](const RecordedRequest& r) {
        if (r.body.find("ead-exercise") != std::string::npos) return FakeReply::Json(R"({"Message":"down"})", 503);
        return FakeReply::Json(Envelope("Success", ""));
    });
    // One level that did not arrive makes the whole submission count as not sent, even though the
    // result call succeeded.
    EXPECT_EQ(Submit(), std::optional<bool>(false));
    EXPECT_EQ(EadInstances(), (std::vector<std::string>{"ead-program", "ead-exercise"}));

    service.Log().Clear();
    service.SetJsonReply(RouteKey::Exact("POST", kResults), Envelope("Fail", "Session already exists"));
    service.SetJsonReply(RouteKey::Exact("POST", kEad), Envelope("Success", ""));
    EXPECT_EQ(Submit(), std::optional<bool>(true));
    // The program level is remembered as delivered and is not sent twice; only the exercise level
    // is posted again.
    EXPECT_EQ(EadInstances(), (std::vector<std::string>{"ead-exercise"}));

    service.Log().Clear();
    EXPECT_EQ(Submit(), std::optional<bool>(true)) << "a third time: everything is there";
    EXPECT_TRUE(EadInstances().empty());
}

TEST_F(SaveCapturedDataTest, TheCallbackWaitsForEveryRunningCall)
{
    service.SetJsonReply(RouteKey::Exact("POST", kResults), Envelope("Success", ""));
    Reply("GET", "Account/Slow", Envelope("Success", ""));
    // The slow call gets no reply and can end only through the 400 ms time-out set below, long
    // after the submission's own request has been answered.
    service.SetFault(RouteKey::Exact("GET", ApiPath("Account/Slow")), Fault::NoReply());
    APIUtils::DefaultTimeoutMs = 400;
    bool slowEnded = false;
    data->RunTask(
        APIUtils::GET_API_Call<GenericResponse>(data, "Account/Slow", {}, [&](const HttpReply&) { slowEnded = true; }));
    std::optional<bool> sent;
    data->RunTask(data->SaveCapturedData(captured, {}, {}, {}, [&](bool ok) {
        // Checked inside the callback, because after the pump the slow call would have ended in
        // either case.
        EXPECT_TRUE(slowEnded) << "called back while another call was running";
        sent = ok;
    }));
    ASSERT_TRUE(Pump([&] { return sent.has_value(); }, 10000));
    EXPECT_EQ(sent, std::optional<bool>(true));
}
