#pragma once
// The owner's settings write, "admin/UpdateOrgInfo": the name and the defaults for new members
// go into the organisation the run keeps, so the next "admin/GetOrgDetails" shows them. The
// name "Fail" is refused, as a taken name would be.
#include <memory>

class DemoOrganization;
class FakeService;

namespace DemoOrgSettings {
void Install(FakeService& service, std::shared_ptr<DemoOrganization> organisation);
}
