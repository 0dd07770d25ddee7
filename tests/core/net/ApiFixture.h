#pragma once
// A runner test: a clean engine on a hand-stepped clock, the fake service on 127.0.0.1, a data
// store pointing at it, captured toasts, sign-outs, breadcrumbs and log lines, and a
// "LoginScene" that behaves like the real one towards the runner (new count, new registry).
#include "core/net/APIUtils.h"
#include "core/net/ApiHooks.h"
#include "engine/core/EngineObject.h"
#include "tests/support/BodyLogOn.h"
#include "tests/support/EngineFixture.h"
#include "tools/fakeservice/FakeService.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct FakeDataStore : IApiDataStore {
    QString webserviceURL;
    QString baseRequest = "/api/";
    QString accessToken;
    int loginCount = 0;

    QString GetWebserviceURL() const override { return webserviceURL; }
    QString GetBaseRequest() const override { return baseRequest; }
    QString GetAccessToken() const override { return accessToken; }
    int GetLoginCount() const override { return loginCount; }
};

// The service's common reply envelope, and a successful one.
struct Reply {
    QString Data;
    QString Result;
    QString Message;
    APP_FIELDS(Data, Result, Message)
};
inline const char* const kSuccess = R"({"Data":"ok","Result":"Success","Message":""})";

// Where a finished task leaves the reply it awaited.
template <class T>
struct Awaited {
    bool done = false;
    std::optional<ApiResult<T>> result;
};

template <class T>
Task AwaitGet(IApiDataStore* store, QString endPoint, Awaited<T>* out)
{
    ApiResult<T> r = co_await APIUtils::Get<T>(endPoint, CallOptions().Store(store));
    out->result = std::move(r);
    out->done = true;
}

struct ShownToast {
    ToastLevel level;
    QString text;
    float seconds;
    double gameTime;  // when it was shown
};

class ApiFixture : public EngineFixture {
public:
    static inline QStringList logLines;  // every message since SetUp, in order

protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a call on no object (it outlives every scene, like one on the data store).
    void Start(Task task);
    // Lets the network and the frames run until cond holds; false after timeoutMs of real time.
    bool Pump(const std::function<bool()>& cond, int timeoutMs = 5000);
    // Pumps until the service has recorded `count` requests.
    bool PumpUntilServed(size_t count = 1, int timeoutMs = 5000);

    // Captured log lines that begin with `prefix`.
    QStringList LogLines(const QString& prefix) const;
    bool Logged(const QString& line) const { return logLines.contains(line); }
    QStringList ToastTexts() const;

    std::optional<BodyLogOn> bodies{std::in_place};  // reset() shows the default level
    FakeService service;
    FakeDataStore store;
    std::vector<ShownToast> toasts;
    QStringList breadcrumbs;
    int signOuts = 0;
    int loginSceneStarts = 0;
};
