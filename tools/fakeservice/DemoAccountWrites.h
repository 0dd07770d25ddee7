#pragma once
// The demo organisation's account writes: a member's or a trainer's names, permissions and
// address ("admin/UpdateEndUser", "admin/UpdateAdminInfo"; an address another member has is
// refused with "Fail"), a one-time or e-mailed password ("Admin/GenerateOTP",
// "Admin/SendNewPasswordByEmail"), and groups created and renamed ("admin/CreateGroup",
// "admin/UpdateGroupInfo"). Members come from the book; trainers and groups need its
// organisation.
#include <memory>
#include <string>

class DemoMemberBook;
class FakeService;

namespace DemoAccountWrites {
void Install(FakeService& service, std::shared_ptr<DemoMemberBook> book);
// The n-th one-time password of the run: eight letters and digits that cannot be confused.
std::string OneTimePassword(unsigned n);
}
