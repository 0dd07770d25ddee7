/*
 * Brings the data store up, picks the service environment and loads the packaged JSON files. The
 * constructor takes the start environment from the start-up settings, so those must be set
 * beforehand; Awake installs the API session and, unless Offline, starts the remote configuration;
 * Start reads the files and then opens the login scene. A recognised remote environment switches
 * UseConfigType and loads the configuration again, with addresses from environment variables laid
 * over it. The setters at the end replace cached records and count each replacement.
 */
#include "core/data/DataManager.h"

#include "core/SceneNames.h"
#include "core/edit/DataEditManager.h"
#include "core/media/DownloadCDNProtectedFile.h"
#include "core/shims/OpenURL.h"

#include "core/data/CrashScope.h"
#include "core/data/CulturePatterns.h"
#include "core/data/DataManagerApiSession.h"
#include "core/data/RemoteConfig.h"
#include "core/net/APIUtils.h"
#include "core/net/ApiHooks.h"
#include "core/session/LogoutHelper.h"
#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TaskScheduler.h"
#include "engine/platform/AssetPaths.h"
#include "engine/widgets/Blocker.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QThreadPool>
#include <QUrl>

namespace {
DataManager::StartupSettings& Settings()
{
    // Created on first use, so the settings can be reached even while other file-level objects are
    // still being initialised.
    static DataManager::StartupSettings settings;
    return settings;
}

// ConfigTypeFromName searches this list, so a new ConfigType cannot be selected by name until it
// is added here.
const QList<DataManager::ConfigType> kAllConfigTypes = {DataManager::ConfigType::Local, DataManager::ConfigType::Dev,
                                                        DataManager::ConfigType::Staging, DataManager::ConfigType::Prod,
                                                        DataManager::ConfigType::Offline};

// Per-installation addresses override the packaged placeholders, e.g. VXO_STAGING_URL.
void ApplyAddressOverrides(::ConfigData& config, DataManager::ConfigType type)
{
    const QString prefix = "VXO_" + DataManager::ConfigTypeName(type).toUpper();
    const QString url = qEnvironmentVariable(qPrintable(prefix + "_URL")).trimmed();
    // A variable that is unset or holds only spaces leaves the packaged address in place; the two
    // addresses are overridden independently.
    if (!url.isEmpty()) config.WebserviceURL = url;
    const QString loginUrl = qEnvironmentVariable(qPrintable(prefix + "_LOGIN_URL")).trimmed();
    if (!loginUrl.isEmpty()) config.LoginURL = loginUrl;
}
}

QString DataManager::TermsAddress() const
{
    const QString setting = "VXO_" + ConfigTypeName(UseConfigType).toUpper() + "_TERMS_URL";
    const QString terms = qEnvironmentVariable(qPrintable(setting)).trimmed();
    if (!terms.isEmpty()) return terms;
    // ConfigData already carries any address override. All trailing slashes are cut, so a base
    // ending in "//" still joins the path with a single slash.
    QString base = ConfigData.WebserviceURL;
    while (base.endsWith('/')) base.chop(1);
    return base + "/content/terms.txt";
}

QString DataManager::ConfigTypeName(ConfigType type)
{
    switch (type) {
    case ConfigType::Local: return QStringLiteral("Local");
    case ConfigType::Dev: return QStringLiteral("Dev");
    case ConfigType::Staging: return QStringLiteral("Staging");
    case ConfigType::Prod: return QStringLiteral("Prod");
    case ConfigType::Offline: return QStringLiteral("Offline");
    }
    // Reached only by a value outside the enumeration, which is shown as its number.
    return QString::number(static_cast<int>(type));
}

std::optional<DataManager::ConfigType> DataManager::ConfigTypeFromName(const QString& name)
{
    for (ConfigType type : kAllConfigTypes)
        if (name.compare(ConfigTypeName(type), Qt::CaseInsensitive) == 0) return type;
    return std::nullopt;
}

DataManager::StartupSettings DataManager::SettingsFromEnvironment()
{
    StartupSettings settings;
    settings.remoteConfigUrl = qEnvironmentVariable("VXO_REMOTE_CONFIG_URL").trimmed();
    const QString environment = qEnvironmentVariable("VXO_ENVIRONMENT").trimmed();
    if (!environment.isEmpty()) {
        // An unknown name leaves this empty, and the constructor then keeps the default
        // UseConfigType.
        settings.environment = ConfigTypeFromName(environment);
        if (!settings.environment)
            qWarning().noquote() << "VXO_ENVIRONMENT names no environment:" << environment << "- using Prod";
    }
    return settings;
}

void DataManager::SetStartupSettings(StartupSettings settings) { Settings() = std::move(settings); }
const DataManager::StartupSettings& DataManager::GetStartupSettings() { return Settings(); }

DataManager::DataManager()
{
    // Read once, here: settings changed after construction do not move an existing store to
    // another environment.
    if (Settings().environment) UseConfigType = *Settings().environment;
    SceneLoadClickBlockerTemplate = [](QWidget* view) -> QWidget* {
        // Above every layer of the scene; it goes away with the scene it covers.
        auto* blocker = new Blocker(view, 1 << 20);
        blocker->setObjectName(QStringLiteral("SceneLoadClickBlocker"));
        blocker->show();
        blocker->raise();
        return blocker;
    };
    ResetWeeklyGoal = ResetWeeklyGoalByWriteHub(this);
    OpenURL = [](const QString& url) { ::OpenURL::OpenStatic(url); };
    CurrentLocalTime = [] { return QDateTime::currentDateTime(); };
}

std::function<void()> DataManager::ResetWeeklyGoalByWriteHub(DataManager* store)
{
    return WhileAlive(store, [store] {
        // The hub is looked up on each call, not when the hook is made, so it may be created later
        // than the store. Without one the call does nothing.
        if (DataEditManager* edit = DataEditManager::Instance()) store->RunTask(edit->ResetWeeklyGoal());
    });
}

DataManager::~DataManager()
{
    RemoveClickBlocker();
    // Only the store that currently serves the API session removes it; destroying another instance
    // must not cut off the live one.
    if (ApiHooks::DataStore() == this) ApiSessionPort::Reset();
}

void DataManager::Awake()
{
    if (Host()) Engine::DontDestroyOnLoad(Host());
    // A wrapper already assigned by the scene set-up is kept.
    if (!CDNWrapper && Host()) CDNWrapper = Engine::AddComponent<DownloadCDNProtectedFile>(Host());

    // Installed before the Offline return below, so the session is in place in that environment
    // too.
    ApiSessionPort::Install(std::make_shared<DataManagerApiSession>(this));

    if (UseConfigType == ConfigType::Offline) return;
    // The flag keeps a repeated Awake from adding a second listener, which would reload the
    // configuration twice per fetch. Subscribing comes before Init so that a result delivered
    // during Init is not missed.
    if (!_subscribedToRemoteConfig) {
        _subscribedToRemoteConfig = true;
        RemoteConfig::OnFetched.AddListener(this, [this] { OnEnvironmentFetched(); });
    }
    if (RemoteConfig* remote = RemoteConfig::Instance()) remote->Init();
}

void DataManager::Start()
{
    CulturePatterns::SetShortDatePattern(QStringLiteral("dd-MMM-yyyy"));
    CulturePatterns::SetLongTimePattern(QStringLiteral("dd-MMM-yyyy"));

    // If the remote answer arrived before Start, UseConfigType already holds it and this reads
    // that environment's file. The login scene is requested only after the files have been tried.
    LoadConfigData();
    LoadDashboardStylingData();
    LoadExerciseData();

    if (SceneManager::Get().ActiveSceneName().toLower().contains(QStringLiteral("developer")))
        qWarning("Login scene was bypassed");
    else LoadLoginScene();

    // With the store as context object, the connection ends when the store is destroyed.
    QObject::connect(&SceneManager::Get(), &SceneManager::SceneLoaded, this, [](const QString& name) {
        ApiHooks::AddBreadcrumb("Scene Load: " + name, QStringLiteral("scene"), BreadcrumbLevel::Info);
    });
}

void DataManager::OnEnvironmentFetched()
{
    RemoteConfig* remote = RemoteConfig::Instance();
    if (!remote) return;
    const QString api = remote->AppConfig.API.trimmed();
    if (api.isEmpty()) return;
    const std::optional<ConfigType> type = ConfigTypeFromName(remote->AppConfig.API);
    // Text that names no known environment leaves the current one and its configuration untouched.
    if (!type) return;
    // Must precede LoadConfigData, which takes both the file name and the override prefix from
    // UseConfigType.
    UseConfigType = *type;
    LoadConfigData();
    CrashScopePort::Get().SetEnvironment(ConfigTypeName(*type));
}

QString DataManager::GetConfigFilename() const
{
    switch (UseConfigType) {
    case ConfigType::Local: return _configLocalFileName;
    case ConfigType::Dev: return _configFileName;
    case ConfigType::Staging: return _configStagingFileName;
    case ConfigType::Offline: return _configOfflineFileName;
    // Prod shares the final return with any value outside the enumeration, so a file name always
    // comes back.
    case ConfigType::Prod: break;
    }
    return _configProdFileName;
}

void DataManager::LoadConfigData()
{
    Result<::ConfigData> config = LoadJSONData<::ConfigData>(GetConfigFilename());
    if (!config) {
        // A broken package keeps the configuration in force rather than an empty address.
        qCritical().noquote() << "Configuration" << GetConfigFilename() << "could not be read:" << config.Error();
        return;
    }
    ConfigData = std::move(config).Value();
    // The line above replaces the whole record, so the overrides have to be applied again after
    // every load; otherwise a switch of environment would fall back to the packaged addresses.
    ApplyAddressOverrides(ConfigData, UseConfigType);
}

void DataManager::LoadDashboardStylingData()
{
    Result<::DashboardStylingData> styling = LoadJSONData<::DashboardStylingData>(_dashboardStylingFileName);
    // On failure the styling held so far stays, or none if nothing was loaded yet.
    if (styling) DashboardStylingData = std::move(styling).Value();
    else qWarning().noquote() << _dashboardStylingFileName << "could not be read:" << styling.Error();
}

void DataManager::LoadExerciseData()
{
    Result<AllCurrentExerciseData> exercise = LoadJSONData<AllCurrentExerciseData>(_exerciseInfoFileName);
    // A file can parse and still carry no Data; both cases keep the current selection and differ
    // only in the logged reason.
    if (exercise && exercise->Data) CurrentSelectedData = *exercise->Data;
    else
        qWarning().noquote() << _exerciseInfoFileName
                             << "could not be read:" << (exercise ? "no Data" : exercise.Error());
}

Result<QByteArray> DataManager::ReadAssetFile(const QString& fileName)
{
    // The configuration and data files live in "config/"; other packaged files beside it.
    QString path = AssetPaths::File("config/" + fileName);
    // When neither place has the file, opening the root path fails and its error text goes back to
    // the caller.
    if (!QFile::exists(path)) path = AssetPaths::File(fileName);
    QFile file(path);
    // Read whole in one call: the device's read buffer would only be a second copy.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return Result<QByteArray>::Fail(file.errorString());
    return file.readAll();
}

void DataManager::LoadLoginScene()
{
    Captured_Data = CapturedData{};
    SceneManager::Get().LoadScene(SceneNames::Login);
}

void DataManager::SetAuthUserData(const AuthData& authData)
{
    UserAuthData = authData;
    // Requests take their token from AccessToken through GetAccessToken, not from the record, so
    // the two must be set together.
    AccessToken = authData.access_token;
}

TaskHandle DataManager::RunTask(Task task) { return StartTask(std::move(task)); }

void DataManager::SetSessionsData(std::optional<AllSessionsData> sessions)
{
    // The list replaced can hold thousands of sessions: it is freed on a reader thread rather
    // than on the frame that takes the new one.
    if (SessionsData && !SessionsData->Sessions.empty()) {
        // Shared ownership makes the lambda copyable, as the pool's function type requires. The
        // local pointer is moved into it, so the reset on the pool thread drops the last reference
        // and the list is freed there.
        auto previous = std::make_shared<AllSessionsData>(std::move(*SessionsData));
        APIUtils::ReadPool().start([previous = std::move(previous)]() mutable { previous.reset(); });
    }
    SessionsData = std::move(sessions);
    // Counts every call, even one that clears an already empty list, so a changed number means
    // "look again", not "the content differs".
    ++_sessionsRevision;
}

void DataManager::SetOrganizationInfo(std::optional<OrgInfoData> record)
{
    OrganizationInfo = std::move(record);
    // Replacing the record by assigning the public field directly would skip this count and leave
    // derived lookups stale.
    ++_orgInfoRevision;
}
