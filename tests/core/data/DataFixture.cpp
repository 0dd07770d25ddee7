/*
 * Gives a data-store test a fresh engine, a fake HTTP service and recorders for toasts and
 * breadcrumbs. SetUp clears what an earlier test left in statics and the environment, then starts
 * the service; StartDataManager creates the store against it. From there Pump drives frames until
 * a condition holds, and the service's log tells which requests were sent. TearDown releases held
 * replies before it stops the service.
 */
#include "tests/core/data/DataFixture.h"

#include "core/SceneNames.h"
#include "core/data/BetaTesterFlag.h"
#include "core/data/CulturePatterns.h"
#include "core/data/RemoteConfig.h"
#include "engine/core/TaskScheduler.h"
#include "tests/core/data/BreadcrumbCallback.h"
#include "tests/support/WaitFor.h"
#include "tests/ui/ToastCallback.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>

void Gate::Open()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _open = true;
    _opened.notify_all();
}

void Gate::Pass()
{
    std::unique_lock<std::mutex> lock(_mutex);
    // The predicate covers a gate opened before the wait as well as spurious wake-ups. The result
    // is dropped, so after ten seconds the caller goes on as if the gate were open.
    _opened.wait_for(lock, std::chrono::seconds(10), [this] { return _open; });
}

namespace {
// The remote-configuration request of a test never depends on the working directory.
class NoBetaTester : public BetaTesterFlag {
public:
    bool IsBetaTester() const override { return false; }
};
}

void DataFixture::SetUp()
{
    EngineFixture::SetUp();
    // Set again for each test, because a test may have pointed it at a folder of its own.
    qputenv("APP_ASSETS_DIR", APP_SOURCE_DIR "/assets");
    for (const QString& scene : {SceneNames::Login, SceneNames::EndUserDashboard, SceneNames::OrganizationDashboard,
                                 SceneNames::Training, SceneNames::EndUserDashboardButton})
        SceneManager::Get().Register(scene, [](Scene&) {});
    Singleton<DataManager>::ResetForTests();
    Singleton<RemoteConfig>::ResetForTests();
    RemoteConfig::OnFetched.RemoveAllListeners();
    BetaTesterPort::Install(std::make_shared<NoBetaTester>());
    APIUtils::RunningAPICallsDict.clear();
    ApiHooks::Reset();
    ToastCallback::Install([this](ToastLevel level, const QString& text, float) { toasts.push_back({level, text}); });
    BreadcrumbCallback::Install(
        [this](const QString& message, const QString&, BreadcrumbLevel) { breadcrumbs << message; });
    ASSERT_NE(service.Start(), 0);
    // Read once the service is running, and needed before StartDataManager loads the Local
    // configuration.
    qputenv("VXO_LOCAL_URL", QByteArray::fromStdString(service.BaseUrl()));
}

void DataFixture::TearDown()
{
    // A handler still waiting in Pass would otherwise hold its server thread for up to ten seconds
    // while the service stops.
    gate.Open();
    Engine::ResetForTests(clock);
    service.Stop();
    ApiHooks::Reset();
    DataManager::SetStartupSettings({});
    CulturePatterns::Reset();
    BetaTesterPort::Reset();
    qunsetenv("VXO_LOCAL_URL");
    EngineFixture::TearDown();
}

DataManager* DataFixture::StartDataManager(DataManager::StartupSettings settings)
{
    if (!settings.environment) settings.environment = DataManager::ConfigType::Local;
    // The settings go in before Instance, since creating the store already runs its Awake. The two
    // overrides below need the object, but must be in place before Step runs its Start.
    DataManager::SetStartupSettings(settings);
    data = DataManager::Instance();
    data->LoginOrgInfoTimeoutSeconds = 1e6;
    data->ResetWeeklyGoal = [] {};
    Step();
    return data;
}

bool DataFixture::Pump(const std::function<bool()>& cond, int timeoutMs, double dt)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!cond()) {
        // The limit counts real milliseconds, not the dt given to the frames, and cond gets one
        // last look once it has passed.
        if (elapsed.elapsed() > timeoutMs) return cond();
        Step(dt);
        WaitFor(cond, 2);
    }
    return true;
}

void DataFixture::RunToEnd(Task task)
{
    TaskHandle handle = data->RunTask(std::move(task));
    // A failed ASSERT leaves only this function, so the calling test goes on.
    ASSERT_TRUE(Pump([&] { return !handle.IsRunning(); }));
}

void DataFixture::Reply(const std::string& verb, const std::string& path, const std::string& json, int status)
{
    service.SetJsonReply(RouteKey::Exact(verb, ApiPath(path)), json, status);
}

std::vector<std::string> DataFixture::Paths() const
{
    std::vector<std::string> out;
    for (const RecordedRequest& r : service.Log().All()) out.push_back(r.path);
    return out;
}

size_t DataFixture::CountOf(const std::string& path) const { return service.Log().ForPath(ApiPath(path)).size(); }

std::vector<RecordedRequest> DataFixture::Sent(const std::string& servicePath) const
{
    return service.Log().ForPath(ApiPath(servicePath));
}

QStringList DataFixture::ToastTexts() const
{
    QStringList texts;
    for (const Toast& t : toasts) texts << t.text;
    return texts;
}

AuthData DataFixture::Auth(const QString& userId, const QString& role, const QString& token)
{
    AuthData auth;
    auth.user_id = userId;
    auth.role = role;
    auth.access_token = token;
    return auth;
}
