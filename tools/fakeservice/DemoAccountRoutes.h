#pragma once
// The demo's own-account writes: the profile ("Account/PutUserInfo": an empty field keeps
// the stored value; an address another demo account uses is refused), the passwords that the
// run's password changes set (checked at sign-in and against the current password), and the
// family plan of a trainee with a Family Pack (invite, resend, cancel, reminder seen). What
// they change shows in the profile for the rest of the run.
#include "tools/fakeservice/DemoService.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class DemoPresets;
class FakeService;

// The password digest of each account for this run: the demo value until a change.
class DemoPasswords {
public:
    bool Matches(const DemoAccount& account, const std::string& digest) const;
    void Set(const std::string& userId, const std::string& digest);

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _changed;
};

namespace DemoAccountRoutes {
// Addresses that the demo family refuses as in use, besides the family's own and the demo
// accounts'; and the one that relinks a former member's account.
inline const char* TakenAddress = "kim@home.org";
inline const char* FormerMemberAddress = "robin@home.org";

void Install(FakeService& service, std::shared_ptr<const std::vector<DemoAccount>> accounts,
             std::shared_ptr<DemoPresets> presets, std::shared_ptr<DemoPasswords> passwords);
}
