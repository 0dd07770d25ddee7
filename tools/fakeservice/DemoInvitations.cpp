/*
 * Answers resend and delete requests for invitations kept in the shared organisation's user and
 * admin lists. Both handlers take the organisation's lock before they touch a list and recognise a
 * row with IsInvitation. A resend only checks that the row exists, while a delete erases it.
 */
#include "tools/fakeservice/DemoInvitations.h"

#include "tools/fakeservice/DemoOrganization.h"
#include "tools/fakeservice/FakeService.h"

#include <algorithm>

namespace {
FakeReply Answer(bool done, const char* refusal)
{
    DemoOrganization::Json reply = {{"Data", ""}, {"Result", done ? "Success" : "Fail"}, {"Message", done ? "" : refusal}};
    return FakeReply::Json(reply.dump());
}

// The flag counts as well as the id, so the row of an actual member is neither resent nor deleted
// here.
bool IsInvitation(const DemoOrganization::Json& row, const std::string& id)
{
    return row.value("Instance", "") == id && row.value("IsInvite", false);
}
}

void DemoInvitations::Install(FakeService& service, std::shared_ptr<DemoOrganization> organisation)
{
    service.SetRoute(RouteKey::Exact("POST", "/api/admin/ResendInviteEmail"), [organisation](const RecordedRequest& r) {
        std::lock_guard<std::mutex> guard(*organisation->lock);
        const std::string id = r.QueryValue("invitation");
        const auto& lists = {std::cref(organisation->users), std::cref(organisation->admins)};
        const bool found = std::any_of(lists.begin(), lists.end(), [&](const auto& list) {
            return std::any_of(list.get().begin(), list.get().end(), [&](const auto& row) { return IsInvitation(row, id); });
        });
        return Answer(found, "No such invitation.");
    });
    service.SetRoute(RouteKey::Exact("DELETE", "/api/admin/DeleteInvitation"), [organisation](const RecordedRequest& r) {
        std::lock_guard<std::mutex> guard(*organisation->lock);
        const std::string id = r.QueryValue("invitation");
        std::size_t removed = 0;
        // Both lists are searched even after a hit, so an id present in each loses both rows.
        for (auto* list : {&organisation->users, &organisation->admins})
            removed += std::size_t(std::erase_if(*list, [&](const auto& row) { return IsInvitation(row, id); }));
        return Answer(removed > 0, "No such invitation.");
    });
}
