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

#include <memory>
#include <string>

class DemoOrganization;
class FakeService;

namespace DemoPrograms {
Status Install(FakeService& service, const std::string& catalogueFile,
               std::shared_ptr<const DemoOrganization> organisation = nullptr);
}
