#pragma once
// The demo's "Account/GetIndividualSessionData": one past session in detail, made up the
// same way every time from the trainee's own session list (8 to 30 trials, their response
// times and classes, the class counts by band, up to three achievements). A number past the
// last session answers "Fail".
#include "tools/fakeservice/DemoService.h"

#include <memory>
#include <string>
#include <vector>

class FakeService;

namespace DemoSessionDetails {
// The reply for session `sessionNumber` (from 0) of the sessions reply `sessionsJson`.
std::string Reply(const std::string& sessionsJson, int sessionNumber);
// Answers from the signed-in account's sessions.
void Install(FakeService& service, std::shared_ptr<const std::vector<DemoAccount>> accounts);
// Answers from these sessions whoever asks (tests).
void InstallFor(FakeService& service, const std::string& sessionsJson);
}
