/*
 * Keeps a list of join requests in memory, with one route to read it and another to settle
 * entries. Install loads the list from a file into a Pending object that both routes share.
 * Transfer checks the whole request first, then erases the named entries and hands the accepted
 * ones to Join, which adds a member to the organisation. Transfer holds the list's mutex while
 * Join takes the organisation's, so code that needs both must lock them in that order.
 */
#include "tools/fakeservice/DemoJoinRequests.h"

#include "tools/fakeservice/DemoOrganization.h"
#include "tools/fakeservice/FakeService.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <mutex>

namespace {
using Json = nlohmann::ordered_json;

// The mutex guards the list. The organisation may be null; an accepted request is then just taken
// off the list.
struct Pending {
    std::mutex mutex;
    Json users = Json::array();
    std::shared_ptr<DemoOrganization> organisation;
};

FakeReply Answer(bool ok, const std::string& message = {})
{
    return FakeReply::Json(Json{{"Data", ""}, {"Result", ok ? "Success" : "Fail"}, {"Message", message}}.dump());
}

void Join(DemoOrganization& org, const Json& user)
{
    std::lock_guard<std::mutex> guard(*org.lock);
    // A new member goes into the first group; without groups, the empty object makes the group's
    // name and id empty.
    const Json group = org.groups.empty() ? Json::object() : Json(org.groups.front());
    org.users.push_back(DemoOrganization::Json{
        {"Instance", user.value("Instance", "")}, {"FirstName", user.value("FirstName", "")},
        {"LastName", user.value("LastName", "")}, {"Email", user.value("Email", "")}, {"Role", "END_USER"},
        {"AdminName", ""}, {"GroupName", group.value("GroupName", "")}, {"GroupId", group.value("Instance", "")},
        {"AdminId", ""}, {"sCurrentVXp", ""}, {"CurStatus", "0"}, {"InvitedUserId", ""}, {"IsB2B2C", true},
        {"IsInvite", false}, {"IsAbleToDoOpenTraining", false}, {"RegDate", ""}, {"LastSessionDate", ""},
        {"UserPackage", "3d_full"}, {"UserType", "full"}, {"HasCustomizableProgram", true}, {"Target", 0},
        {"TrialDuration", 0}});
}

FakeReply Transfer(Pending& pending, const std::string& bodyText)
{
    const Json body = Json::parse(bodyText, nullptr, false);
    if (!body.is_object() || !body.contains("Users") || !body["Users"].is_array() || body["Users"].empty())
        return FakeReply::Json(R"({"Message":"The request is invalid."})", 400);
    std::lock_guard<std::mutex> lock(pending.mutex);
    const auto find = [&pending](const std::string& id) {
        return std::find_if(pending.users.begin(), pending.users.end(),
                            [&id](const Json& u) { return u.value("Instance", "") == id; });
    };
    // The first pass only looks entries up, so one unknown id refuses the whole request before
    // anything has been erased.
    for (const Json& entry : body["Users"])
        if (!entry.is_object() || !entry.contains("Instance") || !entry["Instance"].is_string() ||
            find(entry["Instance"].get<std::string>()) == pending.users.end())
            return Answer(false, "No such join request.");
    for (const Json& entry : body["Users"]) {
        // Looked up afresh for each entry, as an erase invalidates earlier iterators. For an id
        // listed twice, the first entry's decision stands.
        const auto at = find(entry["Instance"].get<std::string>());
        if (at == pending.users.end()) continue;  // listed twice
        // An entry without IsTransfer counts as declined. Join reads the row, so it must run
        // before the erase.
        if (entry.value("IsTransfer", false) && pending.organisation) Join(*pending.organisation, *at);
        pending.users.erase(at);
    }
    return Answer(true);
}
}  // namespace

Status DemoJoinRequests::Install(FakeService& service, const std::string& requestsFile,
                                 std::shared_ptr<DemoOrganization> organisation)
{
    std::ifstream file(requestsFile, std::ios::binary);
    const Json fixture = Json::parse(file, nullptr, false);
    if (!fixture.is_object() || !fixture.contains("Data") || !fixture["Data"].contains("Users"))
        return Status::Fail(QString::fromStdString("unreadable join requests " + requestsFile));
    auto pending = std::make_shared<Pending>();
    pending->users = fixture["Data"]["Users"];
    pending->organisation = std::move(organisation);
    service.SetRoute(RouteKey::Exact("GET", "/api/admin/GetOrgUserTransfers"), [pending](const RecordedRequest&) {
        std::lock_guard<std::mutex> lock(pending->mutex);
        return FakeReply::Json(Json{{"Data", {{"Users", pending->users}}}, {"Result", "Success"}, {"Message", ""}}.dump());
    });
    service.SetRoute(RouteKey::Exact("PUT", "/api/Admin/TransferOrgUsers"),
                     [pending](const RecordedRequest& request) { return Transfer(*pending, request.body); });
    return Success();
}
