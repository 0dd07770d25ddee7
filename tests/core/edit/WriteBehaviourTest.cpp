// Behaviour of the writes beyond one request and one reply: refusal lists, the upload's
// "already" rule, the opt-in cache, screens that close early, the wait for quiet, pictures
// and what the log may show.
#include "core/data/DataManager.h"
#include "engine/core/EngineObject.h"
#include "records/Json.h"
#include "tests/core/edit/EditFixture.h"
#include "tests/support/BodyLogOn.h"
#include "tests/support/QStringPrinter.h"

#include <QStringList>

#include <functional>
#include <mutex>

namespace {
class WriteBehaviour : public EditFixture {};

TEST_F(WriteBehaviour, SubAccountRefusalNamesTheAddressesInUse)
{
    struct Row {
        std::string message;
        QString heard;
    };
    // The message must say "already in use", in any case, and also carry a parenthesised list.
    // "Limit reached (3)" has parentheses but not the words, and "Already in use, sorry" has the
    // words but no list, so both are heard as "none".
    const std::vector<Row> rows = {
        {"These addresses are already in use (a@x.org,b@y.org)", "a@x.org|b@y.org"},
        {"ALREADY IN USE (a@x.org, b@y.org)", "a@x.org| b@y.org"},
        // Used to leave the caller without an answer.
        {"Already in use, sorry", "none"},
        {"Limit reached (3)", "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        ServeAll(Envelope("Fail", row.message));
        // Both callbacks write to this one list. Comparing it with a single entry therefore also
        // shows that the success callback stayed silent and that the refusal came once.
        QStringList heard;
        ASSERT_TRUE(RunQuiet(Hub().InviteSubAccounts(
            {"a@x.org", "b@y.org"}, [&](bool) { heard << "success"; },
            [&](std::optional<QStringList> in) { heard << (in ? in->join('|') : "none"); })));
        EXPECT_EQ(heard, QStringList{row.heard});
    }
}

TEST_F(WriteBehaviour, StoredSessionAlreadyOnTheServiceCountsAsUploaded)
{
    struct Row {
        std::string result;
        std::string message;
        bool uploaded;
    };
    // The result is matched exactly, while "already" is found in any case and anywhere in the
    // message. "Fail" with "AlReAdY" counts as uploaded, but "success" with "already" does not,
    // because its result is neither "Success" nor "Fail".
    const std::vector<Row> rows = {
        {"Success", "", true},
        {"Fail", "Session already exists", true},
        {"Fail", "ALREADY uploaded", true},
        {"Fail", "This session was AlReAdY received", true},
        {"Fail", "Could not decipher", false},
        {"success", "already", false},  // only "Fail" gets the exception
        {"Error", "already", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.result + " / " + row.message);
        ServeAll(Envelope(row.result, row.message));
        // Starts empty, so a callback that never came differs from one that said false.
        std::optional<bool> heard;
        ASSERT_TRUE(RunQuiet(Hub().SetUserVXoSessionEncrypted("c2Vzc2lvbg==", [&](bool ok) { heard = ok; })));
        ASSERT_TRUE(heard.has_value());
        EXPECT_EQ(*heard, row.uploaded);
    }
}

TEST_F(WriteBehaviour, StoredSessionUploadFailsOnADroppedConnection)
{
    ServeAll(Envelope("Success", ""));
    // A dropped connection leaves no message in which "already" could be found, so the caller must
    // hear false, and the generic toast appears once.
    service.SetFault(RouteKey::Prefix("*", "/api/"), Fault::Drop());
    std::optional<bool> heard;
    ASSERT_TRUE(RunQuiet(Hub().SetUserVXoSessionEncrypted("c2Vzc2lvbg==", [&](bool ok) { heard = ok; })));
    EXPECT_EQ(heard, false);
    EXPECT_EQ(GenericToasts(), 1u);
}

TEST_F(WriteBehaviour, QueueEntriesAreTrimmedAndNumberedFromOne)
{
    ServeAll(Envelope("Success", ""));
    // Builds an entry from the two fields the request uses: Instance goes out as Id and sTitle as
    // Program.
    auto program = [](QString id, QString title) {
        OrgInfoProgram p;
        p.Instance = id;
        p.sTitle = title;
        return p;
    };
    ASSERT_TRUE(RunQuiet(Hub().SetProgramsOfUser(
        "m1", {program("  p1", "One  "), program("\tp2\n", " Two "), program("p3", "Three")}, {})));
    ASSERT_EQ(Writes().size(), 1u);
    // Both sides are parsed and dumped again, so the layout of the text does not matter. Blanks,
    // tabs and line breaks around the values are gone ("\tp2\n" becomes "p2"), and Sequence is the
    // position in the list plus one.
    EXPECT_EQ(Json::parse(Writes()[0].body).dump(),
              Json::parse(R"({"ProgramSequence":[{"Id":"p1","Program":"One","Sequence":1},)"
                          R"({"Id":"p2","Program":"Two","Sequence":2},{"Id":"p3","Program":"Three","Sequence":3}]})")
                  .dump());
}

TEST_F(WriteBehaviour, OptInValueReachesTheCachedRecordAfterAnyReplyOnly)
{
    struct Row {
        const char* name;
        std::function<void()> serve;
        bool cached;
    };
    // What counts is that a reply came, not what it says: "Fail" still stores the new value, while
    // the 500 leaves the old one in place.
    const std::vector<Row> rows = {
        {"Success", [&] { ServeAll(Envelope("Success", "")); }, true},
        {"Fail", [&] { ServeAll(Envelope("Fail", "No")); }, true},
        {"HTTP 500", [&] { service.SetFault(RouteKey::Prefix("*", "/api/"), Fault::Status(500)); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The faults are cleared for every row, so that a row starts with a service that answers.
        service.ClearFaults();
        SeedOrganisation();
        // The record starts at the opposite of the value being sent, so a stored true can only
        // come from the write.
        data->OrganizationInfo->OrgDetails->IsOptInLeaderboard = false;
        row.serve();
        ASSERT_TRUE(RunQuiet(Hub().SetIsOptInLeaderboard(true)));
        EXPECT_EQ(data->OrganizationInfo->OrgDetails->IsOptInLeaderboard, row.cached);
    }

    // Without an organisation record the call still goes out and nothing is made up.
    service.ClearFaults();
    service.Log().Clear();
    data->OrganizationInfo.reset();
    ServeAll(Envelope("Success", ""));
    ASSERT_TRUE(RunQuiet(Hub().SetIsOptInLeaderboard(true)));
    EXPECT_EQ(Writes().size(), 1u);
    EXPECT_FALSE(data->OrganizationInfo.has_value());
}

class Screen : public Behaviour {};

TEST_F(WriteBehaviour, ClosedScreenStillGetsItsReloadAndCallback)
{
    // The handler holds the reply at the gate, which leaves time to destroy the screen while its
    // write is still under way.
    service.SetRoute(RouteKey::Exact("POST", ApiPath("admin/CreateGroup")), [this](const RecordedRequest&) {
        gate.Pass();
        return FakeReply::Json(Envelope("Success", "Created"));
    });
    auto* object = new EngineObject("GroupPopup", CurrentScene().Root());
    QPointer<Screen> screen = Engine::AddComponent<Screen>(object);
    Step();

    // Lives in the test body and not in the screen, so the callback may still write to it after
    // the screen is destroyed.
    std::optional<bool> heard;
    screen->StartTask(Hub().AddGroup("Blue", "Team", [&](bool ok) { heard = ok; }));
    // Destroying the screen earlier could stop the write before its request went out.
    ASSERT_TRUE(Pump([&] { return CountOf("admin/CreateGroup") == 1; }));
    Engine::Destroy(object);
    StepFrames(2);
    ASSERT_TRUE(screen.isNull());

    gate.Open();
    // The callback alone is not enough to wait for: the count of running calls must also be zero
    // before the reloaded record is looked at.
    ASSERT_TRUE(Pump([&] { return heard.has_value() && APIUtils::RunningAPICalls() == 0; }));
    EXPECT_EQ(heard, true);
    EXPECT_EQ(Reloads(), 1u);
    ASSERT_TRUE(data->OrganizationInfo && data->OrganizationInfo->OrgDetails);
    EXPECT_EQ(data->OrganizationInfo->OrgDetails->OrgName, "Acme");
}

TEST_F(WriteBehaviour, EditMyTrainingReportsOnlyWhenUnrelatedCallsHaveEnded)
{
    ServeAll(Envelope("Success", ""));
    // This read does not belong to the edit. Held at the gate, it keeps the count of running calls
    // above zero for as long as the test wants.
    service.SetRoute(RouteKey::Exact("GET", ApiPath("Account/GetUserInfo")), [this](const RecordedRequest&) {
        gate.Pass();
        return FakeReply::Json(Envelope("Success", ""));
    });
    bool unrelatedDone = false;
    data->RunGetTask<GenericResponse>("Account/GetUserInfo", [&](GenericResponse) { unrelatedDone = true; });
    // The unrelated read must be out before the edit starts, or the edit could find the system
    // quiet and report at once.
    ASSERT_TRUE(Pump([&] { return CountOf("Account/GetUserInfo") == 1; }));

    std::optional<bool> heard;
    TaskHandle edit = data->RunTask(Hub().EditMyTraining(QString("g1"), {}, [&](bool ok) { heard = ok; }));
    ASSERT_TRUE(
        Pump([&] { return CountOf("admin/AssignProgramToUser") == 1 && CountOf("admin/AssignUsersToGroup") == 1; }));
    // Both own writes are answered; the unrelated read is still out.
    ASSERT_TRUE(Pump([&] { return APIUtils::RunningAPICalls() == 1; }));
    // Thirty frames pass after both writes were answered. If the edit waited only for its own
    // calls, it would have reported by now.
    StepFrames(30);
    EXPECT_FALSE(heard.has_value());
    EXPECT_TRUE(edit.IsRunning());

    // Releasing the read is the one thing that changes here, so the report that follows depends on
    // it.
    gate.Open();
    ASSERT_TRUE(Pump([&] { return heard.has_value(); }));
    EXPECT_TRUE(unrelatedDone);
    EXPECT_EQ(heard, true);
}

TEST_F(WriteBehaviour, EditMyTrainingFailsWhenEitherCallFails)
{
    service.SetJsonReply(RouteKey::Prefix("*", "/api/"), Envelope("Success", ""));
    // Only the group call is refused, while the program call still gets "Success" through the
    // prefix route. The single flag must then be false.
    service.SetJsonReply(RouteKey::Exact("PUT", ApiPath("admin/AssignUsersToGroup")), Envelope("Fail", "No group"));
    std::optional<bool> heard;
    ASSERT_TRUE(RunQuiet(Hub().EditMyTraining(QString(""), {}, [&](bool ok) { heard = ok; })));
    EXPECT_EQ(heard, false);
    // An empty group id is still a group id: the call goes out.
    EXPECT_EQ(CountOf("admin/AssignUsersToGroup"), 1u);
    EXPECT_EQ(Json::parse(service.Log().ForPath(ApiPath("admin/AssignUsersToGroup"))[0].body).dump(),
              R"({"Group":""})");
}

TEST_F(WriteBehaviour, PictureOperationsSayThatNothingWasSaved)
{
    // Both start empty, so a false below was really reported by the callback.
    std::optional<bool> user, org;
    ASSERT_TRUE(RunQuiet(Hub().EditUserPicture(QByteArray("\x89PNG"), [&](bool ok) { user = ok; })));
    ASSERT_TRUE(RunQuiet(Hub().EditOrgPicture(QByteArray("\x89PNG"), [&](bool ok) { org = ok; })));
    EXPECT_EQ(user, false);
    EXPECT_EQ(org, false);
    // The failure is decided locally: no request reaches the service.
    EXPECT_EQ(service.Log().Count(), 0u);
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].text,
              QStringLiteral("Your picture could not be saved: picture uploads are not available yet."));
    EXPECT_EQ(toasts[1].text,
              QStringLiteral("The organisation picture could not be saved: picture uploads are not available yet."));
    EXPECT_EQ(toasts[0].level, ToastLevel::WARNING);
}

// Qt takes a plain function as message handler and may call it from any thread. The lines
// therefore go to a global list, and the mutex guards it.
std::mutex g_logMutex;
QStringList g_log;
void Capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_log << message;
}

TEST_F(WriteBehaviour, LogShowsNoPasswordOneTimePasswordOrDigest)
{
    g_log.clear();
    const BodyLogOn bodies;
    // The previous handler is kept so that it can be put back once the four writes have run.
    QtMessageHandler previous = qInstallMessageHandler(Capture);
    // The three replies carry secrets in their Data, and the calls below send others. The log
    // could leak in both directions, so both are covered.
    service.SetJsonReply(RouteKey::Exact("POST", ApiPath("Admin/GenerateOTP")), Envelope("Success", "", R"("483920")"));
    service.SetJsonReply(RouteKey::Exact("POST", ApiPath("Admin/SendNewPasswordByEmail")),
                         Envelope("Success", "", R"("Nw9-pass")"));
    service.SetJsonReply(RouteKey::Exact("POST", ApiPath("admin/CreateUser")),
                         Envelope("Success", "", R"({"UserId":"u1","Password":"Gen-Pass-77","DownloadUrl":""})"));
    ServeAll(Envelope("Success", ""));

    QString otp;
    ASSERT_TRUE(RunQuiet(Hub().GenerateOTP("m1", [&](bool, const QString& text) { otp = text; })));
    ASSERT_TRUE(RunQuiet(Hub().SendNewPasswordByEmail("m1", {})));
    ASSERT_TRUE(RunQuiet(Hub().CreateUser(true, "Ann", "Lee", "ann@example.org", "Clear-Pass-1", "", "", "", "END_USER",
                                          false, false, false, 0, 0, {})));
    ASSERT_TRUE(RunQuiet(Hub().EditPassword("Old-Pass-2", "New-Pass-3", true, {})));
    qInstallMessageHandler(previous);

    EXPECT_EQ(otp, "483920");  // the caller still gets it
    // The digests are listed beside the clear texts, because the digest is what goes to the
    // service in place of the password.
    const QStringList secrets = {"483920",
                                 "Nw9-pass",
                                 "Gen-Pass-77",
                                 "Clear-Pass-1",
                                 Sha1Hex("Clear-Pass-1"),
                                 "Old-Pass-2",
                                 Sha1Hex("Old-Pass-2"),
                                 "New-Pass-3",
                                 Sha1Hex("New-Pass-3")};
    // The handler is already replaced, but a call from another thread could still be inside
    // Capture, so the lock is taken here too.
    std::lock_guard<std::mutex> lock(g_logMutex);
    EXPECT_FALSE(g_log.filter("Response [").isEmpty());  // the lines were written, masked
    // The search ignores case, so a digest written in upper-case hexadecimal would be found as
    // well.
    for (const QString& line : g_log)
        for (const QString& secret : secrets)
            EXPECT_FALSE(line.contains(secret, Qt::CaseInsensitive)) << line.toStdString();
}
// The connection drops before any reply: each write reaches the service once, and its caller
// hears one failure (the transport used to send it a second time on a new connection).
TEST_F(WriteBehaviour, DroppedWriteReachesTheServiceOnce)
{
    struct Row {
        const char* verb;
        const char* path;
        std::function<Task(DataEditManager&, std::vector<bool>&)> start;
    };
    // One write for each verb. HTTP counts PUT and DELETE as idempotent, and a client may resend
    // such requests by itself, so POST alone would not show that nothing is sent twice.
    const std::vector<Row> rows = {
        {"POST", "admin/CreateGroup",
         [](DataEditManager& m, std::vector<bool>& h) {
             return m.AddGroup("Blue", "Team", [&h](bool ok) { h.push_back(ok); });
         }},
        {"PUT", "admin/UpdateGroupInfo",
         [](DataEditManager& m, std::vector<bool>& h) {
             return m.EditGroup("g1", "Blue", "Team", [&h](bool ok) { h.push_back(ok); });
         }},
        {"DELETE", "admin/DeleteInvitation",
         [](DataEditManager& m, std::vector<bool>& h) {
             return m.DeleteInvitation("inv1", [&h](bool ok) { h.push_back(ok); });
         }},
    };
    ServeAll(Envelope("Success", ""));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        // The fault sits on this row's own path, so faults left from earlier rows do not touch it.
        service.SetFault(RouteKey::Exact(row.verb, ApiPath(row.path)), Fault::Drop());
        service.Log().Clear();
        std::vector<bool> heard;
        ASSERT_TRUE(RunQuiet(row.start(Hub(), heard)));
        // Compares the whole list: one entry, and it is false. A second callback would fail here
        // even if it said false again.
        EXPECT_EQ(heard, std::vector<bool>{false});
        const auto sent = service.Log().ForPath(ApiPath(row.path));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].verb, row.verb);
    }
}
}  // namespace
