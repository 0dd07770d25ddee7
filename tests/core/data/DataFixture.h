#pragma once
// A clean engine with the data store started on the Local environment, which points at the
// fake service; the dashboard and login scenes are registered as empty scenes. Toasts and
// breadcrumbs are captured.
#include "core/data/DataManager.h"
#include "core/net/ApiHooks.h"
#include "tests/support/EngineFixture.h"
#include "tools/fakeservice/FakeService.h"

#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

// Holds replies on the service's threads until the test opens it.
class Gate {
public:
    void Open();
    // Waits (on a server thread) until opened; gives up after a while so a failing test ends.
    void Pass();

private:
    std::mutex _mutex;
    std::condition_variable _opened;
    bool _open = false;
};

struct Toast {
    ToastLevel level;
    QString text;
};

class DataFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the data store (its Awake runs now) and runs one frame (its Start).
    DataManager* StartDataManager(DataManager::StartupSettings settings = {});
    // Steps frames while the event loop runs, until cond holds or the real-time deadline.
    bool Pump(const std::function<bool()>& cond, int timeoutMs = 5000, double dt = 1.0 / 60.0);
    // Runs `task` on the data store and pumps until it has ended.
    void RunToEnd(Task task);

    void Reply(const std::string& verb, const std::string& path, const std::string& json, int status = 200);
    std::vector<std::string> Paths() const;  // request paths in arrival order
    size_t CountOf(const std::string& path) const;
    // The requests received on `servicePath` (without "/api/"), in arrival order.
    std::vector<RecordedRequest> Sent(const std::string& servicePath) const;
    QStringList ToastTexts() const;  // every toast shown so far, in order

    static std::string ApiPath(const std::string& servicePath) { return "/api/" + servicePath; }
    // A signed-in user of `role` with token `token`.
    static AuthData Auth(const QString& userId, const QString& role, const QString& token);

    FakeService service;
    DataManager* data = nullptr;
    std::vector<Toast> toasts;
    QStringList breadcrumbs;
    Gate gate;
};
