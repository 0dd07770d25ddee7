#pragma once
// The demo organisation's pending invitations: resending one ("admin/ResendInviteEmail") and
// deleting one ("admin/DeleteInvitation", which takes its row out of the lists); an id that
// is no invitation is refused with "Fail".
#include <memory>

class DemoOrganization;
class FakeService;

namespace DemoInvitations {
void Install(FakeService& service, std::shared_ptr<DemoOrganization> organisation);
}
