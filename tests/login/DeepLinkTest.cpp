#include "core/SceneNames.h"
#include "login/DeepLink.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/LogCapture.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Standard Base64, which may hold +, / and =; the URL-safe alphabet is one of the rejected cases
// below.
QString Payload(const QByteArray& json) { return QString::fromLatin1(json.toBase64()); }

QByteArray Record(const QString& user, const QString& role, const QString& token)
{
    QJsonObject o{{"access_token", token},
                  {"token_type", "bearer"},
                  {"user_id", user},
                  {"role", role},
                  {"refresh_token", "RT-" + user}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QString Link(const QString& name, const QString& value)
{
    // The Base64 signs +, / and = are left unescaped, so the tests cover links in which they
    // arrive as they are.
    return "vxo://signin?from=mail&" + name + "=" + QString::fromLatin1(QUrl::toPercentEncoding(value, "+/="));
}

class DeepLinkTest : public LoginFixture {
protected:
    // The base class has already opened the login scene once. It is opened again after the demo
    // routes are served, and the component is added last, so it starts on a login scene with a
    // working service.
    void SetUp() override
    {
        LoginFixture::SetUp();
        DeepLinkReceiver::Get().ResetForTests();
        ServeDemo();
        OpenLoginScene();
        deepLink = Engine::AddComponent<DeepLink>(data->Host());
        Step();
    }
    void TearDown() override
    {
        DeepLinkReceiver::Get().ResetForTests();
        LoginFixture::TearDown();
    }
    void Open(const QString& link)
    {
        // The condition is always false, so the first pump runs to its limit. Without it the
        // second one could return at once when a dashboard is already open, before the link has
        // had any effect.
        DeepLinkReceiver::Get().Activate(link);
        // The dashboard loads 0.7 s after the login scene is up.
        Pump([&] { return false; }, 300, 0.1);
        Pump([&] { return OnDashboard() && APIUtils::RunningAPICalls() == 0; }, 6000, 0.1);
    }
    DeepLink* deepLink = nullptr;
};
}

TEST_F(DeepLinkTest, PayloadsThatSignNobodyIn)
{
    const QByteArray valid = Record("usr-1001", "END_USER", "demo-access-usr-1001");
    // The ? and ~ characters are there to bring + or / into the Base64. The assertion makes sure
    // of it, since otherwise the replacement would change nothing and the row would test a valid
    // payload.
    QString urlSafe = Payload(QByteArray(R"({"access_token":"a?>?>","user_id":"u~~~","role":"END_USER"})"));
    ASSERT_TRUE(urlSafe.contains('+') || urlSafe.contains('/'));
    urlSafe.replace('+', '-').replace('/', '_');
    struct Row {
        const char* name;
        QString link;
        bool logged;
    };
    // Two rows sign nobody in without an error line: a parameter named D, as names are
    // case-sensitive, and a record with no access_token. The others must log one error each.
    const Row rows[] = {
        {"D for d", Link("D", Payload(valid)), false},
        {"not Base64", Link("d", "!!!"), true},
        {"URL-safe alphabet", Link("d", urlSafe), true},
        {"not UTF-8", Link("d", Payload("\xff\xfe{}")), true},
        {"a JSON list", Link("d", Payload("[1]")), true},
        {"no access_token", Link("d", Payload("{}")), false},
        {"empty user_id", Link("d", Payload(Record("", "END_USER", "demo-access-usr-1001"))), true},
        {"role SUADMIN", Link("d", Payload(Record("usr-1001", "SUADMIN", "demo-access-usr-1001"))), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LogCapture log;
        // Calls the handler directly instead of going through the receiver, so each row is judged
        // without waiting for a scene.
        deepLink->Instance_LinkActivated(DeepLinkReceiver::Parse(row.link));
        StepFrames(3);
        EXPECT_FALSE(data->UserAuthData.has_value());
        QStringList errors;
        for (const QString& line : LogCapture::Lines())
            if (line.startsWith("Deeplink raw query: ")) errors << line;
        EXPECT_EQ(errors.size(), row.logged ? 1 : 0);
        for (const QString& line : errors) {
            // The logged query ends right after d=, so the payload with its token is left out
            // while the rest still helps to trace the link.
            EXPECT_TRUE(line.contains("from=mail&d= - Error: ")) << line.toStdString();
            EXPECT_FALSE(line.contains("demo-access")) << "no token in the log";
        }
    }
}

TEST_F(DeepLinkTest, NobodySignedInOpensTheDashboardAfterTheLoadingIcon)
{
    LogCapture log;
    Open(Link("d", Payload(Record("usr-1001", "END_USER", "demo-access-usr-1001"))));
    EXPECT_EQ(ActiveScene(), SceneNames::EndUserDashboard);
    ASSERT_TRUE(data->UserAuthData.has_value());
    EXPECT_EQ(data->UserAuthData->user_id, "usr-1001");
    EXPECT_EQ(data->AccessToken, "demo-access-usr-1001");
    for (const QString& line : LogCapture::Lines())
        EXPECT_FALSE(line.contains("demo-access-usr-1001")) << line.toStdString();
}

TEST_F(DeepLinkTest, TheSameUserStaysAndAnotherUserTakesOver)
{
    Open(Link("d", Payload(Record("usr-1001", "END_USER", "demo-access-usr-1001"))));
    ASSERT_EQ(ActiveScene(), SceneNames::EndUserDashboard);
    // An unchanged request count shows that the second link did not even reload the dashboard's
    // data.
    const size_t before = service.Log().All().size();
    Open(Link("d", Payload(Record("usr-1001", "END_USER", "demo-access-usr-1001"))));
    EXPECT_EQ(ActiveScene(), SceneNames::EndUserDashboard);
    EXPECT_EQ(service.Log().All().size(), before) << "the same user: nothing happens";

    Open(Link("d", Payload(Record("usr-2001", "ORG_SUADMIN", "demo-access-usr-2001"))));
    EXPECT_EQ(ActiveScene(), SceneNames::OrganizationDashboard);
    EXPECT_EQ(data->UserAuthData->user_id, "usr-2001");
}

TEST_F(DeepLinkTest, AnImpersonatingAdministratorIsSignedOutForAnotherUser)
{
    Open(Link("d", Payload(Record("usr-2001", "ORG_SUADMIN", "demo-access-usr-2001"))));
    ASSERT_EQ(ActiveScene(), SceneNames::OrganizationDashboard);
    // A kept administrator record is what marks impersonation here; a copy of the signed-in user's
    // record is enough for that.
    data->AdminUserAuthData = data->UserAuthData;
    Open(Link("d", Payload(Record("usr-1001", "END_USER", "demo-access-usr-1001"))));
    EXPECT_EQ(ActiveScene(), SceneNames::EndUserDashboard);
    EXPECT_FALSE(data->AdminUserAuthData.has_value()) << "the administrator's kept record is dropped";
}

TEST_F(DeepLinkTest, ALinkBeforeAnyHandlerWaitsForIt)
{
    // Drops the handler that SetUp's component registered, so that the next link finds none and is
    // held.
    DeepLinkReceiver::Get().ResetForTests();
    DeepLinkReceiver::Get().Activate(Link("d", Payload(Record("usr-1001", "END_USER", "demo-access-usr-1001"))));
    EXPECT_EQ(DeepLinkReceiver::Get().HeldCount(), 1);
    Engine::AddComponent<DeepLink>(data->Host());
    Step();
    EXPECT_EQ(DeepLinkReceiver::Get().HeldCount(), 0);
    // Nobody is signed in yet, so this condition cannot hold early and one pump is enough, unlike
    // in Open.
    Pump([&] { return OnDashboard() && APIUtils::RunningAPICalls() == 0; }, 6000, 0.1);
    EXPECT_EQ(ActiveScene(), SceneNames::EndUserDashboard);
}

TEST(DeepLinkReceiver, KeepsPlusSignsAndDecodesEscapes)
{
    // A form decoder would turn + into a space and spoil the Base64. Here + stays, %2F becomes /
    // and %3D becomes =, while the raw query keeps its escapes and loses the #top fragment.
    const LinkActivation link = DeepLinkReceiver::Parse("vxo://signin?d=ab+c%2Fd%3D&x=1#top");
    EXPECT_EQ(link.rawQuery, "d=ab+c%2Fd%3D&x=1");
    EXPECT_EQ(link.query.value("d"), "ab+c/d=");
    EXPECT_EQ(link.query.value("x"), "1");
    EXPECT_TRUE(DeepLinkReceiver::Parse("vxo://signin").query.isEmpty());
}
