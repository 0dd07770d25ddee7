#pragma once
// The organisation's program catalogue of the demo (fixtures/demo/org-programs.json), kept
// for the service's run: GET "Programs/GetOrgPrograms" answers the current catalogue; an
// archive (refused while a member's queue holds the program), a restore, a rename and a
// program save (adding the program and the phases made in the editor; a taken name refused)
// and a questionnaire's deletion (refused for a preset or one in use) change it until the
// service stops; so do session-mode saves (a new one is dated now and unused; a blank name
// refused) and deletes (refused while a program uses the mode). It also keeps the members'
// program queues (by member Instance; a member not in the fixture starts with none):
// "admin/GetUserVXps" reads a queue, PUT "admin/AssignProgramToUser" replaces it,
// "admin/AssignProgramToUsers" appends one program to many, "admin/UpdateProgramCounter" moves
// a member on (refused at the last program); a program no catalogue entry names is refused.
// Given the demo organisation, an append with exclude=True reaches its members that match the
// request's filters (the member lists' own filter function), not only those with a queue here.
#include "engine/core/Result.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class DemoOrganization;
class FakeService;

namespace DemoPrograms {
// A member's queue as kept for the run: each program's Instance and title in order, and the
// 1-based current position.
struct Queue {
    std::vector<std::pair<std::string, std::string>> programs;
    int current = 0;
};
using QueueReader = std::function<Queue(const std::string& memberId)>;

// With `reader`, it is given a reader of the kept queues (for the routes that show a member
// their own queue).
Status Install(FakeService& service, const std::string& catalogueFile,
               std::shared_ptr<const DemoOrganization> organisation = nullptr, QueueReader* reader = nullptr);
}
