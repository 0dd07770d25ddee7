// The sign-in screen with the maintenance band and the offline notice, saved to
// screenshots/login-notices.png for a person to look at.
#include "core/SceneNames.h"
#include "core/data/RemoteConfig.h"
#include "login/DataManagerLoginStore.h"
#include "login/InternetConnectionCheck.h"
#include "login/LoginHooks.h"
#include "login/LoginNotices.h"
#include "login/LoginScreen.h"
#include "tests/core/data/DataFixture.h"

#include <QDir>

namespace {
// Fills the banner slot through LoginNotices::Build, as the login screen reaches the maintenance
// band through this hook.
class NoticeHooks : public LoginHooks {
public:
    void BuildMaintenanceBanner(QWidget* slot) override { LoginNotices::Build(slot); }
};
}

class LoginNoticesScreenshot : public DataFixture {};

TEST_F(LoginNoticesScreenshot, BothBandsAboveTheForm)
{
    qputenv("VXO_DEV_URL", QByteArray::fromStdString(service.BaseUrl()));
    // A 503 is not the exact pong the connection check asks for, so the offline notice comes up.
    service.SetReply(RouteKey::Exact("GET", "/ping"), FakeReply::Text("down", 503));
    service.SetReply(
        RouteKey::Exact("GET", "/content/maintenance.txt"),
        FakeReply::Text("Scheduled maintenance on Sunday from 02:00 to 04:00 UTC: sessions cannot be sent then."));
    // The hooks and the store go in before LoadScene, because the registered builder makes the
    // login screen at that point.
    LoginHooksPort::Install(std::make_shared<NoticeHooks>());
    LoginStorePort::Install(std::make_shared<DataManagerLoginStore>());
    SceneManager::Get().Register(SceneNames::Login, [](Scene& scene) { LoginScreen::Build(scene); });
    DataManager::StartupSettings settings;
    settings.environment = DataManager::ConfigType::Dev;
    StartDataManager(settings);
    RemoteConfig* config = RemoteConfig::Instance();
    // The address ends in a slash and the file name follows it, which gives the
    // /content/maintenance.txt route set above. ConfigFetched comes after it, since the
    // maintenance notice waits for that flag before it uses the address.
    config->AppConfig.BasePatchURL = QString::fromStdString(service.BaseUrl()) + "/content/";
    config->ConfigFetched = true;
    SceneManager::Get().LoadScene(SceneNames::Login);
    QWidget* window = CurrentScene().View()->window();
    window->resize(1280, 800);
    StepFrames(2);
    auto* ping = SceneManager::Get().FindFirst<InternetConnectionCheck>();
    ASSERT_NE(ping, nullptr);
    // A finished ping settles the offline notice, and no running call means the maintenance text
    // has been answered too.
    ASSERT_TRUE(Pump([&] { return ping->CompletedPings() >= 1 && APIUtils::RunningAPICalls() == 0; }));
    StepFrames(5);
    // QPixmap::save does not create folders, so the target folder has to exist first.
    QDir().mkpath("screenshots");
    EXPECT_TRUE(CurrentScene().View()->grab().save("screenshots/login-notices.png"));
    LoginHooksPort::Reset();
    LoginStorePort::Reset();
    qunsetenv("VXO_DEV_URL");
}
