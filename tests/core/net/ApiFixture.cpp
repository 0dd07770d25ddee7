/*
 * Sets up and takes down the surroundings of a runner test and drives its calls. SetUp starts the
 * fake service, points the store at it and installs hooks that record into the fixture's members;
 * TearDown undoes this. In between, a test hands a task to Start and calls Pump, which alternates
 * network events with engine frames until the awaited state is reached. Log lines go to a static
 * list, because Qt's message handler is a plain function that knows no fixture.
 */
#include "tests/core/net/ApiFixture.h"

#include "core/SceneNames.h"
#include "core/net/ApiSession.h"
#include "engine/core/TaskScheduler.h"
#include "tests/core/data/BreadcrumbCallback.h"
#include "tests/ui/ToastCallback.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <mutex>

namespace {
// The fixture's store and sign-out counter behind the runner; tasks run ownerless.
class FixtureSession : public ApiSession {
public:
    FixtureSession(IApiDataStore* store, std::function<void()> signOut) : _store(store), _signOut(std::move(signOut)) {}
    IApiDataStore* DataStore() override { return _store; }
    void SignOut() override { _signOut(); }

private:
    IApiDataStore* _store;
    std::function<void()> _signOut;
};

QtMessageHandler g_previousHandler = nullptr;
std::mutex g_logMutex;  // the fake service's threads may log too

void Capture(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        // The lock ends with this inner block, so the previous handler runs without it.
        std::lock_guard<std::mutex> lock(g_logMutex);
        ApiFixture::logLines.append(message);
    }
    if (qEnvironmentVariableIsSet("API_TEST_VERBOSE") && g_previousHandler) g_previousHandler(type, context, message);
}
}

void ApiFixture::SetUp()
{
    EngineFixture::SetUp();
    ASSERT_GT(service.Start(), 0);
    store.webserviceURL = QString::fromStdString(service.BaseUrl());
    APIUtils::RunningAPICallsDict.clear();

    ToastCallback::Install([this](ToastLevel level, const QString& text, float seconds) {
        toasts.push_back({level, text, seconds, Time::GameTime()});
    });
    BreadcrumbCallback::Install(
        [this](const QString& message, const QString&, BreadcrumbLevel) { breadcrumbs << message; });
    // The session keeps a pointer to the fixture's store, and its sign-out empties the token as
    // well as counting.
    ApiSessionPort::Install(std::make_shared<FixtureSession>(&store, [this] {
        ++signOuts;
        store.accessToken.clear();
    }));

    // Raising the login count makes replies to calls from before the login count as outdated, so
    // they are dropped.
    SceneManager::Get().Register(SceneNames::Login, [this](Scene&) {
        ++loginSceneStarts;
        ++store.loginCount;
        APIUtils::RunningAPICallsDict.clear();
    });

    logLines.clear();
    g_previousHandler = qInstallMessageHandler(Capture);
}

void ApiFixture::TearDown()
{
    // The handler goes back first: what the stopping calls log below no longer lands in logLines.
    qInstallMessageHandler(g_previousHandler);
    EngineFixture::TearDown();  // stops the calls still running, which cancels their requests
    service.Stop();
    ApiHooks::Reset();
    APIUtils::DefaultTimeoutMs = HttpRequest::kDefaultTimeoutMs;
    APIUtils::RunningAPICallsDict.clear();
}

void ApiFixture::Start(Task task) { TaskScheduler::Get().Start(std::move(task), nullptr); }

bool ApiFixture::Pump(const std::function<bool()>& cond, int timeoutMs)
{
    QElapsedTimer clockReal;
    clockReal.start();
    QTimer wake;  // so waiting for events never outlasts a frame
    wake.start(2);
    while (!cond()) {
        // The condition gets a last look after the deadline, so a state reached in the final frame
        // still counts.
        if (clockReal.elapsed() > timeoutMs) return cond();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        Step();
    }
    return true;
}

bool ApiFixture::PumpUntilServed(size_t count, int timeoutMs)
{
    // The count covers the service's log as a whole, so a test waiting for its second request
    // passes 2, not 1.
    return Pump([&] { return service.Log().Count() >= count; }, timeoutMs);
}

QStringList ApiFixture::LogLines(const QString& prefix) const
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    QStringList out;
    for (const QString& line : logLines)
        if (line.startsWith(prefix)) out << line;
    return out;
}

QStringList ApiFixture::ToastTexts() const
{
    QStringList out;
    for (const ShownToast& t : toasts) out << t.text;
    return out;
}
