#pragma once
// The demo data of the try-out (`fakeservice --demo`): the canned replies of
// fixtures/demo/routes.json, plus what a route file cannot say: "/authenticate" checks the
// user name and the password digest of fixtures/demo/accounts.json, and the profile and
// impersonation calls answer by the bearer token (DemoTraineeRoutes: the trainee's own data).
#include "engine/core/Result.h"
#include "tools/fakeservice/RecordedRequest.h"

#include <string>
#include <vector>

class FakeService;

struct DemoAccount {
    std::string userName;
    std::string password;  // demo value, printed by the try-out script
    std::string role;
    std::string userId;
    std::string orgKey;
    std::string title;
    std::string profileJson;      // the "Account/GetUserInfo" reply
    std::string nextSessionJson;  // "Account/GetCurrentUserProgram" (default: next-session.json)
    std::string sessionsJson;     // "EndUser/GetUserVXoResults" (default: sessions.json)
    std::string analyticsJson;    // "Account/GetAnalytics" (default: analytics.json)

    std::string AccessToken() const { return "demo-access-" + userId; }
    std::string RefreshToken() const { return "demo-refresh-" + userId; }
};

class DemoService {
public:
    static Result<std::vector<DemoAccount>> LoadAccounts(const std::string& demoFolder);
    // Sets every demo route on the service; the organisation gets `extraMembers` generated
    // trainees besides its own.
    static Status Install(FakeService& service, const std::string& demoFolder, int extraMembers = 0);
    // Lower-case hexadecimal SHA-1 of the password's ASCII bytes, as the client sends it.
    static std::string Digest(const std::string& password);
    // The account whose access token the request carries, none without one.
    static const DemoAccount* ByToken(const std::vector<DemoAccount>& accounts, const RecordedRequest& request);
};
