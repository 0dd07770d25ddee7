/*
 * Signs a user in from a link that carries a token record. Start subscribes to the link receiver,
 * and Decode turns each link into a record, an error to log or a reason to ignore it. With nobody
 * signed in, the record is stored and a task waits for the login scene, then opens the dashboard.
 * With another user signed in, a logout comes first and the same task starts once the login scene
 * has loaded. OnDestroy removes the subscription and the scene connection.
 */
#include "login/DeepLink.h"

#include "core/SceneNames.h"
#include "core/session/LogoutHelper.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WhileAlive.h"
#include "login/LoginManager.h"
#include "login/LoginStore.h"
#include "records/Json.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace {
const QStringList kRoles = {QStringLiteral("END_USER"), QStringLiteral("ORG_ADMIN"), QStringLiteral("ORG_SUADMIN")};
}

// Blanks the value of d, which carries the token, before the query reaches the log: "x=1&d=abc"
// becomes "x=1&d=". Other parameters pass unchanged.
QString DeepLink::QueryForLog(const QString& rawQuery)
{
    QStringList parts = rawQuery.split('&');
    for (QString& part : parts)
        if (part == "d" || part.startsWith("d=")) part = QStringLiteral("d=");
    return parts.join('&');
}

// Each path sets exactly one of ignore, error and record. A link without a token is ignored
// quietly; one with a token that cannot be used gives an error.
DeepLink::Decoded DeepLink::Decode(const LinkActivation& link)
{
    Decoded out;
    if (!link.query.contains(QStringLiteral("d"))) {
        out.ignore = true;
        return out;
    }
    const QByteArray encoded = link.query.value(QStringLiteral("d")).toLatin1();
    // Without the abort flag Qt would skip invalid characters and decode what is left.
    const auto bytes = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes) {
        out.error = QStringLiteral("the token record is not standard Base64");
        return out;
    }
    // Stateless makes a character cut off at the end count as an error instead of waiting for more
    // input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(*bytes);
    if (utf8.hasError()) {
        out.error = QStringLiteral("the token record is not UTF-8 text");
        return out;
    }
    QJsonParseError parseError;
    // Parsed here only to make sure the text is a JSON object; the record itself is read from the
    // text again below.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        out.error = QStringLiteral("the token record is not a JSON object");
        return out;
    }
    Result<AuthData> record = FromJsonText<AuthData>(text.toUtf8());
    if (!record) {
        out.error = QStringLiteral("the token record cannot be read: ") + record.Error();
        return out;
    }
    if (record->access_token.isEmpty()) {
        out.ignore = true;
        return out;
    }
    if (record->user_id.isEmpty()) {
        out.error = QStringLiteral("the token record names no user");
        return out;
    }
    if (!kRoles.contains(record->role)) {
        out.error = QStringLiteral("the token record's role is not one that signs in here");
        return out;
    }
    out.record = std::move(record).Value();
    return out;
}

void DeepLink::Awake()
{
    if (Host()) Engine::DontDestroyOnLoad(Host());
}

void DeepLink::Start()
{
    _handler = DeepLinkReceiver::Get().AddHandler(
        WhileAlive(this, [this](const LinkActivation& link) { Instance_LinkActivated(link); }));
}

void DeepLink::OnDestroy()
{
    if (_handler) DeepLinkReceiver::Get().RemoveHandler(_handler);
    disconnect(_sceneLoaded);
}

void DeepLink::Instance_LinkActivated(const LinkActivation& linkActivation)
{
    const Decoded decoded = Decode(linkActivation);
    if (!decoded.error.isEmpty()) {
        qCritical().noquote() << "Deeplink raw query: " + QueryForLog(linkActivation.rawQuery) +
                                     " - Error: " + decoded.error;
        return;
    }
    if (decoded.ignore || !decoded.record) return;
    LoginStore& store = LoginStorePort::Get();
    if (!store.Api()) return;

    const std::optional<AuthData> signedIn = store.UserAuthData();
    if (!signedIn) {
        TakeRecord(*decoded.record);
        // A second link before the dashboard opens restarts the wait, so one task at a time is
        // kept.
        _loading.Stop();
        _loading = StartTask(LoadDashboardDelay());
        return;
    }
    // The same user is already signed in, so the session stays and the link's record is dropped.
    if (signedIn->user_id == decoded.record->user_id) return;

    // Dropping the earlier connection keeps two quick links from leaving two. The new one is made
    // before the logout, so a scene that loads during it is still noticed.
    disconnect(_sceneLoaded);
    _sceneLoaded = connect(&SceneManager::Get(), &SceneManager::SceneLoaded, this,
                           [this](const QString& name) { OnSceneLoaded(name); });
    LogoutHelper::Logout();
    TakeRecord(*decoded.record);
}

void DeepLink::TakeRecord(const AuthData& record)
{
    LoginStorePort::Get().SetAuthUserData(record);
}

void DeepLink::OnSceneLoaded(const QString& scene)
{
    // The connection serves one scene load: whichever scene comes next ends it, and only the login
    // scene starts the task.
    disconnect(_sceneLoaded);
    if (scene == SceneNames::Login) {
        _loading.Stop();
        _loading = StartTask(LoadDashboardDelay());
    }
}

Task DeepLink::LoadDashboardDelay()
{
    co_await WaitUntil([] { return SceneManager::Get().ActiveSceneName() == SceneNames::Login; });
    LoginManager* login = SceneManager::Get().FindFirst<LoginManager>();
    if (!login) co_return;
    // The raw pointer is used again after the 0.7 second wait, so the task is tied to the login
    // object first.
    co_await EndWith(login);
    login->ShowLoadingIcon(true);
    co_await WaitSeconds(0.7);
    login->LoadDashboard();
}
