/*
 * Takes the sign-in from the form to the dashboard and checks what is sent, in which order, and
 * what remains after a failure. A sign-in posts the name and the password's digest to
 * /authenticate. The role in the reply then decides the chain: organisation roles load their
 * organisation record, next comes the upload hook, then the user data are fetched and the
 * dashboard shows. A failure on the way clears the access token and gives the form back. Tests
 * arrange the service's answers before SignIn, since the requests start there.
 */
#include "core/SceneNames.h"
#include "tests/login/LoginFixture.h"

#include "login/LoginHooks.h"
#include "core/session/LogoutHelper.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "records/Json.h"
#include "tests/ui/ToastCallback.h"
#include "tools/fakeservice/DemoService.h"

#include <QCryptographicHash>
#include <QLineEdit>

#include <algorithm>

namespace {
const std::string kAuthenticate = "/authenticate";

// toHex gives lower-case digits, the form in which the digest is sent; LoginManager::GetSha1
// returns upper-case ones.
std::string Sha1Lower(const QByteArray& ascii)
{
    return QCryptographicHash::hash(ascii, QCryptographicHash::Sha1).toHex().toStdString();
}

// The role is pasted into the JSON without escaping, so it must not contain quotes or backslashes.
// An empty role still gives a valid reply.
std::string Token(const std::string& role)
{
    return R"({"access_token":"t-1","token_type":"bearer","expires_in":86399,"user_id":"u-1","role":")" + role +
           R"("})";
}

class LoginSignInTest : public LoginFixture {
protected:
    // Many tests pass "{}" with status 400: such a refusal ends the sign-in after one request and
    // stays on the login screen, ready for the next attempt.
    void ServeToken(const std::string& json, int status = 200)
    {
        service.SetJsonReply(RouteKey::Exact("POST", kAuthenticate), json, status);
    }
    bool ErrorShown() const { return !login->view.errorText->isHidden(); }
};

struct DigestRow {
    const char* behaviour;
    QString password;
    QByteArray hashedAs;
};

TEST_F(LoginSignInTest, SendsTheFormWithTheDigestOfTheAsciiBytes)
{
    const DigestRow rows[] = {
        {"plain ASCII", QStringLiteral("secret"), "secret"},
        {"a non-ASCII letter counts as ?", QStringLiteral("p\u00E4ssw\u00F6rd"), "p?ssw?rd"},
        {"a character beyond the BMP counts once", QString::fromUtf8("a\xF0\x9F\x98\x80z"), "a?z"},
        {"empty", QString(), ""},
    };
    ServeToken("{}", 400);
    for (const DigestRow& row : rows) {
        SCOPED_TRACE(row.behaviour);
        service.Log().Clear();
        // The blanks around the name and its capitals must arrive unchanged, as the expected
        // fields show.
        SignIn(QStringLiteral(" Alex.Trainee "), row.password);
        ASSERT_EQ(service.Log().Count(), 1u);
        const RecordedRequest request = service.Log().All().front();
        EXPECT_EQ(request.verb, "POST");
        EXPECT_EQ(request.path, kAuthenticate);  // right behind the base address, no base path
        EXPECT_EQ(request.rawQuery, "version=");
        const TextPairs expected{
            {"UserName", " Alex.Trainee "}, {"Password", Sha1Lower(row.hashedAs)}, {"grant_type", "password"}};
        // Compares the complete list, so an additional, missing or reordered field fails the test.
        EXPECT_EQ(request.FormFields(), expected);
        // The digest is kept in upload-ready form even though the service refused this sign-in.
        EXPECT_EQ(data->SHA1Password.toStdString(), Sha1Lower(row.hashedAs));
    }
}

TEST_F(LoginSignInTest, GetSha1GivesFortyUpperCaseDigits)
{
    EXPECT_EQ(LoginManager::GetSha1("abc"), QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    // The accented letter is replaced by a question mark before hashing, so both texts give the
    // same digest.
    EXPECT_EQ(LoginManager::GetSha1(QStringLiteral("\u00E9")), LoginManager::GetSha1("?"));
}

// An error status from the service leads to the message inside the form. No status at all, or a
// successful reply that cannot be used, leads to the toast.
struct FailureRow {
    const char* behaviour;
    std::function<void(FakeService&)> arrange;
    bool inlineError;  // else the connection toast
};

TEST_F(LoginSignInTest, FailuresShowTheirMessageAndLeaveTheFormUsable)
{
    // Keeps the row in which the service never replies short: the call gives up after 400 ms.
    APIUtils::DefaultTimeoutMs = 400;
    // The text and the status are captured by value, because the returned function runs later in
    // the loop, when the parameters no longer exist.
    const auto reply = [](std::string json, int status) {
        return [json, status](FakeService& s) { s.SetJsonReply(RouteKey::Exact("POST", kAuthenticate), json, status); };
    };
    const FailureRow rows[] = {
        {"400: wrong name or password", reply(R"({"error":"invalid_grant"})", 400), true},
        {"500 has a status too", reply("{}", 500), true},
        {"401 at sign-in signs nobody out", reply("{}", 401), true},
        {"stopped service: no status",
         [](FakeService& s) { s.SetFault(RouteKey::Exact("POST", kAuthenticate), Fault::Drop()); }, false},
        {"reply without access_token", reply(R"({"token_type":"bearer","role":"END_USER"})", 200), false},
        {"malformed reply",
         [](FakeService& s) {
             // A valid token lies under the fault, so the malformed body is the sole reason for
             // this failure.
             s.SetJsonReply(RouteKey::Exact("POST", kAuthenticate), Token("END_USER"));
             s.SetFault(RouteKey::Exact("POST", kAuthenticate), Fault::Malformed());
         },
         false},
        {"slow reply times out",
         [](FakeService& s) { s.SetFault(RouteKey::Exact("POST", kAuthenticate), Fault::NoReply()); }, false},
    };
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.behaviour);
        // Drops the fault of the previous row, which would otherwise still answer in place of this
        // row's reply.
        service.ClearFaults();
        service.Log().Clear();
        toasts.clear();
        row.arrange(service);
        SignIn("alex", "pw");
        ASSERT_TRUE(FormIdle());
        EXPECT_TRUE(login->view.loadingIcon->isHidden());
        EXPECT_TRUE(login->view.loginButton->IsInteractable());
        EXPECT_EQ(ErrorShown(), row.inlineError);
        if (row.inlineError) {
            EXPECT_EQ(login->view.errorText->Text(), QStringLiteral("Invalid login information"));
            EXPECT_TRUE(toasts.empty());
        } else {
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts[0].level, ToastLevel::ERROR);
            EXPECT_EQ(
                toasts[0].text,
                QStringLiteral("There was an error connecting to our servers. Please try again, if the issue "
                               "persists wait a while before trying again or contact your system administrator."));
        }
        EXPECT_FALSE(OnDashboard());
        EXPECT_EQ(data->AccessToken, QString());
        // The form takes the next attempt.
        service.ClearFaults();
        // A second attempt that adds exactly one request proves that the failure released the
        // form.
        ServeToken("{}", 400);
        const size_t before = service.Log().Count();
        SignIn("alex", "pw");
        EXPECT_EQ(service.Log().Count(), before + 1);
    }
}

// The transport used to send the sign-in a second time on a new connection by itself.
TEST_F(LoginSignInTest, ASignInWhoseConnectionDropsReachesTheServiceOnce)
{
    ServeDemo();
    service.SetFault(RouteKey::Exact("POST", kAuthenticate), Fault::Drop());
    service.Log().Clear();
    SignIn("alex.trainee", "trainee-demo");
    ASSERT_TRUE(FormIdle());
    // Counted at the service, so a repeat by the transport would show even if the screen knew
    // nothing of it.
    EXPECT_EQ(service.Log().ForPath(kAuthenticate).size(), 1u);
    EXPECT_EQ(ToastTexts().size(), 1);
    EXPECT_FALSE(OnDashboard());
}

TEST_F(LoginSignInTest, TheConnectionToastLastsTwelveSeconds)
{
    // Starts at 0, so the test also fails if no toast comes at all.
    float seconds = 0;
    ToastCallback::Install([&](ToastLevel, const QString&, float s) { seconds = s; });
    service.SetFault(RouteKey::Exact("POST", kAuthenticate), Fault::Drop());
    SignIn("alex", "pw");
    EXPECT_EQ(seconds, 12.0f);
}

TEST_F(LoginSignInTest, ClicksWhileBusyAreIgnored)
{
    // The delay keeps the first sign-in running while the next two calls arrive.
    service.SetFault(RouteKey::Exact("POST", kAuthenticate), Fault::Delay(200));
    ServeToken("{}", 400);
    login->view.userNameInput->SetText("alex");
    login->Login();
    // Called directly and not through the buttons, so the methods themselves have to turn the call
    // away while the form is busy.
    login->Login();
    login->ResetPassword();
    ASSERT_TRUE(Pump([this] { return FormIdle(); }));
    EXPECT_EQ(service.Log().Count(), 1u);
}

TEST_F(LoginSignInTest, ReturnInThePasswordFieldSignsIn)
{
    ServeToken("{}", 400);
    login->view.userNameInput->SetText("alex");
    login->view.passwordInput->SetText("pw");
    // The cast gives null if the editor is not a QLineEdit, which the next check catches before
    // the signal is raised.
    auto* line = qobject_cast<QLineEdit*>(login->view.passwordInput->Editor());
    ASSERT_TRUE(line);
    emit line->returnPressed();
    // An idle form alone proves nothing, as it is idle before the sign-in starts too; the logged
    // request shows that Return had an effect.
    ASSERT_TRUE(Pump([this] { return service.Log().Count() == 1 && FormIdle(); }));
}

// The organisation flag picks both the record loaded before the upload and the requests expected
// after it.
struct RoleRow {
    const char* user;
    const char* password;
    QString scene;
    bool organisation;
};

TEST_F(LoginSignInTest, EachRoleRunsItsChainThenShowsItsDashboard)
{
    ServeDemo();
    const RoleRow rows[] = {
        {"alex.trainee", "trainee-demo", SceneNames::EndUserDashboard, false},
        {"olivia.owner", "owner-demo", SceneNames::OrganizationDashboard, true},
        {"sam.trainer", "trainer-demo", SceneNames::OrganizationDashboard, true},
    };
    for (const RoleRow& row : rows) {
        SCOPED_TRACE(row.user);
        // The previous row ended on a dashboard with a user signed in, so its state is cleared and
        // the login scene opened again.
        LogoutHelper::ClearSignedInState();
        OpenLoginScene();
        service.Log().Clear();
        uploads = 0;
        SignIn(row.user, row.password);
        ASSERT_EQ(ActiveScene(), row.scene);
        EXPECT_EQ(uploads, 1);
        const std::vector<std::string> paths = Paths();
        // The request count taken at the upload hook splits the log in two. This check keeps the
        // iterators below from running past its end.
        ASSERT_GE(paths.size(), requestsAtUpload);
        const std::vector<std::string> beforeUpload(paths.begin(), paths.begin() + requestsAtUpload);
        const std::vector<std::string> afterUpload(paths.begin() + requestsAtUpload, paths.end());
        const auto has = [](const std::vector<std::string>& list, const std::string& path) {
            return std::find(list.begin(), list.end(), path) != list.end();
        };
        EXPECT_EQ(beforeUpload.front(), kAuthenticate);
        // Organisation roles need their record before the upload; a trainee's chain must not ask
        // for it.
        EXPECT_EQ(has(beforeUpload, ApiPath("admin/GetOrgDetails")), row.organisation);
        EXPECT_FALSE(has(beforeUpload, ApiPath("Account/GetUserInfo")));  // the fetch comes after the upload
        EXPECT_TRUE(has(afterUpload, ApiPath("Account/GetUserInfo")));
        EXPECT_TRUE(has(afterUpload, ApiPath("Account/GetUserPrograms")));
        // Results and the current program are fetched for the trainee alone, while user info and
        // programs are fetched for all three roles.
        EXPECT_EQ(has(afterUpload, ApiPath("EndUser/GetUserVXoResults")), !row.organisation);
        EXPECT_EQ(has(afterUpload, ApiPath("Account/GetCurrentUserProgram")), !row.organisation);
        EXPECT_TRUE(data->AllUserInfo.has_value());
        if (row.organisation) {
            EXPECT_TRUE(data->OrganizationInfo.has_value());
        }
        EXPECT_TRUE(data->IsShowNewFeatures);
        EXPECT_FALSE(data->AccessToken.isEmpty());
        EXPECT_TRUE(breadcrumbs.contains("Login: " + QString::fromLatin1(row.user)));
    }
}

TEST_F(LoginSignInTest, TheWrongDemoPasswordIsInvalidLoginInformation)
{
    ServeDemo();
    SignIn("alex.trainee", "not-the-password");
    EXPECT_TRUE(FormIdle());
    EXPECT_EQ(login->view.errorText->Text(), QStringLiteral("Invalid login information"));
    EXPECT_FALSE(OnDashboard());
}

TEST_F(LoginSignInTest, ARoleWithoutDashboardEndsTheSignInWithAnError)
{
    // An unserved role, an empty one, and a known one in lower case, which shows that the role is
    // compared with its case.
    for (const char* role : {"SUADMIN", "", "end_user"}) {
        SCOPED_TRACE(role);
        OpenLoginScene();
        service.Log().Clear();
        ServeToken(Token(role));
        SignIn("root", "pw");
        EXPECT_TRUE(FormIdle());
        EXPECT_TRUE(login->view.loadingIcon->isHidden());
        EXPECT_EQ(login->view.errorText->Text(),
                  QStringLiteral("This account cannot sign in here. Please contact your system administrator."));
        EXPECT_TRUE(Logged("Invalid UserAuthData Role"));
        EXPECT_EQ(ActiveScene(), SceneNames::Login);
        // The chain and the fetch read with GET, so a log without one shows that the sign-in
        // stopped right after /authenticate.
        for (const RecordedRequest& request : service.Log().All())  // no chain, no fetch
            EXPECT_NE(request.verb, "GET") << request.path;
        // The service did grant a token here, so the sign-in has to clear it again together with
        // the user's role data.
        EXPECT_TRUE(data->AccessToken.isEmpty());
        EXPECT_FALSE(data->UserAuthData.has_value());
    }
}

TEST_F(LoginSignInTest, AMissingOrganisationRecordEndsTheSignIn)
{
    ServeDemo();
    // The password is accepted and the token granted; the chain fails afterwards, at the
    // organisation record.
    service.SetFault(RouteKey::Exact("GET", ApiPath("admin/GetOrgDetails")), Fault::Status(500));
    SignIn("olivia.owner", "owner-demo");
    EXPECT_TRUE(FormIdle());
    EXPECT_EQ(ActiveScene(), SceneNames::Login);
    // The record comes before the upload in the chain, so its failure must keep the upload hook
    // from running.
    EXPECT_EQ(uploads, 0);
    EXPECT_TRUE(data->AccessToken.isEmpty());
    // Gives a scene change that was still waiting a few frames to happen before the scene is
    // checked again.
    StepFrames(5);
    EXPECT_EQ(ActiveScene(), SceneNames::Login);  // the held dashboard never shows
}

TEST_F(LoginSignInTest, EachVisitStartsAFreshSignInPeriod)
{
    const int count = data->LoginCount;
    // Leaves traces of an earlier session behind, an entry for a running call and a stopped clock,
    // which opening the scene has to clear.
    APIUtils::RunningAPICallsDict.insert(999, "stale");
    Time::SetTimeScale(0);
    int onboardingResets = 0;
    hooks->onResetOnboardingCalls = [&] { ++onboardingResets; };
    hooks->loggedOutForInactivity = true;
    OpenLoginScene();
    EXPECT_EQ(data->LoginCount, count + 1);
    EXPECT_TRUE(APIUtils::RunningAPICallsDict.isEmpty());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(onboardingResets, 1);
    EXPECT_FALSE(login->view.errorText->isHidden());
    EXPECT_EQ(login->view.errorText->Text(), QStringLiteral("You have been logged out due to inactivity."));
    // isVisibleTo tells whether the widget would show if its window did, so the check does not
    // depend on the window being on screen.
    EXPECT_TRUE(login->view.betaBadge->isVisibleTo(login->view.betaBadge->window()));
    EXPECT_TRUE(login->view.resetPassword->isVisibleTo(login->view.resetPassword->window()));
}
}
