/*
 * Sets up and takes down the login scene for the sign-in tests. SetUp puts the test's log handler,
 * data folder, key store and hooks in place first, because the scene opened at its end runs on
 * them; TearDown gives them back. The other methods drive the form, serve the demo routes or read
 * and write the credentials file.
 */
#include "tests/login/LoginFixture.h"

#include "core/SceneNames.h"
#include "login/DataManagerLoginStore.h"
#include "login/LoginHooks.h"
#include "login/LoginScreen.h"
#include "tools/fakeservice/DemoService.h"

#include <QFile>

namespace {
// Qt takes a plain function pointer here, which cannot carry a fixture, hence the static list.
void Capture(QtMsgType, const QMessageLogContext&, const QString& message) { LoginFixture::logs << message; }
}

bool LoginFixture::Logged(const QString& part) const
{
    for (const QString& line : logs)
        if (line.contains(part)) return true;
    return false;
}

void LoginFixture::SetUp()
{
    DataFixture::SetUp();
    // The list is static and would still hold the lines of the test before.
    logs.clear();
    previousHandler = qInstallMessageHandler(Capture);
    ASSERT_TRUE(folder.isValid());
    LoginManager::DataFolderOverride = folder.path();
    keys = std::make_shared<MemoryKeyStore>();
    KeyStore::SetDefault(keys);
    hooks = std::make_shared<TestLoginHooks>();
    hooks->onUpload = [this] {
        ++uploads;
        // Notes how many requests had been made by the time of the upload, so a test can check the
        // order of the two.
        requestsAtUpload = service.Log().Count();
    };
    LoginHooksPort::Install(hooks);
    LoginStorePort::Install(std::make_shared<DataManagerLoginStore>());
    SceneManager::Get().Register(SceneNames::Login, [](Scene& scene) { LoginScreen::Build(scene); });
    StartDataManager();
    login = OpenLoginScene();
}

void LoginFixture::TearDown()
{
    login = nullptr;
    LoginHooksPort::Reset();
    LoginStorePort::Reset();
    hooks.reset();
    LoginManager::DataFolderOverride.clear();
    KeyStore::SetDefault(nullptr);
    DataFixture::TearDown();
    // Restored last, so that lines logged during the base class's teardown are still captured.
    qInstallMessageHandler(previousHandler);
}

LoginManager* LoginFixture::OpenLoginScene()
{
    SceneManager::Get().LoadScene(SceneNames::Login);
    StepFrames(2);
    // Looked up anew after each load, since loading the scene builds a new screen.
    login = SceneManager::Get().FindFirst<LoginManager>();
    return login;
}

bool LoginFixture::OnDashboard() const
{
    const QString scene = ActiveScene();
    return scene == SceneNames::EndUserDashboard || scene == SceneNames::OrganizationDashboard;
}

void LoginFixture::SignIn(const QString& user, const QString& password, bool remember)
{
    ASSERT_TRUE(login);
    login->view.rememberMeToggle->SetIsOn(remember);
    login->view.userNameInput->SetText(user);
    login->view.passwordInput->SetText(password);
    login->view.loginButton->Press();
    // A refused sign-in ends the wait too, through the idle form, so callers check for themselves
    // which scene is active.
    ASSERT_TRUE(Pump([this] { return OnDashboard() || FormIdle(); }, 8000));
}

void LoginFixture::ServeDemo()
{
    ASSERT_TRUE(DemoService::Install(service, APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo").Ok());
}

void LoginFixture::WriteFile(const QByteArray& text) const
{
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray LoginFixture::ReadFile() const
{
    QFile file(FilePath());
    // A missing file reads as empty, the same as a file with nothing in it.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

