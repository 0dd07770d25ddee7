#pragma once
// The sessions the demo trainees send while the service runs, kept per account: each sent
// session joins the account's past sessions (so the refreshed dashboard lists it), and the
// post-session results are worked out from the session the client is about to send.
#include "tools/fakeservice/DemoService.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class FakeService;

// Handlers on several threads share it.
class DemoSubmittedSessions {
public:
    // The account's sessions reply ({"Sessions": [...], ...}) with the ones sent since the
    // start appended, numbered on from the last.
    std::string SessionsReply(const DemoAccount& account) const;
    // Keeps the final record of a "enduser/SetUserVXoResults" body, once per session id; a
    // body without trials is taken and lists nothing.
    enum class Outcome { Kept, AlreadyHeld, Unreadable };
    Outcome Add(const DemoAccount& account, const std::string& body);
    int SentCount(const std::string& userId) const;

private:
    mutable std::mutex _mutex;
    std::unordered_map<std::string, std::vector<std::string>> _sent;  // user id to session objects (JSON)
};

namespace DemoSessionRoutes {
void Install(FakeService& service, std::shared_ptr<const std::vector<DemoAccount>> accounts);
}
