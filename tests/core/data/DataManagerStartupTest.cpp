/*
 * Checks what the data store has settled by the end of its start: the environment, the
 * configuration files read, the first scene and the date formats. Most tests prepare the fake
 * service, the active scene or environment variables first and then call StartDataManager, because
 * the start reads them. A remote reply arrives later, so those tests pump frames until it has been
 * handled. Expected addresses come from the packaged files themselves, read through
 * PackagedConfig.
 */
#include "core/SceneNames.h"
#include "core/data/CulturePatterns.h"
#include "core/data/RemoteConfig.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

namespace {
using ConfigType = DataManager::ConfigType;

class DataManagerStartupTest : public DataFixture {
protected:
    // Points the store at the fake service's own remote-configuration route, which lies outside
    // the "/api/" prefix that Reply adds.
    DataManager::StartupSettings RemoteSettings(ConfigType start)
    {
        DataManager::StartupSettings settings;
        settings.remoteConfigUrl = QString::fromStdString(service.BaseUrl()) + "/remoteconfig";
        settings.environment = start;
        return settings;
    }
    void RemoteReply(const std::string& api)
    {
        // The api text is spliced into the JSON unescaped, so a row's value must hold no quote or
        // backslash.
        service.SetJsonReply(RouteKey::Exact("POST", "/remoteconfig"),
                             R"({"Name":"desktop","BasePatchURL":"https://content.invalid/","API":")" + api + R"("})");
    }
    ::ConfigData PackagedConfig(const QString& file)
    {
        Result<::ConfigData> config = DataManager::LoadJSONData<::ConfigData>(file);
        // A function that returns a value can't use ASSERT, so a file that fails to load is
        // reported here and the caller goes on with an empty configuration.
        EXPECT_TRUE(config) << config.Error().toStdString();
        return config ? config.Value() : ::ConfigData{};
    }
};

// One case: the store starts in `start`, the service answers with `api`, and `expected` is the
// environment in force afterwards, with the packaged file that belongs to it.
struct SwitchRow {
    const char* name;
    ConfigType start;
    std::string api;
    ConfigType expected;
    const char* expectedFile;
};

class EnvironmentSwitch : public DataManagerStartupTest, public ::testing::WithParamInterface<SwitchRow> {};

TEST_P(EnvironmentSwitch, RemoteConfigurationChoosesTheEnvironment)
{
    const SwitchRow& row = GetParam();
    RemoteReply(row.api);
    StartDataManager(RemoteSettings(row.start));
    RemoteConfig* remote = RemoteConfig::Instance();
    // StartDataManager runs a single frame, so the reply is still on its way when it returns; the
    // checks below need it to have been applied.
    ASSERT_TRUE(Pump([&] { return remote->ConfigFetched; }));

    EXPECT_EQ(data->UseConfigType, row.expected);
    const ::ConfigData expected = PackagedConfig(row.expectedFile);
    // For Local, VXO_LOCAL_URL replaces the address from the file, so the two would differ. The
    // other environments keep the packaged address.
    if (row.expected != ConfigType::Local) {
        EXPECT_EQ(data->ConfigData.WebserviceURL, expected.WebserviceURL);
    }
    EXPECT_EQ(remote->AppConfig.BasePatchURL, "https://content.invalid/");

    const auto posts = service.Log().ForPath("/remoteconfig");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].verb, "POST");
    // Both sides are parsed, so key order and spacing don't matter. The false comes from the
    // NoBetaTester that SetUp installs.
    EXPECT_EQ(nlohmann::json::parse(posts[0].body),
              nlohmann::json::parse(R"({"platform":"Linux","betatester":false})"));
    EXPECT_TRUE(posts[0].Header("Authorization").empty());
}

// The first two rows show that letter case is ignored: "staging" and "PROD" both switch. The last
// three keep the start environment; the blank row starts in Dev, which tells keeping the start
// value apart from falling back to Local. The names become test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    DataManager, EnvironmentSwitch,
    ::testing::Values(
        SwitchRow{"LowerCaseStagingSwitchesToStaging", ConfigType::Local, "staging", ConfigType::Staging,
                  "config-staging.json"},
        SwitchRow{"CapitalProdSwitchesToProd", ConfigType::Local, "PROD", ConfigType::Prod, "config-prod.json"},
        SwitchRow{"EmptyApiKeepsTheEnvironment", ConfigType::Local, "", ConfigType::Local, "config-local.json"},
        SwitchRow{"BlankApiKeepsTheEnvironment", ConfigType::Dev, "   ", ConfigType::Dev, "config-dev.json"},
        SwitchRow{"UnknownNameKeepsTheEnvironment", ConfigType::Local, "Moon", ConfigType::Local, "config-local.json"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataManagerStartupTest, OfflineMakesNoRemoteRequestAndReadsTheOfflineFile)
{
    // A valid reply naming another environment is ready, so a request sent by mistake would show
    // up in the log and could also change UseConfigType.
    RemoteReply("Prod");
    StartDataManager(RemoteSettings(ConfigType::Offline));
    StepFrames(5);
    WaitFor([] { return false; }, 50);  // time for a request, were one sent
    EXPECT_EQ(service.Log().Count(), 0u);
    EXPECT_EQ(data->UseConfigType, ConfigType::Offline);
    EXPECT_EQ(data->ConfigData.WebserviceURL, PackagedConfig("config-offline.json").WebserviceURL);
}

TEST_F(DataManagerStartupTest, NoRemoteAddressSkipsTheRequest)
{
    StartDataManager();
    StepFrames(3);
    // The condition stays false, so this waits out the full time and gives a stray request the
    // chance to arrive.
    WaitFor([] { return false; }, 50);
    EXPECT_EQ(service.Log().Count(), 0u);
    EXPECT_FALSE(RemoteConfig::Instance()->ConfigFetched);
    EXPECT_EQ(data->UseConfigType, ConfigType::Local);
}

struct RemoteFailureRow {
    const char* name;
    Fault fault;
};

// The route would answer "Staging", but the fault spoils that answer. An environment that is still
// Local afterwards shows that nothing of the failed reply was used.
class RemoteFailure : public DataManagerStartupTest, public ::testing::WithParamInterface<RemoteFailureRow> {};

TEST_P(RemoteFailure, KeepsTheStartEnvironment)
{
    RemoteReply("Staging");
    service.SetFault(RouteKey::Exact("POST", "/remoteconfig"), GetParam().fault);
    StartDataManager(RemoteSettings(ConfigType::Local));
    // The transport may retry a dropped connection once.
    ASSERT_TRUE(Pump([&] { return service.Log().Count() >= 1 && APIUtils::RunningAPICalls() == 0; }));
    EXPECT_FALSE(RemoteConfig::Instance()->ConfigFetched);
    EXPECT_EQ(data->UseConfigType, ConfigType::Local);
    EXPECT_EQ(data->ConfigData.WebserviceURL, QString::fromStdString(service.BaseUrl()));
}

INSTANTIATE_TEST_SUITE_P(DataManager, RemoteFailure,
                         ::testing::Values(RemoteFailureRow{"Status500", Fault::Status(500)},
                                           RemoteFailureRow{"MalformedBody", Fault::Malformed()},
                                           RemoteFailureRow{"DroppedConnection", Fault::Drop()}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FirstSceneRow {
    const char* sceneName;
    bool bypassed;
};

class FirstScene : public DataManagerStartupTest, public ::testing::WithParamInterface<FirstSceneRow> {};

// The scene must be active before the store starts, since the start decides from its name whether
// to go to the login scene. The rows show that "developer" counts anywhere in the name and in any
// case: "MyDEVELOPERTools" bypasses the login, "Develop" does not.
TEST_P(FirstScene, DeveloperScenesBypassTheLoginScene)
{
    SceneManager::Get().Register(GetParam().sceneName, [](Scene&) {});
    SceneManager::Get().LoadScene(GetParam().sceneName);
    StartDataManager();
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(),
              GetParam().bypassed ? QString(GetParam().sceneName) : SceneNames::Login);
    EXPECT_EQ(data->Captured_Data.has_value(), !GetParam().bypassed);
}

INSTANTIATE_TEST_SUITE_P(DataManager, FirstScene,
                         ::testing::Values(FirstSceneRow{"DeveloperScene", true},
                                           FirstSceneRow{"MyDEVELOPERTools", true}, FirstSceneRow{"Bootstrap", false},
                                           FirstSceneRow{"Develop", false}),
                         [](const auto& info) { return std::string(info.param.sceneName); });

TEST_F(DataManagerStartupTest, StartReadsThePackagedFiles)
{
    StartDataManager();
    EXPECT_EQ(data->ConfigData.BaseRequest, "/api/");
    EXPECT_EQ(data->ConfigData.RenderingMode, "2D");
    // Ranges rather than exact numbers: the packaged values may change as long as there are more
    // objects than targets.
    EXPECT_GT(data->CurrentSelectedData.iTargets, 0);
    EXPECT_GT(data->CurrentSelectedData.iObjects, data->CurrentSelectedData.iTargets);
    EXPECT_GT(data->CurrentSelectedData.fTrialDuration, 0);
    ASSERT_TRUE(data->DashboardStylingData.has_value());
    EXPECT_TRUE(data->DashboardStylingData->GradientColor1.startsWith('#'));
}

TEST_F(DataManagerStartupTest, BrokenPackagedFilesKeepTheDefaults)
{
    QTemporaryDir assets;
    ASSERT_TRUE(assets.isValid());
    // Opening a QFile for writing doesn't create missing folders.
    QDir(assets.path()).mkpath("config");
    QFile broken(assets.path() + "/config/config-local.json");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The text breaks off inside the second key. The address before it is complete, yet must not
    // be taken over: a file that fails to parse contributes nothing.
    broken.write(R"({"WebserviceURL": "http://127.0.0.1:1", "BaseRe)");
    broken.close();
    qputenv("APP_ASSETS_DIR", assets.path().toUtf8());
    // With this variable set, the Local address would come from the environment and hide the
    // failed file.
    qunsetenv("VXO_LOCAL_URL");
    StartDataManager();
    EXPECT_TRUE(data->ConfigData.WebserviceURL.isEmpty());
    // The temporary folder holds no other file, so these two checks cover files that are missing
    // rather than broken.
    EXPECT_EQ(data->CurrentSelectedData.iTargets, 0);
    EXPECT_FALSE(data->DashboardStylingData.has_value());
    EXPECT_EQ(SceneManager::Get().ActiveSceneName(), SceneNames::Login);
}

TEST_F(DataManagerStartupTest, EveryEnvironmentHasAPackagedConfiguration)
{
    StartDataManager();
    // The value 9 matches none of the five environments above it and gets the production file.
    const std::vector<std::pair<ConfigType, QString>> rows = {
        {ConfigType::Local, "config-local.json"},     {ConfigType::Dev, "config-dev.json"},
        {ConfigType::Staging, "config-staging.json"}, {ConfigType::Prod, "config-prod.json"},
        {ConfigType::Offline, "config-offline.json"}, {static_cast<ConfigType>(9), "config-prod.json"}};
    for (const auto& [type, file] : rows) {
        data->UseConfigType = type;
        EXPECT_EQ(data->GetConfigFilename(), file);
        const ::ConfigData config = PackagedConfig(file);
        EXPECT_FALSE(config.WebserviceURL.isEmpty()) << file.toStdString();
        EXPECT_FALSE(config.BaseRequest.isEmpty()) << file.toStdString();
    }
}

TEST_F(DataManagerStartupTest, InstallationAddressOverridesThePlaceholder)
{
    qputenv("VXO_STAGING_URL", "https://training.example.org");
    StartDataManager();
    data->UseConfigType = ConfigType::Staging;
    // The start has already loaded the Local file, so the new environment takes effect only
    // through a second load. The variable has to be set by then and is removed straight afterwards
    // to keep it from later tests.
    data->LoadConfigData();
    qunsetenv("VXO_STAGING_URL");
    EXPECT_EQ(data->ConfigData.WebserviceURL, "https://training.example.org");
    EXPECT_EQ(data->ConfigData.BaseRequest, PackagedConfig("config-staging.json").BaseRequest);
}

TEST_F(DataManagerStartupTest, ShortDatePatternIsDayMonthNameYear)
{
    StartDataManager();
    const QDateTime date(QDate(2026, 3, 7), QTime(14, 5));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(CulturePatterns::FormatShortDate(date, english), "07-Mar-2026");
    // The day comes first and is padded to two digits even in a United States locale. The general
    // format gives the date twice, and the 14:05 does not appear.
    EXPECT_EQ(CulturePatterns::FormatGeneral(date, english), "07-Mar-2026 07-Mar-2026");
}

TEST_F(DataManagerStartupTest, SceneLoadsBecomeBreadcrumbs)
{
    StartDataManager();
    // The start loads the login scene itself, so earlier entries are dropped first.
    breadcrumbs.clear();
    SceneManager::Get().LoadScene(SceneNames::OrganizationDashboard);
    EXPECT_TRUE(breadcrumbs.contains("Scene Load: OrganizationDashBoardScene"));
}

// Runs without the fixture, as the settings are read by a static method that needs no store.
// Spaces around the address are trimmed, "staging" is accepted in lower case, and an unknown name
// leaves the environment unset instead of failing.
TEST(DataManagerSettings, EnvironmentVariablesAreRead)
{
    qputenv("VXO_REMOTE_CONFIG_URL", " https://config.example.org/app ");
    qputenv("VXO_ENVIRONMENT", "staging");
    DataManager::StartupSettings settings = DataManager::SettingsFromEnvironment();
    EXPECT_EQ(settings.remoteConfigUrl, "https://config.example.org/app");
    EXPECT_EQ(settings.environment, ConfigType::Staging);
    qputenv("VXO_ENVIRONMENT", "nowhere");
    EXPECT_FALSE(DataManager::SettingsFromEnvironment().environment.has_value());
    qunsetenv("VXO_REMOTE_CONFIG_URL");
    qunsetenv("VXO_ENVIRONMENT");
}
}  // namespace
