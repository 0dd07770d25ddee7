#pragma once
// What the login folder reads from and writes to the session's data store: the sign-in's
// token and digest, the environment, the background load of the dashboard and the reads that
// fill it. DataManagerLoginStore connects it to DataManager and app/ installs it
// (LoginStorePort); the defaults describe no store: nothing signed in, no calls, no scenes.
#include "engine/core/Port.h"
#include "engine/core/Task.h"
#include "records/AuthData.h"

#include <QString>
#include <functional>
#include <optional>

class IApiDataStore;

class LoginStore {
public:
    using Action = std::function<void()>;
    virtual ~LoginStore() = default;

    // The store the service calls run against and the long-lived owner of their tasks; none
    // while no store runs (the program is quitting).
    virtual IApiDataStore* Api() { return nullptr; }
    virtual void RunTask(Task) {}

    // A visit of the login scene begins: replies of earlier calls are dropped from now on.
    virtual void BeginLoginVisit() {}
    virtual bool IsOffline() const { return false; }
    virtual bool IsLocal() const { return false; }
    virtual QString WebserviceURL() const { return {}; }
    virtual QString AppVersion() const { return {}; }

    // The digest of this sign-in, kept for the token refresh.
    virtual void SetPasswordDigest(const QString&) {}
    virtual std::optional<AuthData> UserAuthData() const { return std::nullopt; }
    virtual void SetAuthUserData(const AuthData&) {}
    // The user's language from the fetched profile; empty when it has none.
    virtual QString UserLanguage() const { return {}; }
    virtual void ShowNewFeatures() {}

    // Loads the scene hidden; allowActivation is empty when the load could not start.
    virtual void LoadSceneAsync(const QString&, std::function<void(Action allowActivation)>) {}
    virtual Task GetLoginOrgInfo(Action) { co_return; }
    virtual Task FetchUserData(bool /*loadEndUserData*/, Action) { co_return; }
    // A sign-in that did not finish: the hidden dashboard goes and no token outlives it.
    virtual void AbandonSignIn() {}
};

using LoginStorePort = Port<LoginStore>;
