/*
 * Applies an administrator's edits to the demo organisation and registers the routes for them.
 * Handlers read the query and the JSON body, refuse bad input with a Fail reply, and then write to
 * the member book, to the organisation's rows, or to both. Names are repeated across user, trainer
 * and group rows, so a rename also updates the rows that carry a copy. The organisation's rows are
 * read and written under its own lock, while calls into the book are made with that lock released.
 */
#include "tools/fakeservice/DemoAccountWrites.h"

#include "tools/fakeservice/DemoMemberWrites.h"
#include "tools/fakeservice/DemoOrganization.h"
#include "tools/fakeservice/DemoText.h"
#include "tools/fakeservice/FakeService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <optional>

namespace {
using Json = nlohmann::ordered_json;

using DemoText::Lower;
using DemoText::Trimmed;
std::string Text(const Json& body, const char* key) { return DemoText::Field(body, key); }

// A missing or mistyped flag reads as false, so an update that leaves out a permission takes it
// away.
bool Flag(const Json& body, const char* key)
{
    return body.is_object() && body.contains(key) && body[key].is_boolean() && body[key].get<bool>();
}

// Data is any JSON value and an empty string by default; CreateGroup returns the new id in it and
// GenerateOTP the password.
FakeReply Reply(const char* result, const std::string& message, Json data = "")
{
    return FakeReply::Json(Json{{"Data", std::move(data)}, {"Result", result}, {"Message", message}}.dump());
}

FakeReply NoOrganisation() { return Reply("Fail", "This service keeps no organisation."); }

// The signed-in administrator's id from a demo token ("Bearer demo-access-" + id).
std::string CallerId(const RecordedRequest& request)
{
    static const std::string prefix = "Bearer demo-access-";
    const std::string header = request.Header("Authorization");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test. A
    // header of another form gives an empty id.
    return header.rfind(prefix, 0) == 0 ? header.substr(prefix.size()) : std::string();
}

std::string DisplayName(const Json& row) { return row.value("FirstName", "") + " " + row.value("LastName", ""); }

// A new address, when one is given: taken by another member, it refuses the whole write.
std::optional<FakeReply> TakeAddress(DemoMemberBook& book, const std::string& id, const Json& body)
{
    // An empty result means go on: either no address was sent and the old one stays, or the book
    // took the new one. Callers run this before Rename, so a refused address leaves the names
    // alone as well.
    const std::string email = Text(body, "Email");
    if (Trimmed(email).empty() || book.ChangeAddress(id, email)) return std::nullopt;
    return Reply("Fail", "The address " + Trimmed(email) + " is already in use.");
}

// Checks the names and the member before the first write, then changes the address, the names and
// the organisation's row in that order.
FakeReply UpdateEndUser(DemoMemberBook& book, const RecordedRequest& request)
{
    const Json body = Json::parse(request.body, nullptr, false);
    const std::string id = request.QueryValue("UserId");
    const std::string first = Text(body, "FirstName"), last = Text(body, "LastName");
    if (Trimmed(first).empty() || Trimmed(last).empty()) return Reply("Fail", "A member needs both names.");
    if (book.Member(id).id.empty()) return Reply("Fail", "No such member in this organisation.");
    if (auto refused = TakeAddress(book, id, body)) return *refused;
    book.Rename(id, first, last);
    // The organisation is optional here: without one, the changes in the book stand and the reply
    // is still Success.
    if (auto org = book.Organization()) {
        std::lock_guard<std::mutex> guard(*org->lock);
        for (Json& row : org->users) {
            if (row.value("Instance", "") != id) continue;
            // The flag is overwritten on each update, while the two numbers below change only when
            // the body holds an integer for them.
            row["IsAbleToDoOpenTraining"] = Flag(body, "IsAbleToDoOpenTraining");
            if (body.contains("Target") && body["Target"].is_number_integer()) row["Target"] = body["Target"];
            if (body.contains("TrialDuration") && body["TrialDuration"].is_number_integer())
                row["TrialDuration"] = body["TrialDuration"];
        }
    }
    return Reply("Success", "");
}

FakeReply UpdateAdminInfo(DemoMemberBook& book, const RecordedRequest& request)
{
    auto org = book.Organization();
    if (!org) return NoOrganisation();
    const Json body = Json::parse(request.body, nullptr, false);
    const std::string id = request.QueryValue("AdminId");
    const std::string first = Text(body, "FirstName"), last = Text(body, "LastName");
    if (Trimmed(first).empty() || Trimmed(last).empty()) return Reply("Fail", "A trainer needs both names.");
    // Found under the lock but used after it. The inner scope ends the lock, as this function
    // locks the same mutex again further down and a std::mutex cannot be taken twice by one
    // thread.
    bool known = false;
    {
        std::lock_guard<std::mutex> guard(*org->lock);
        for (const Json& row : org->admins) known = known || row.value("Instance", "") == id;
    }
    // A trainer must be in both places: among the organisation's admins and in the book, since the
    // update writes to both.
    if (!known || book.Member(id).id.empty()) return Reply("Fail", "No such trainer in this organisation.");
    if (auto refused = TakeAddress(book, id, body)) return *refused;
    book.Rename(id, first, last);
    std::lock_guard<std::mutex> guard(*org->lock);
    for (Json& row : org->admins)
        if (row.value("Instance", "") == id) {
            row["IsAbleToAddEndusers"] = Flag(body, "IsAbleToAddEndusers");
            row["IsAbleToDoOpenTraining"] = Flag(body, "IsAbleToDoOpenTraining");
        }
    // The rows that name the trainer follow the new name.
    const std::string name = first + " " + last;
    // Matched by the trainer's id and not by the old name, so two trainers of the same name are
    // not mixed up.
    for (Json& row : org->users)
        if (row.value("AdminId", "") == id) row["AdminName"] = name;
    for (Json& group : org->groups)
        if (group.value("AdminId", "") == id) group["Owner"] = name;
    return Reply("Success", "");
}

// A group name the organisation can take: at least two characters once trimmed, and no other
// group of that name in any letter case.
std::optional<FakeReply> RefusedGroupName(const DemoOrganization& org, const std::string& name,
                                          const std::string& exceptId)
{
    // Callers hold the organisation's lock, as this walks its groups. A rename passes its own id
    // as exceptId, so a group may change just the letter case of its name; a new group passes an
    // empty one. "Team A" and " team a " count as the same name.
    if (Trimmed(name).size() < 2) return Reply("Fail", "A group name needs at least 2 characters.");
    for (const Json& group : org.groups)
        if (group.value("Instance", "") != exceptId && Lower(Trimmed(group.value("GroupName", ""))) == Lower(Trimmed(name)))
            return Reply("Fail", "A group named " + Trimmed(name) + " already exists.");
    return std::nullopt;
}

struct GroupCounter {
    std::atomic<int> next{1};
};

// The lock is held from the name check to the insert, so two requests cannot both create a group
// of the same name.
FakeReply CreateGroup(DemoOrganization& org, GroupCounter& counter, const RecordedRequest& request)
{
    const Json body = Json::parse(request.body, nullptr, false);
    const std::string name = Text(body, "Name");
    std::lock_guard<std::mutex> guard(*org.lock);
    if (auto refused = RefusedGroupName(org, name, {})) return *refused;
    // The group belongs to whoever created it; an unknown caller's to the organisation's owner.
    const Json* owner = nullptr;
    // The first ORG_SUADMIN fills in only while no owner is set, but a row with the caller's id
    // replaces it, wherever it stands in the list.
    for (const Json& admin : org.admins) {
        if (admin.value("Instance", "") == CallerId(request)) owner = &admin;
        if (!owner && admin.value("Role", "") == "ORG_SUADMIN") owner = &admin;
    }
    std::string id;
    // Counts on past ids that are already taken: if "grp-new-1" exists, the group becomes
    // "grp-new-2".
    do {
        id = "grp-new-" + std::to_string(counter.next++);
    } while (std::any_of(org.groups.begin(), org.groups.end(),
                         [&](const Json& g) { return g.value("Instance", "") == id; }));
    // With neither the caller nor an ORG_SUADMIN found, Owner and AdminId are left empty.
    org.groups.push_back({{"Instance", id},
                          {"GroupName", Trimmed(name)},
                          {"Description", Text(body, "Description")},
                          {"Owner", owner ? DisplayName(*owner) : std::string()},
                          {"AdminId", owner ? owner->value("Instance", "") : std::string()}});
    return Reply("Success", "", id);
}

FakeReply UpdateGroupInfo(DemoOrganization& org, const RecordedRequest& request)
{
    const Json body = Json::parse(request.body, nullptr, false);
    const std::string id = request.QueryValue("Id"), name = Text(body, "Name");
    std::lock_guard<std::mutex> guard(*org.lock);
    auto group = std::find_if(org.groups.begin(), org.groups.end(),
                              [&](const Json& g) { return g.value("Instance", "") == id; });
    if (group == org.groups.end()) return Reply("Fail", "No such group in this organisation.");
    if (auto refused = RefusedGroupName(org, name, id)) return *refused;
    // Must be read before the new name is written, because the trainers' rows below are found by
    // the old group name and not by an id.
    const std::string oldName = group->value("GroupName", "");
    (*group)["GroupName"] = Trimmed(name);
    (*group)["Description"] = Text(body, "Description");
    for (Json& user : org.users)
        if (user.value("GroupId", "") == id) user["GroupName"] = Trimmed(name);
    for (Json& admin : org.admins)
        if (admin.value("GroupName", "") == oldName) admin["GroupName"] = Trimmed(name);
    // The organisation's details keep their own copy of the default group's name, which has to
    // follow too.
    if (org.details.value("DefaultGroupId", "") == id) org.details["DefaultGroupName"] = Trimmed(name);
    return Reply("Success", "");
}
}  // namespace

// Gives the same password for the same n, so a run can be repeated. Each round mixes the 64-bit
// state, with overflow wrapping as unsigned arithmetic does, and takes one character from it.
std::string DemoAccountWrites::OneTimePassword(unsigned n)
{
    static const char alphabet[] = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
    // The array also holds the closing zero byte; without the -1 that byte could end up in a
    // password. 31 characters remain.
    constexpr unsigned size = sizeof(alphabet) - 1;
    std::string otp;
    // The + 1 keeps the state from starting at 0 for n = 0: zero would survive each round and give
    // "AAAAAAAA".
    unsigned long long x = 0x9E3779B97F4A7C15ull * (n + 1);
    for (int i = 0; i < 8; ++i) {
        x ^= x >> 29;
        x *= 0xBF58476D1CE4E5B9ull;
        otp += alphabet[x % size];
    }
    return otp;
}

void DemoAccountWrites::Install(FakeService& service, std::shared_ptr<DemoMemberBook> book)
{
    service.SetRoute(RouteKey::Exact("PUT", "/api/admin/UpdateEndUser"),
                     [book](const RecordedRequest& request) { return UpdateEndUser(*book, request); });
    service.SetRoute(RouteKey::Exact("PUT", "/api/admin/UpdateAdminInfo"),
                     [book](const RecordedRequest& request) { return UpdateAdminInfo(*book, request); });

    // Shared by all calls of the route. Only a request for a known member advances it, so the
    // first password issued is the one for n = 0.
    auto issued = std::make_shared<std::atomic<unsigned>>(0);
    service.SetRoute(RouteKey::Exact("POST", "/api/Admin/GenerateOTP"), [book, issued](const RecordedRequest& request) {
        if (book->Member(request.QueryValue("userid")).id.empty())
            return Reply("Fail", "No such member in this organisation.");
        return Reply("Success", "", OneTimePassword((*issued)++));
    });
    // Checks that the member exists and has an address, then reports success; no mail leaves this
    // handler and no password is stored.
    service.SetRoute(RouteKey::Exact("POST", "/api/Admin/SendNewPasswordByEmail"), [book](const RecordedRequest& request) {
        const DemoMember member = book->Member(request.QueryValue("userid"));
        if (member.id.empty()) return Reply("Fail", "No such member in this organisation.");
        if (Trimmed(member.email).empty()) return Reply("Fail", "This member has no e-mail address.");
        return Reply("Success", "");
    });

    auto counter = std::make_shared<GroupCounter>();
    service.SetRoute(RouteKey::Exact("POST", "/api/admin/CreateGroup"), [book, counter](const RecordedRequest& request) {
        // Asked for on each request, not once at Install, so the reply depends on whether the book
        // has an organisation at that moment.
        auto org = book->Organization();
        return org ? CreateGroup(*org, *counter, request) : NoOrganisation();
    });
    service.SetRoute(RouteKey::Exact("PUT", "/api/admin/UpdateGroupInfo"), [book](const RecordedRequest& request) {
        auto org = book->Organization();
        return org ? UpdateGroupInfo(*org, request) : NoOrganisation();
    });
}
