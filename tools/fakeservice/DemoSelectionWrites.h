#pragma once
// The demo organisation's writes on a table's selection: "admin/UpdateUsersStatus",
// "admin/DeleteUsers", "admin/DeleteAdmins", "admin/DeleteGroups", "admin/AssignUsersToGroup"
// and "admin/AssignUsersToTrainer". A selection is the listed ids, or with "exclude=True"
// every row that the request's filters match (the organisation's own filter function, so the
// rows a list shows) minus the listed ids. Active members and trainers are refused deletion,
// a deleted trainer's members and groups pass to the caller, the default group is refused
// and a deleted group's members move to it, and a trainer only moves members into a group
// of their own.
#include "tools/fakeservice/DemoOrganization.h"

#include <memory>

class FakeService;

namespace DemoSelectionWrites {
using Json = DemoOrganization::Json;

// Each takes the organisation's lock itself in the routes; these run under it.
Json UpdateStatus(DemoOrganization& org, const RecordedRequest& request);
Json DeleteUsers(DemoOrganization& org, const RecordedRequest& request);
Json DeleteAdmins(DemoOrganization& org, const RecordedRequest& request);
Json DeleteGroups(DemoOrganization& org, const RecordedRequest& request);
Json AssignToGroup(DemoOrganization& org, const RecordedRequest& request);
Json AssignToTrainer(DemoOrganization& org, const RecordedRequest& request);

void Install(FakeService& service, std::shared_ptr<DemoOrganization> organisation);
}
