#pragma once
// The users of the demo who ask to join the organisation (fixtures/demo/join-requests.json),
// kept for the service's run: GET "admin/GetOrgUserTransfers" answers those still pending;
// PUT "Admin/TransferOrgUsers" takes each listed request off the list, and an accepted one
// joins the organisation's members as a self-paying trainee. A body naming no pending request,
// or none at all, is refused and changes nothing.
#include "engine/core/Result.h"

#include <memory>
#include <string>

class DemoOrganization;
class FakeService;

namespace DemoJoinRequests {
Status Install(FakeService& service, const std::string& requestsFile, std::shared_ptr<DemoOrganization> organisation);
}
