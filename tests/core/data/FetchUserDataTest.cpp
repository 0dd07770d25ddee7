/*
 * Runs the store's sign-in fetch and dashboard refresh against a fake service and checks which
 * requests go out, what lands in the caches and when the callback comes. A test serves the trainee
 * replies, signs in, starts the fetch and pumps frames until it has called back. Replies for two
 * of the questionnaires wait at gates, so a test must open both before it can expect the fetch to
 * end. Faults, delays and a held next-session reply are set before the call they are meant to hit.
 */
#include "core/session/LogoutHelper.h"
#include "tests/core/data/DataFixture.h"
#include "tests/core/data/ServiceReplies.h"
#include "tests/support/WaitFor.h"

#include <algorithm>
#include <array>

namespace {
using namespace ServiceReplies;

class FetchUserDataTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        StartDataManager();
    }
    void TearDown() override
    {
        // These gates belong to this class, so the base TearDown doesn't know them. They must open
        // before it stops the service, whose threads may still be waiting in a handler.
        for (Gate& g : eadGates) g.Open();
        DataFixture::TearDown();
    }

    // A trainee with a program whose next session group has three session modes.
    void ServeTrainee(const std::string& id, int timeUntilNextSession = 3600)
    {
        Reply("GET", "Account/GetUserInfo", Profile(id));
        Reply("GET", "Account/GetUserPrograms", kPrograms);
        Reply("GET", "EndUser/GetUserVXoResults", kSessions);
        Reply("GET", "EndUser/GetAllEADResults", kEmptySuccess);
        Reply("GET", "Account/GetAnalytics", kStats);
        Reply("GET", "Account/GetCurrentUserProgram", NextSession(timeUntilNextSession));
        Reply("GET", "Account/GetDynamicSequences", kDynamic);
        Reply("GET", "Account/GetOpenTrainingPrograms", kOpenTraining);
        // The handler runs on the service's threads, so holding one reply doesn't stop the frames.
        // Questionnaires other than ead-1 and ead-2 are answered at once. A shut gate gives up
        // after ten seconds, later than Pump's default five, so a test that forgets to open one
        // fails instead of passing slowly.
        service.SetRoute(RouteKey::Exact("GET", ApiPath("account/GetEAD")), [this](const RecordedRequest& r) {
            const std::string instance = r.QueryValue("Instance");
            if (instance == "ead-1") eadGates[0].Pass();
            if (instance == "ead-2") eadGates[1].Pass();
            return FakeReply::Json(Ead(instance));
        });
    }

    // Sets the signed-in user directly, without a login request, so the service's log holds the
    // fetch's own traffic.
    void SignIn(const QString& id, const QString& token = "trainee-token")
    {
        data->SetAuthUserData(Auth(id, "END_USER", token));
    }

    // Runs a trainee fetch to its callback; returns whether it called back.
    bool Fetch(bool loadEndUserData = true)
    {
        bool done = false;
        data->RunTask(data->FetchUserData(loadEndUserData, [&] { done = true; }));
        // False means that the callback did not come within Pump's default time, whatever the
        // reads themselves returned.
        return Pump([&] { return done; });
    }

    std::array<Gate, 2> eadGates;
};

// The running calls come out of a dictionary, whose order says nothing about the order of the
// starts.
QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

TEST_F(FetchUserDataTest, FirstTraineeSignInStartsSevenReadsAtOnceThenTheFollowUps)
{
    ServeTrainee("u1");
    eadGates[0].Open();
    eadGates[1].Open();
    SignIn("u1");
    // The slower questionnaire replies widen the gap between the first reads and the follow-ups. A
    // fetch that called back without awaiting them would be caught with calls still running.
    service.SetFault(RouteKey::Exact("GET", ApiPath("account/GetEAD")), Fault::Delay(150));

    bool done = false;
    int runningAtCallback = -1;
    size_t requestsAtCallback = 0;
    // The counts are taken inside the callback, because by the time Pump returns, late calls could
    // have finished or new ones started.
    data->RunTask(data->FetchUserData(true, [&] {
        done = true;
        runningAtCallback = APIUtils::RunningAPICalls();
        requestsAtCallback = service.Log().Count();
    }));

    // Checked before another frame runs: starting the task must already have sent all seven reads,
    // not one after the other. Open training is missing here, as it is read later as a follow-up.
    EXPECT_EQ(Sorted(APIUtils::RunningAPICallsDict.values()),
              Sorted({"Account/GetUserInfo", "Account/GetUserPrograms", "EndUser/GetUserVXoResults",
                      "EndUser/GetAllEADResults", "Account/GetAnalytics", "Account/GetCurrentUserProgram",
                      "Account/GetDynamicSequences"}));
    ASSERT_TRUE(Pump([&] { return done; }));

    EXPECT_EQ(runningAtCallback, 0);
    EXPECT_EQ(requestsAtCallback, service.Log().Count());
    EXPECT_EQ(CountOf("Account/GetOpenTrainingPrograms"), 1u);
    // One or two reads are both accepted, as the dynamic sequences can be asked for at the start
    // and again by a follow-up.
    EXPECT_GE(CountOf("Account/GetDynamicSequences"), 1u);
    EXPECT_LE(CountOf("Account/GetDynamicSequences"), 2u);
    EXPECT_EQ(CountOf("account/GetEAD"), 5u);  // program, group and three session modes
    for (const RecordedRequest& r : service.Log().All()) EXPECT_EQ(r.Header("Authorization"), "Bearer trainee-token");

    ASSERT_TRUE(data->AllUserInfo && data->AllUserInfo->Data);
    EXPECT_EQ(data->AllUserInfo->Data->Instance, "u1");
    EXPECT_TRUE(data->UserProgramInfo && data->SessionsData && data->AllEadResults && data->AllUserStats);
    EXPECT_TRUE(data->DynamicSequence && data->OpenTrainingInfo && data->NextSessionInfo);
    ASSERT_TRUE(data->ProgramEAD && data->ProgramEAD->Data);
    EXPECT_EQ(data->ProgramEAD->Data->Instance, "program-ead");
    ASSERT_TRUE(data->PhaseEAD && data->PhaseEAD->Data);
    EXPECT_EQ(data->PhaseEAD->Data->Instance, "group-ead");
    ASSERT_TRUE(data->ExerciseEADs.has_value());
    ASSERT_EQ(data->ExerciseEADs->size(), 3u);
    // The Local environment counts the terms as accepted.
    EXPECT_TRUE(data->AllUserInfo->Data->bAcceptedTerms);
}

TEST_F(FetchUserDataTest, SecondFetchWithEverythingCachedStartsNoCall)
{
    ServeTrainee("u1");
    eadGates[0].Open();
    eadGates[1].Open();
    SignIn("u1");
    ASSERT_TRUE(Fetch());
    // From here on the log counts the second fetch alone.
    service.Log().Clear();

    bool done = false;
    data->RunTask(data->FetchUserData(true, [&] { done = true; }));
    // Looked at right after the start, before a fast reply could bring the count back to zero.
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
    ASSERT_TRUE(Pump([&] { return done; }, 1000));
    WaitFor([] { return false; }, 50);  // a stray request would have arrived by now
    EXPECT_EQ(service.Log().Count(), 0u);
}

TEST_F(FetchUserDataTest, TheFetchAwaitsItsOwnReadsAndTheirFollowUpsNotAnUnrelatedCall)
{
    ServeTrainee("u1");
    eadGates[0].Open();
    eadGates[1].Open();
    SignIn("u1");
    Reply("GET", "Account/Slow", kEmptySuccess);
    // Longer than the 1200 ms allowed below, so a fetch that waited for all running calls would
    // miss its deadline.
    service.SetFault(RouteKey::Exact("GET", ApiPath("Account/Slow")), Fault::Delay(1500));
    data->RunGetTask<GenericResponse>("Account/Slow", {});
    // The slow request must have reached the service before the fetch begins, or the two would not
    // overlap.
    ASSERT_TRUE(Pump([&] { return CountOf("Account/Slow") == 1; }));

    bool done = false;
    size_t eadReadsAtCallback = 0;
    data->RunTask(data->FetchUserData(true, [&] {
        done = true;
        eadReadsAtCallback = CountOf("account/GetEAD");
    }));
    ASSERT_TRUE(Pump([&] { return done; }, 1200));
    EXPECT_EQ(eadReadsAtCallback, 5u);  // the questionnaire definitions the next session set off
    ASSERT_TRUE(data->ExerciseEADs.has_value());
    EXPECT_TRUE(data->OpenTrainingInfo.has_value());
    EXPECT_EQ(APIUtils::RunningAPICalls(), 1);  // the unrelated read is still out
    // Lets the slow call finish inside the test, so it doesn't run on into TearDown.
    ASSERT_TRUE(Pump([&] { return APIUtils::RunningAPICalls() == 0; }, 4000));
}

TEST_F(FetchUserDataTest, OwnDataOnlyFetchSkipsTheTraineeReads)
{
    ServeTrainee("admin");
    data->SetAuthUserData(Auth("admin", "ORG_ADMIN", "admin-token"));
    // With false, the user's own profile and programs are still read, while the trainee's sessions
    // and next session are left out. The gates can stay shut, since no session-mode questionnaire
    // is asked for.
    ASSERT_TRUE(Fetch(false));
    EXPECT_EQ(CountOf("Account/GetUserInfo"), 1u);
    EXPECT_EQ(CountOf("Account/GetUserPrograms"), 1u);
    EXPECT_EQ(CountOf("EndUser/GetUserVXoResults"), 0u);
    EXPECT_EQ(CountOf("Account/GetCurrentUserProgram"), 0u);
    EXPECT_FALSE(data->SessionsData.has_value());
}

TEST_F(FetchUserDataTest, LaterSignInKeepsOpenTrainingAndDynamicSequences)
{
    ServeTrainee("u1");
    eadGates[0].Open();
    eadGates[1].Open();
    SignIn("u1");
    ASSERT_TRUE(Fetch());
    // Logging out drops the data of the user, so the next fetch asks for profile and sessions
    // again. Open training and the dynamic sequences outlive it, and the second fetch must find
    // them cached.
    LogoutHelper::Logout();
    service.Log().Clear();

    SignIn("u2", "second-token");
    Reply("GET", "Account/GetUserInfo", Profile("u2"));
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(CountOf("Account/GetUserInfo"), 1u);
    EXPECT_EQ(CountOf("EndUser/GetUserVXoResults"), 1u);
    EXPECT_EQ(CountOf("Account/GetOpenTrainingPrograms"), 0u);
    EXPECT_EQ(CountOf("Account/GetDynamicSequences"), 0u);
    EXPECT_EQ(data->AllUserInfo->Data->Instance, "u2");
}

struct CorrectionRow {
    const char* name;
    int timeUntilNextSession;
    double fetchSeconds;
    int expected;
};

// The service gives the seconds until the next session as of its reply, and the fetch takes its
// own duration off before the data is shown. A row gives the value served, the simulated length of
// the fetch and the value expected.
class TimeUntilNextSession : public FetchUserDataTest, public ::testing::WithParamInterface<CorrectionRow> {};

TEST_P(TimeUntilNextSession, CountsFromTheMomentTheDataIsShown)
{
    const CorrectionRow& row = GetParam();
    ServeTrainee("u1", row.timeUntilNextSession);
    eadGates[0].Open();
    eadGates[1].Open();
    // Replaces the route from ServeTrainee with one that holds the reply, so the clock can be
    // moved while the read is still out.
    service.SetRoute(RouteKey::Exact("GET", ApiPath("Account/GetCurrentUserProgram")), [&](const RecordedRequest&) {
        gate.Pass();
        return FakeReply::Json(NextSession(row.timeUntilNextSession));
    });
    SignIn("u1");

    bool done = false;
    data->RunTask(data->FetchUserData(true, [&] { done = true; }));
    // A single frame of the given length moves the simulated clock by exactly that time; no real
    // waiting is involved.
    Step(row.fetchSeconds);  // the next-session reply is held meanwhile
    gate.Open();
    // Frames of length zero, so however many are needed, the fetch lasts as long as the row says
    // and not a frame more.
    ASSERT_TRUE(Pump([&] { return done; }, 5000, 0.0));
    ASSERT_TRUE(data->NextSessionInfo && data->NextSessionInfo->Data);
    EXPECT_EQ(data->NextSessionInfo->Data->TimeUntilNextSession, row.expected);
}

// 3600 - 2.5 = 3597.5 becomes 3597 whole seconds. 2 - 2.5 would be -0.5 and is held at 0, and a
// negative value from the service also ends at 0.
INSTANTIATE_TEST_SUITE_P(FetchUserData, TimeUntilNextSession,
                         ::testing::Values(CorrectionRow{"HourLessTwoAndAHalfSeconds", 3600, 2.5, 3597},
                                           CorrectionRow{"ZeroStaysZero", 0, 2.5, 0},
                                           CorrectionRow{"NeverBelowZero", 2, 2.5, 0},
                                           CorrectionRow{"NegativeBecomesZero", -5, 2.5, 0},
                                           CorrectionRow{"InstantFetchKeepsTheValue", 10, 0.0, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FetchUserDataTest, SessionModeQuestionnairesFillTheirOwnIndexInReplyOrder)
{
    ServeTrainee("u1");
    SignIn("u1");
    bool done = false;
    data->RunTask(data->FetchUserData(true, [&] { done = true; }));

    // Checks the size before indexing and the item's data before reading it, as this is called in
    // frames where the list may not exist yet.
    auto itemIs = [&](std::size_t i, const char* instance) {
        return data->ExerciseEADs && data->ExerciseEADs->size() == 3 && (*data->ExerciseEADs)[i].Data &&
               (*data->ExerciseEADs)[i].Data->Instance == instance;
    };
    // The third questionnaire has no gate and arrives first. The list must already have its full
    // length of three by then, with the first two items empty, so a late reply finds its own place
    // instead of being appended.
    ASSERT_TRUE(Pump([&] { return itemIs(2, "ead-3"); }));
    EXPECT_FALSE((*data->ExerciseEADs)[0].Data.has_value());
    EXPECT_FALSE((*data->ExerciseEADs)[1].Data.has_value());
    eadGates[1].Open();
    ASSERT_TRUE(Pump([&] { return itemIs(1, "ead-2"); }));
    EXPECT_FALSE((*data->ExerciseEADs)[0].Data.has_value());
    EXPECT_FALSE(done);  // a questionnaire is still on its way
    eadGates[0].Open();
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_TRUE(itemIs(0, "ead-1"));
}

struct FailedReadRow {
    const char* name;
    Fault fault;
    bool genericToast;
};

// One of the parallel reads fails in three ways: an error status, a body that doesn't parse and a
// dropped connection. Its cache must stay empty, the other reads must be kept, and the fetch must
// still end.
class FailedRead : public FetchUserDataTest, public ::testing::WithParamInterface<FailedReadRow> {};

TEST_P(FailedRead, LeavesItsCacheEmptyAndTheFetchStillCallsBack)
{
    ServeTrainee("u1");
    eadGates[0].Open();
    eadGates[1].Open();
    service.SetFault(RouteKey::Exact("GET", ApiPath("Account/GetAnalytics")), GetParam().fault);
    SignIn("u1");
    ASSERT_TRUE(Fetch());
    EXPECT_FALSE(data->AllUserStats.has_value());
    EXPECT_TRUE(data->SessionsData.has_value());
    EXPECT_TRUE(data->AllUserInfo.has_value());
    // Searches all toasts, since others may have been shown before or after the general error
    // message.
    const bool toasted = std::any_of(toasts.begin(), toasts.end(), [](const Toast& t) {
        return t.level == ToastLevel::ERROR && t.text == "Oops, something went wrong. Please try again later.";
    });
    EXPECT_EQ(toasted, GetParam().genericToast);
}

INSTANTIATE_TEST_SUITE_P(FetchUserData, FailedRead,
                         ::testing::Values(FailedReadRow{"Status500", Fault::Status(500), true},
                                           FailedReadRow{"MalformedJson", Fault::Malformed(), true},
                                           FailedReadRow{"DroppedConnection", Fault::Drop(), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FetchUserDataTest, ReadThatTimesOutStillLetsTheFetchCallBack)
{
    ServeTrainee("u1");
    eadGates[0].Open();
    eadGates[1].Open();
    service.SetFault(RouteKey::Exact("GET", ApiPath("EndUser/GetAllEADResults")), Fault::NoReply());
    const int previousTimeout = APIUtils::DefaultTimeoutMs;
    // A static shared by the whole process, shortened so that the unanswered read gives up well
    // within Pump's time.
    APIUtils::DefaultTimeoutMs = 200;
    SignIn("u1");
    const bool calledBack = Fetch();
    // Restored before the ASSERT, which would leave the test on failure and pass the short timeout
    // on to later ones.
    APIUtils::DefaultTimeoutMs = previousTimeout;
    ASSERT_TRUE(calledBack);
    EXPECT_FALSE(data->AllEadResults.has_value());
    EXPECT_TRUE(data->AllUserStats.has_value());
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
}

TEST_F(FetchUserDataTest, MissedWeeklyGoalOfLastWeekIsResetAtTheFetch)
{
    ServeTrainee("u1");
    eadGates[0].Open();
    eadGates[1].Open();
    // Replaces the profile that ServeTrainee set, so it must come after it. The goal fields have
    // to start above zero for the zeros below to mean a reset.
    Reply("GET", "Account/GetUserInfo", Profile("u1", 2, 3, 5));
    int resets = 0;
    // Takes the place of the empty function from StartDataManager and counts the calls.
    data->ResetWeeklyGoal = [&] { ++resets; };
    data->CurrentLocalTime = [] { return QDateTime(QDate(2026, 3, 11), QTime(10, 0)); };  // a Wednesday
    AuthData auth = Auth("u1", "END_USER", "trainee-token");
    // A Friday, while the clock above stands on the Wednesday after it. Only five days lie
    // between, but a new week has begun, and that is what sets off the reset.
    auth.last_login = "2026-03-06 09:00:00.000 +00:00";
    data->SetAuthUserData(auth);
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(resets, 1);
    // The cached profile is set to zero at once, without reading it from the service again.
    EXPECT_EQ(data->AllUserInfo->Data->WeeklyGoalStreak, 0);
    EXPECT_EQ(data->AllUserInfo->Data->WeeklyGoalCurrent, 0);
}

TEST_F(FetchUserDataTest, WeeklyGoalResetIsPostedThroughTheWriteHub)
{
    ServeTrainee("u1");
    eadGates[0].Open();
    eadGates[1].Open();
    Reply("GET", "Account/GetUserInfo", Profile("u1", 2, 3, 5));
    Reply("POST", "Account/ResetWeeklyGoal", R"({"Data":"","Result":"Success","Message":""})");
    // Puts the real poster in place of the fixture's empty function, so this test covers the
    // request and the one before it the decision.
    data->ResetWeeklyGoal = DataManager::ResetWeeklyGoalByWriteHub(data);
    data->CurrentLocalTime = [] { return QDateTime(QDate(2026, 3, 11), QTime(10, 0)); };
    AuthData auth = Auth("u1", "END_USER", "trainee-token");
    auth.last_login = "2026-03-06 09:00:00.000 +00:00";
    data->SetAuthUserData(auth);
    ASSERT_TRUE(Fetch());
    // The fetch may call back before the post has arrived, so its arrival is awaited separately.
    ASSERT_TRUE(Pump([&] { return CountOf("Account/ResetWeeklyGoal") == 1; }));
    EXPECT_EQ(service.Log().ForPath("/api/Account/ResetWeeklyGoal").front().verb, "POST");
}

TEST_F(FetchUserDataTest, DashboardRefreshAsksAgainForTheFiveTraineeReplies)
{
    ServeTrainee("u1");
    eadGates[0].Open();
    eadGates[1].Open();
    SignIn("u1");
    ASSERT_TRUE(Fetch());
    service.Log().Clear();

    bool done = false;
    // Unlike FetchUserData, the refresh reads again although the caches are full; the profile is
    // the one checked below not to be asked for.
    data->RunTask(data->GetEnduserDashboardData([&] { done = true; }));
    ASSERT_TRUE(Pump([&] { return done; }));
    std::vector<std::string> paths = Paths();
    for (const char* expected :
         {"/api/enduser/GetUserVXoResults", "/api/enduser/GetAllEADResults", "/api/Account/getanalytics",
          "/api/Account/GetUserPrograms", "/api/Account/GetCurrentUserProgram"})
        EXPECT_EQ(std::count(paths.begin(), paths.end(), expected), 1) << expected;
    EXPECT_EQ(CountOf("Account/GetUserInfo"), 0u);
    EXPECT_EQ(APIUtils::RunningAPICalls(), 0);
}

// A refresh whose read fails used to leave the old value: the session list from before the
// run beside the statistics counting it. What failed is forgotten (shown unknown); what was
// read is replaced.
TEST_F(FetchUserDataTest, ARefreshReadThatFailsForgetsWhatItWouldHaveReplaced)
{
    ServeTrainee("u1");
    eadGates[0].Open();
    eadGates[1].Open();
    SignIn("u1");
    ASSERT_TRUE(Fetch());
    // The caches must be full before the faults are set; otherwise an empty one afterwards would
    // prove nothing.
    ASSERT_TRUE(data->SessionsData && data->AllUserStats && data->NextSessionInfo && data->UserProgramInfo);
    // Two kinds of failure in one refresh: an error status for the sessions and an unreadable body
    // for the statistics. The three reads without a fault must still fill their caches, so a
    // failure is kept to its own value.
    service.SetFault(RouteKey::Exact("GET", "/api/enduser/GetUserVXoResults"), Fault::Status(500));
    service.SetFault(RouteKey::Exact("GET", "/api/Account/getanalytics"), Fault::Malformed());

    bool done = false;
    data->RunTask(data->GetEnduserDashboardData([&] { done = true; }));
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_FALSE(data->SessionsData) << "an error reply";
    EXPECT_FALSE(data->AllUserStats) << "a reply that does not parse";
    EXPECT_TRUE(data->NextSessionInfo);
    EXPECT_TRUE(data->UserProgramInfo);
    EXPECT_TRUE(data->AllEadResults);
}
}  // namespace
