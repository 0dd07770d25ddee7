#pragma once
// The demo's per-trainee replies: each account's next session, past sessions and figures, the
// questionnaires by id from demo/eads/, and the display preset, which a PUT changes for
// the rest of the service's run (so a trainee who finished the set-up is not asked again).
#include "engine/core/Result.h"
#include "tools/fakeservice/DemoService.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class FakeService;

// The presets and leaderboard views the trainees saved while the service runs; handlers on
// several threads share it.
class DemoPresets {
public:
    // The account's "Account/GetUserInfo" reply with its current preset and leaderboard view,
    // "{content}" in its texts made the service's own public files ("http://host/content").
    std::string Profile(const DemoAccount& account, const std::string& host = {}) const;
    void Set(const std::string& userId, const std::string& preset);
    void SetLeaderboard(const std::string& userId, const std::string& state);
    void SetWeeklyGoal(const std::string& userId, int total);
    // Any other profile field, as JSON text, for the rest of the run (the profile and family
    // writes).
    void SetField(const std::string& userId, const std::string& key, const std::string& jsonValue);

private:
    mutable std::mutex _mutex;
    std::unordered_map<std::string, std::string> _saved;  // user id to the preset PUT last
    std::unordered_map<std::string, std::string> _leaderboard;
    std::unordered_map<std::string, int> _weeklyGoal;
    std::unordered_map<std::string, std::map<std::string, std::string>> _fields;
};

namespace DemoTraineeRoutes {
// accounts: shared with the handlers; every account's next-session and sessions files are
// read here once.
Status Install(FakeService& service, const std::string& demoFolder,
               std::shared_ptr<const std::vector<DemoAccount>> accounts, std::shared_ptr<DemoPresets> presets);
}
