#pragma once
// Local stand-in of the training, content and report services for tests and the try-out.
// Listens on 127.0.0.1 only, on threads of its own; every request is recorded, then answered
// by the best matching route (or "404" with a JSON message), unless a fault was injected.
// "/ping" answers "pong" until a test replaces it.
#include "engine/core/Result.h"
#include "tools/fakeservice/Fault.h"
#include "tools/fakeservice/RequestLog.h"
#include "tools/fakeservice/Route.h"
#include "tools/fakeservice/RouteTable.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}

class FakeService {
public:
    FakeService();
    ~FakeService();  // stops the service
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    // Port 0 picks a free one. Returns the port listened on, 0 when it could not bind.
    int Start(int port = 0);
    // Ends held and delayed requests (their connections are cut) and waits for the threads.
    void Stop();
    bool IsRunning() const { return _port != 0; }
    int Port() const { return _port; }
    std::string BaseUrl() const;  // "http://127.0.0.1:PORT"

    void SetRoute(RouteKey key, RouteHandler handler);
    void SetReply(RouteKey key, FakeReply reply);
    void SetJsonReply(RouteKey key, std::string json, int status = 200);
    Status SetJsonReplyFromFile(RouteKey key, const std::string& filePath, int status = 200);
    bool RemoveRoute(const RouteKey& key);
    void ClearRoutes();  // keeps the built-in "/ping"

    void SetFault(RouteKey key, Fault fault);
    void SetNextFault(RouteKey key, Fault fault);
    void ClearFaults();

    RequestLog& Log() { return _log; }
    const RequestLog& Log() const { return _log; }

private:
    void Handle(const httplib::Request& req, httplib::Response& res);
    FakeReply Answer(const RecordedRequest& request);
    bool WaitUnlessStopping(int delayMs);  // false when the service stops meanwhile
    void HoldUntilClientLeaves(int fd);
    void SetBuiltInRoutes();

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::atomic<bool> _listenEnded{false};
    int _port = 0;

    std::mutex _mutex;  // guards the tables and _stopping
    std::condition_variable _wake;
    bool _stopping = false;
    RouteTable _routes;
    FaultTable _faults;
    RequestLog _log;
};
