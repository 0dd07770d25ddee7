#include "tools/fakeservice/FakeService.h"

#include "tools/fakeservice/ConnectionSockets.h"

#include <QtGlobal>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <fstream>
#include <pthread.h>
#include <sys/socket.h>
#include <sstream>

namespace {
constexpr const char* kHost = "127.0.0.1";
// An idle keep-alive connection stays open far longer than any pause of a test or a try-out:
// a write that the client sends just as the service closes the connection is refused by the
// client's at-most-once rule and never arrives (httplib's own 5 s was within a retry's pause
// on a loaded machine). Stop still cuts idle connections at once.
constexpr time_t kKeepAliveSeconds = 120;
// Held requests each keep one busy, and so does each idle keep-alive connection.
constexpr int kServerThreads = 32;

// Whether our own handler answered the request being written, so that the error handler
// leaves the bodies of routes and faults alone and fills only httplib's own error replies.
thread_local bool tlAnswered = false;

std::string MessageJson(const std::string& message)
{
    // Replace invalid UTF-8 (a raw path can hold anything) rather than throwing.
    return nlohmann::json{{"Message", message}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool IsServerAddedHeader(const std::string& name)
{
    // httplib adds the connection's addresses as pseudo headers; they are not the client's.
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

RecordedRequest Record(const httplib::Request& req)
{
    RecordedRequest rec;
    rec.verb = req.method;
    const size_t q = req.target.find('?');
    rec.path = PercentDecode(std::string_view(req.target).substr(0, q), false);
    if (q != std::string::npos) rec.rawQuery = req.target.substr(q + 1);
    rec.query = DecodeUrlPairs(rec.rawQuery);
    for (const auto& [name, value] : req.headers)
        if (!IsServerAddedHeader(name)) rec.headers.emplace_back(name, value);
    rec.body = req.body;
    for (const auto& [name, part] : req.files)
        rec.parts.push_back({part.name, part.filename, part.content_type, part.content});
    return rec;
}

void Write(const FakeReply& reply, httplib::Response& res)
{
    res.status = reply.status;
    for (const auto& [name, value] : reply.headers) res.set_header(name, value);
    res.set_content(reply.body, reply.contentType);
}

std::string Truncated(const std::string& body)
{
    if (body.size() < 2) return R"({"Result":"Success","Data":{"Id":)";
    return body.substr(0, body.size() / 2);
}
}

FakeService::FakeService() { SetBuiltInRoutes(); }

FakeService::~FakeService() { Stop(); }

std::string FakeService::BaseUrl() const { return "http://" + std::string(kHost) + ":" + std::to_string(_port); }

int FakeService::Start(int port)
{
    if (IsRunning()) return _port;
    if (port < 0 || port > 65535) return 0;
    _server = std::make_unique<httplib::Server>();
    // httplib's default also sets SO_REUSEPORT, which would let two services share a port.
    _server->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    _server->new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
    _server->set_keep_alive_timeout(kKeepAliveSeconds);
    const httplib::Server::Handler handler = [this](const httplib::Request& req, httplib::Response& res) {
        Handle(req, res);
    };
    _server->Get(".*", handler).Post(".*", handler).Put(".*", handler).Patch(".*", handler);
    _server->Delete(".*", handler).Options(".*", handler);
    _server->set_pre_routing_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response&) {
            tlAnswered = false;
            return httplib::Server::HandlerResponse::Unhandled;
        }));
    _server->set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request& req, httplib::Response& res) {
            if (std::exchange(tlAnswered, false) || !res.body.empty())
                return httplib::Server::HandlerResponse::Unhandled;
            const std::string message = res.status == 400   ? "Malformed request"
                                        : res.status == 404 ? "No route for " + req.method + " " + req.path
                                                            : "Request refused";
            res.set_content(MessageJson(message), "application/json");
            return httplib::Server::HandlerResponse::Handled;
        }));
    _server->set_logger([](const httplib::Request&, const httplib::Response&) { tlAnswered = false; });

    {
        std::lock_guard lock(_mutex);
        _stopping = false;
    }
    const int bound = port == 0 ? _server->bind_to_any_port(kHost) : (_server->bind_to_port(kHost, port) ? port : -1);
    if (bound <= 0) {
        qWarning("FakeService: cannot listen on %s:%d", kHost, port);
        _server.reset();
        return 0;
    }
    _listenEnded = false;
    _thread = std::thread([this] {
        // A write to a connection the client (or a fault) closed must fail with EPIPE, not
        // kill the process; the worker threads inherit this mask.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        _server->listen_after_bind();
        _listenEnded = true;
    });
    // Stop only takes effect once the accept loop runs, so wait for it here.
    while (!_server->is_running() && !_listenEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!_server->is_running()) {
        _thread.join();
        _server.reset();
        return 0;
    }
    _port = bound;
    return bound;
}

void FakeService::Stop()
{
    if (!_server) return;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _server->stop();
    // Idle keep-alive connections would otherwise hold their threads for seconds.
    for (int fd : connection_sockets::AllOnPort(_port)) connection_sockets::Cut(fd);
    if (_thread.joinable()) _thread.join();
    _server.reset();
    _port = 0;
}

void FakeService::SetRoute(RouteKey key, RouteHandler handler)
{
    std::lock_guard lock(_mutex);
    _routes.Set(std::move(key), std::move(handler));
}

void FakeService::SetReply(RouteKey key, FakeReply reply)
{
    SetRoute(std::move(key), [reply = std::move(reply)](const RecordedRequest&) { return reply; });
}

void FakeService::SetJsonReply(RouteKey key, std::string json, int status)
{
    SetReply(std::move(key), FakeReply::Json(std::move(json), status));
}

Status FakeService::SetJsonReplyFromFile(RouteKey key, const std::string& filePath, int status)
{
    std::ifstream file(filePath, std::ios::binary);
    if (!file) return Status::Fail(QString("Cannot read fixture file %1").arg(QString::fromStdString(filePath)));
    std::ostringstream text;
    text << file.rdbuf();
    SetJsonReply(std::move(key), text.str(), status);
    return Success();
}

bool FakeService::RemoveRoute(const RouteKey& key)
{
    std::lock_guard lock(_mutex);
    return _routes.Remove(key);
}

void FakeService::ClearRoutes()
{
    {
        std::lock_guard lock(_mutex);
        _routes.Clear();
    }
    SetBuiltInRoutes();
}

void FakeService::SetFault(RouteKey key, Fault fault)
{
    std::lock_guard lock(_mutex);
    _faults.Set(std::move(key), std::move(fault));
}

void FakeService::SetNextFault(RouteKey key, Fault fault)
{
    std::lock_guard lock(_mutex);
    _faults.SetNext(std::move(key), std::move(fault));
}

void FakeService::ClearFaults()
{
    std::lock_guard lock(_mutex);
    _faults.Clear();
}

void FakeService::SetBuiltInRoutes() { SetReply(RouteKey::Exact("GET", "/ping"), FakeReply::Text("pong")); }

void FakeService::Handle(const httplib::Request& req, httplib::Response& res)
{
    tlAnswered = true;
    RecordedRequest rec = Record(req);
    _log.Add(rec);
    std::optional<Fault> fault;
    {
        std::lock_guard lock(_mutex);
        fault = _faults.Take(rec.verb, rec.path);
    }
    if (!fault) {
        Write(Answer(rec), res);
        return;
    }
    const int fd = connection_sockets::Find(req.local_port, req.remote_port);
    const auto cut = [&] {
        tlAnswered = false;  // nothing will be written for this request
        connection_sockets::Cut(fd);
    };
    if (fault->delayMs > 0 && !WaitUnlessStopping(fault->delayMs)) return cut();
    switch (fault->kind) {
    case FaultKind::HttpStatus: return Write(FakeReply{fault->status, fault->contentType, fault->body, {}}, res);
    case FaultKind::Delay: return Write(Answer(rec), res);
    case FaultKind::Malformed: {
        FakeReply reply = Answer(rec);
        reply.body = Truncated(reply.body);
        return Write(reply, res);
    }
    case FaultKind::Drop: return cut();
    case FaultKind::NoReply: HoldUntilClientLeaves(fd); return cut();
    }
}

FakeReply FakeService::Answer(const RecordedRequest& request)
{
    RouteHandler handler;
    {
        std::lock_guard lock(_mutex);
        handler = _routes.Find(request.verb, request.path);
    }
    if (!handler) return FakeReply::Json(MessageJson("No route for " + request.verb + " " + request.path), 404);
    try {
        return handler(request);
    } catch (const std::exception& error) {
        return FakeReply::Json(MessageJson(std::string("Handler failed: ") + error.what()), 500);
    } catch (...) {
        return FakeReply::Json(MessageJson("Handler failed"), 500);
    }
}

bool FakeService::WaitUnlessStopping(int delayMs)
{
    std::unique_lock lock(_mutex);
    return !_wake.wait_for(lock, std::chrono::milliseconds(delayMs), [&] { return _stopping; });
}

void FakeService::HoldUntilClientLeaves(int fd)
{
    std::unique_lock lock(_mutex);
    while (!_stopping && !connection_sockets::PeerClosed(fd))
        _wake.wait_for(lock, std::chrono::milliseconds(20), [&] { return _stopping; });
}
