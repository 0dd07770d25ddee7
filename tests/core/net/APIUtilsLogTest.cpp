// The runner's log lines and what they keep secret.
#include "tests/core/net/ApiFixture.h"

namespace {
// The members carry the same names as the keys of the sign-in reply, and each is listed in
// APP_FIELDS so that it can be filled from the JSON.
struct AuthReply {
    QString access_token;
    QString token_type;
    int expires_in = 0;
    QString refresh_token;
    APP_FIELDS(access_token, token_type, expires_in, refresh_token)
};

class APIUtilsLogTest : public ApiFixture {};
}

TEST_F(APIUtilsLogTest, SignInReplyIsLoggedWithMaskedTokens)
{
    // Two secret texts and a harmless number in one reply, to show that masking picks out single
    // values and leaves the rest of the line readable.
    service.SetJsonReply(
        RouteKey::Exact("POST", "/authenticate"),
        R"({"access_token":"AT-123","token_type":"bearer","expires_in":86399,"refresh_token":"RT-456"})");
    AuthReply auth;
    Start(APIUtils::POST_API_Call<AuthReply>(&store, "/authenticate?version=", {},
                                             QList<FormField>{{"UserName", "u@x.org"}, {"Password", "5baa61e4"}},
                                             [&](AuthReply a) { auth = a; }));
    ASSERT_TRUE(Pump([&] { return !auth.access_token.isEmpty(); }));
    EXPECT_EQ(auth.refresh_token, "RT-456");  // the caller gets the real values
    const QStringList lines = LogLines("Response [/authenticate?version=]: ");
    ASSERT_EQ(lines.size(), 1);
    // The keys stay in the line and only the values are replaced, by eight asterisks whatever
    // their length, so the log does not give away how long a token is.
    EXPECT_TRUE(lines[0].contains(R"("access_token":"********")"));
    EXPECT_TRUE(lines[0].contains(R"("refresh_token":"********")"));
    EXPECT_TRUE(lines[0].contains(R"("expires_in":86399)"));
    // Looks through all collected lines, not just the response, since a token or the posted
    // password could also slip into a request or JSON line.
    for (const QString& line : logLines) {
        EXPECT_FALSE(line.contains("AT-123")) << line.toStdString();
        EXPECT_FALSE(line.contains("RT-456")) << line.toStdString();
        EXPECT_FALSE(line.contains("5baa61e4")) << line.toStdString();  // form fields are never logged
    }
}

TEST_F(APIUtilsLogTest, LinesInOrderWithTheRewrittenPath)
{
    service.SetJsonReply(RouteKey::Exact("POST", "/api/admin/CreateUser"), R"({"Data":"","Result":"Success"})");
    bool done = false;
    Start(APIUtils::POST_API_Call<QString>(&store, "admin/CreateUser&orgId=9",
                                           R"({"sEmail":"a@b.c","Password":"d1g3st"})", {},
                                           [&](QString) { done = true; }));
    ASSERT_TRUE(Pump([&] { return done; }));
    // Only the three kinds of line under test are kept, in the order they were written. Other
    // lines may come between them without breaking the index checks below.
    QStringList ours;
    for (const QString& line : logLines)
        if (line.startsWith("JSON [") || line.startsWith("Request [") || line.startsWith("Response [")) ours << line;
    ASSERT_EQ(ours.size(), 3);
    // The JSON line shows the end point as the caller wrote it, with "&". The two later lines show
    // the rewritten path, in which the first "&" has become "?". The password is masked and the
    // other member is not.
    EXPECT_EQ(ours[0], R"(JSON [admin/CreateUser&orgId=9]: {"sEmail":"a@b.c","Password":"********"})");
    EXPECT_TRUE(ours[1].startsWith("Request [admin/CreateUser?orgId=9]: POST ("));
    // The request line ends with the full address, after the time the call took. The bracketed
    // path leaves out the base path "/api/", whereas the address includes it.
    EXPECT_TRUE(ours[1].contains("ms): " + store.webserviceURL + "/api/admin/CreateUser?orgId=9"));
    EXPECT_EQ(ours[2], R"(Response [admin/CreateUser?orgId=9]: {"Data":"","Result":"Success"})");
    EXPECT_EQ(service.Log().Last()->body, R"({"sEmail":"a@b.c","Password":"d1g3st"})");  // sent unmasked
}

TEST_F(APIUtilsLogTest, OneTimePasswordReplyIsMasked)
{
    // The secret sits under the plain key "Data", which does not hint at a password, so masking by
    // telling key names would not be enough here.
    service.SetJsonReply(RouteKey::Exact("POST", "/api/Admin/GenerateOTP"), R"({"Data":"Q7-PASS","Result":"Success"})");
    QString otp;
    Start(
        APIUtils::POST_API_Call<QString>(&store, "Admin/GenerateOTP&userid=3", "{}", {}, [&](QString t) { otp = t; }));
    ASSERT_TRUE(Pump([&] { return !otp.isEmpty(); }));
    // A call for a QString gets the reply's text as it came, here the whole JSON. That is why the
    // test looks for the password inside the text instead of comparing for equality.
    EXPECT_TRUE(otp.contains("Q7-PASS"));
    EXPECT_TRUE(Logged(R"(Response [Admin/GenerateOTP?userid=3]: {"Data":"********","Result":"Success"})"));
}

TEST_F(APIUtilsLogTest, WhiteSpaceBodyWritesNoJsonLine)
{
    service.SetJsonReply(RouteKey::Exact("POST", "/api/x"), "{}");
    bool done = false;
    // Two spaces and a line break count as no body, so there is nothing to log. The finished call
    // proves that the missing line is not due to a request that never went out.
    Start(APIUtils::POST_API_Call<QString>(&store, "x", "  \n", {}, [&](QString) { done = true; }));
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_TRUE(LogLines("JSON [").isEmpty());
}

TEST_F(APIUtilsLogTest, FailedCallsKeepSecretQueryValuesOutOfEveryLine)
{
    service.SetJsonReply(RouteKey::Exact("GET", "/api/x/Get"), R"({"Message":"Forbidden"})", 403);
    int status = 0;
    // The error callback stores the status, and 0 stands for "not called yet". That is enough here
    // because the service does answer, with 403.
    Start(APIUtils::GET_API_Call<QString>(
        &store, "x/Get&access_token=QS-777&n=1", {}, [&](const HttpReply& r) { status = r.statusCode; }, true));
    ASSERT_TRUE(Pump([&] { return status != 0; }));
    EXPECT_EQ(status, 403);
    const QStringList errors = LogLines("Response Error [");
    ASSERT_EQ(errors.size(), 1);
    // Masking works on single query values: the token is hidden while "n=1" stays readable. It
    // applies to the path inside the brackets, which request and error lines share.
    EXPECT_TRUE(errors[0].startsWith("Response Error [x/Get?access_token=********&n=1]: (403)"))
        << errors[0].toStdString();
    EXPECT_FALSE(LogLines("Request [x/Get?access_token=********&n=1]: GET (").isEmpty());
    for (const QString& line : logLines) EXPECT_FALSE(line.contains("QS-777")) << line.toStdString();
    // Breadcrumbs are kept apart from the log lines, so they need a check of their own.
    for (const QString& crumb : breadcrumbs) EXPECT_FALSE(crumb.contains("QS-777")) << crumb.toStdString();
}

TEST_F(APIUtilsLogTest, SignedDownloadsLogTheirAddressWithoutTheQuery)
{
    service.SetReply(RouteKey::Exact("GET", "/content/x.png"), FakeReply::Text("bytes"));
    service.SetFault(RouteKey::Exact("GET", "/content/bad.png"), Fault::Status(403, "denied"));
    const QString base = QString::fromStdString(service.BaseUrl());
    QByteArray bytes;
    bool failed = false;
    // A signed download takes a complete address and no data store. Its permission lies in the
    // query, so the log drops the query altogether instead of masking values in it.
    Start(APIUtils::GET_SignedDownload(base + "/content/x.png?expires=99&signature=SECRETSIG",
                                       [&](QByteArray b) { bytes = b; }, {}));
    Start(APIUtils::GET_SignedDownload(base + "/content/bad.png?expires=99&signature=SECRETSIG", {},
                                       [&](const HttpReply&) { failed = true; }));
    // One download succeeds and the other is refused with 403, and the test waits for both. The
    // search for the signature thus covers the lines of a success and of a failure.
    ASSERT_TRUE(Pump([&] { return !bytes.isEmpty() && failed; }));
    EXPECT_EQ(bytes, "bytes");
    EXPECT_EQ(LogLines("Request [" + base + "/content/x.png]: GET").size(), 1);
    for (const QString& line : logLines) EXPECT_FALSE(line.contains("SECRETSIG")) << line.toStdString();
    EXPECT_TRUE(toasts.empty()) << "a failed signed download shows no toast";
    // The signature in the address is the only permission sent; no token goes along in a header.
    EXPECT_FALSE(service.Log().All()[0].HasHeader("Authorization"));
}

// The default level used to hold every body, with e-mail addresses and birth dates.
TEST_F(APIUtilsLogTest, DefaultLevelKeepsRequestLineStatusAndTimeButNoBodies)
{
    // Releasing `bodies` takes the log back to its default level. The other tests that expect
    // "JSON [" and "Response [" lines leave it in place.
    bodies.reset();
    service.SetJsonReply(RouteKey::Exact("POST", "/api/admin/CreateUser"),
                         R"({"Data":{"sEmail":"ann@example.org","DOB":"1990-04-12"},"Result":"Success"})");
    service.SetJsonReply(RouteKey::Exact("GET", "/api/Account/GetUserInfo"), R"({"Message":"down"})", 503);
    int done = 0;
    Start(APIUtils::POST_API_Call<QString>(&store, "admin/CreateUser", R"({"sEmail":"ann@example.org"})", {},
                                           [&](QString) { ++done; }));
    Start(APIUtils::GET_API_Call<QString>(
        &store, "Account/GetUserInfo", [&](QString) { ++done; }, [&](const HttpReply&) { ++done; }));
    // Either callback raises the count, so the wait ends when both calls have been handled: one by
    // its success, the other by its 503.
    ASSERT_TRUE(Pump([&] { return done == 2; }));

    ASSERT_EQ(LogLines("Request [admin/CreateUser]: POST (").size(), 1);
    EXPECT_TRUE(LogLines("Request [admin/CreateUser]: POST (")[0].contains("ms): " + store.webserviceURL));
    // At this level a "Reply" line with status and size stands in for the body. 75 is the length
    // of the JSON text set above, so changing that text means changing this number.
    EXPECT_EQ(LogLines("Reply [admin/CreateUser]: "), QStringList{"Reply [admin/CreateUser]: 200, 75 bytes"});
    ASSERT_EQ(LogLines("Request [Account/GetUserInfo]: GET (").size(), 1);
    EXPECT_EQ(LogLines("Response Error [Account/GetUserInfo]: (503) ").size(), 1);
    EXPECT_TRUE(LogLines("JSON [").isEmpty());
    // The prefix with the bracket does not match "Response Error [", which is still written at the
    // default level.
    EXPECT_TRUE(LogLines("Response [").isEmpty());
    for (const QString& line : logLines) {
        EXPECT_FALSE(line.contains("ann@example.org")) << line.toStdString();
        EXPECT_FALSE(line.contains("1990-04-12")) << line.toStdString();
    }
}

// A password reset names the user's address in its query: no line of the default log holds it.
TEST_F(APIUtilsLogTest, AnAddressInTheQueryReachesNoLine)
{
    bodies.reset();
    service.SetJsonReply(RouteKey::Exact("GET", "/api/Register/ResetPassword"), R"({"Result":"Success"})");
    service.SetJsonReply(RouteKey::Exact("GET", "/api/Register/Find"), R"({"Message":"x"})", 500);
    int done = 0;
    // One address is percent-encoded and the other, in the call below, is plain. The second also
    // sits under the key "by", which says nothing about its content, and its value has to be
    // masked all the same.
    Start(APIUtils::GET_API_Call<QString>(&store, "Register/ResetPassword&email=ann%40example.org",
                                          [&](QString) { ++done; }, [&](const HttpReply&) { ++done; }));
    Start(APIUtils::GET_API_Call<QString>(&store, "Register/Find&by=ann@example.org", [&](QString) { ++done; },
                                          [&](const HttpReply&) { ++done; }));
    ASSERT_TRUE(Pump([&] { return done == 2; }));
    EXPECT_EQ(LogLines("Request [Register/ResetPassword?email=********]: GET (").size(), 1);
    EXPECT_EQ(LogLines("Reply [Register/ResetPassword?email=********]: 200").size(), 1);
    EXPECT_EQ(LogLines("Response Error [Register/Find?by=********]: (500)").size(), 1);
    // Without this check the loop below would pass on an empty log and prove nothing.
    ASSERT_FALSE(logLines.isEmpty());
    for (const QString& line : logLines) EXPECT_FALSE(line.contains('@')) << line.toStdString();
    for (const QString& crumb : breadcrumbs) EXPECT_FALSE(crumb.contains('@')) << crumb.toStdString();
    for (const RecordedRequest& request : service.Log().All()) {
        // Two requests were recorded and only this one has the "email" value. The comparison is
        // with the decoded text, so "%40" has arrived as "@".
        if (request.path == "/api/Register/ResetPassword") {
            EXPECT_EQ(request.QueryValue("email"), "ann@example.org") << "the service still gets the address";
        }
    }
}
