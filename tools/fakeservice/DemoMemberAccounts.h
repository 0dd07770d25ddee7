#pragma once
// Trainee sign-ins made on demand for the organisation's members that have no demo account of
// their own (the other fixture trainees, the generated ones), so that an administrator can
// open any member's dashboard. Each copies the demo trainee's replies with the member's own
// id, names, e-mail and group in the profile. Made accounts last for the process: their
// addresses stay valid for the routes that hold them, and one member always gets the same one.
#include "tools/fakeservice/DemoService.h"

#include <nlohmann/json.hpp>

#include <string>

class DemoMemberAccounts {
public:
    // The account of `member` (an OrgUser record), modelled on `model`.
    static const DemoAccount& Open(const DemoAccount& model, const nlohmann::ordered_json& member);
    // The made account whose access token the Authorization header carries, none otherwise.
    static const DemoAccount* ByAuthorization(const std::string& header);
};
