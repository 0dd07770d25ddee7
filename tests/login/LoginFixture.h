#pragma once
// The real login scene on a started data store (Local environment, fake service), with a
// memory key store, a temporary data folder and a recorded upload hook. The dashboards are
// empty scenes, so a test sees which one the sign-in activated.
#include "login/LoginHooks.h"
#include "login/LoginManager.h"
#include "engine/platform/KeyStore.h"
#include "tests/core/data/DataFixture.h"

#include <QPointer>
#include <QTemporaryDir>

#include <memory>

// The login scene's hooks as a test sets them: a counted upload, a counted onboarding reset
// and the idle sign-out flag.
class TestLoginHooks : public LoginHooks {
public:
    std::function<void()> onUpload;
    std::function<void()> onResetOnboardingCalls;
    bool loggedOutForInactivity = false;

    void UploadKeptSession(std::function<void()> done) override
    {
        if (onUpload) onUpload();
        done();
    }
    void ResetOnboardingCalls() override
    {
        if (onResetOnboardingCalls) onResetOnboardingCalls();
    }
    bool TakeLoggedOutForInactivity() override { return loggedOutForInactivity; }
};

class LoginFixture : public DataFixture {
public:
    static inline QStringList logs;  // every log line of the test

protected:
    void SetUp() override;
    void TearDown() override;

    // (Re)loads "LoginScene" and runs frames until its screen has started.
    LoginManager* OpenLoginScene();
    // Types into the form, presses the button and pumps until the form is idle again or a
    // dashboard is active.
    void SignIn(const QString& user, const QString& password, bool remember = false);
    bool FormIdle() const { return login && !login->loadingLogin; }
    QString ActiveScene() const { return SceneManager::Get().ActiveSceneName(); }
    bool OnDashboard() const;
    // Every demo route, with the demo accounts.
    void ServeDemo();

    QString FilePath() const { return folder.path() + "/LoginCredentials.txt"; }
    void WriteFile(const QByteArray& text) const;
    QByteArray ReadFile() const;
    bool Logged(const QString& part) const;

    QtMessageHandler previousHandler = nullptr;
    QTemporaryDir folder;
    std::shared_ptr<MemoryKeyStore> keys;
    QPointer<LoginManager> login;
    std::shared_ptr<TestLoginHooks> hooks;
    int uploads = 0;
    size_t requestsAtUpload = 0;
};
