/*
 * Six admin requests change the demo organisation's rows in memory. Install wraps each write in a
 * route handler that holds the organisation's lock, runs the write and sends its JSON answer. A
 * write turns the query into row pointers through Selected and makes its checks before its first
 * change, so a refusal leaves the lists as they were. The pointers go stale once a list loses
 * rows, so the deletes gather ids and names first and erase last.
 */
#include "tools/fakeservice/DemoSelectionWrites.h"

#include "tools/fakeservice/FakeService.h"
#include "tools/fakeservice/QueryList.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <set>

namespace {
using Json = DemoSelectionWrites::Json;
using List = DemoOrganization::List;

// An empty refusal means success; any other text becomes the Message of a "Fail".
Json Answer(const std::string& refusal = {})
{
    return {{"Data", ""}, {"Result", refusal.empty() ? "Success" : "Fail"}, {"Message", refusal}};
}

std::string Id(const Json& row) { return row.value("Instance", ""); }

// A row without CurStatus counts as inactive, so it can be deleted.
bool Active(const Json& row) { return row.value("CurStatus", "") == "0"; }

std::string NameOf(const Json& row) { return row.value("FirstName", "") + " " + row.value("LastName", ""); }

// The rows a selection names: the listed ids, or with "exclude=True" every row the request's
// filters match but the listed ones. Invitations are never part of these writes.
std::vector<Json*> Selected(const DemoOrganization& org, List list, std::vector<Json>& rows, const RecordedRequest& r,
                            const char* key)
{
    const std::vector<std::string> listed = SplitQueryList(r.QueryValue(key));
    const std::set<std::string> ids(listed.begin(), listed.end());
    const bool exclude = EqualsIgnoringCase(r.QueryValue("exclude"), "True");
    std::vector<Json*> out;
    // The result points into rows and keeps their order, so it holds only until rows gains or
    // loses an element. Duplicate ids collapse in the set and unknown ones match nothing.
    for (Json& row : rows) {
        if (row.value("IsInvite", false)) continue;
        const bool named = ids.count(Id(row)) > 0;
        // The filters count only with exclude. With rows a, b and c all matching and b listed,
        // exclude gives a and c, and a plain request gives b. An empty list selects every match
        // with exclude and nothing without it.
        if (exclude ? !named && org.Matches(list, row, r) : named) out.push_back(&row);
    }
    return out;
}

// The same request serves the users and the trainers tables: the trainers' list when it names
// a trainer, else the members' (so a select-all without exclusions acts on the members).
bool NamesTrainers(const DemoOrganization& org, const RecordedRequest& r)
{
    const std::vector<std::string> ids = SplitQueryList(r.QueryValue("Users"));
    // One trainer id is enough: for a1 (a trainer) and u3 (a member) the trainers' list is used,
    // and u3 then matches no row there.
    return std::any_of(org.admins.begin(), org.admins.end(),
                       [&](const Json& a) { return std::find(ids.begin(), ids.end(), Id(a)) != ids.end(); });
}

// The signed-in administrator of the demo's bearer tokens ("demo-access-" + id).
const Json* Caller(const DemoOrganization& org, const RecordedRequest& r)
{
    const std::string prefix = "Bearer demo-access-";
    const std::string header = r.Header("Authorization");
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    if (header.rfind(prefix, 0) != 0) return nullptr;
    const std::string id = header.substr(prefix.size());
    for (const Json& a : org.admins)
        if (Id(a) == id) return &a;
    return nullptr;
}

// Returns the first match, or null; the pointer is into rows and shares their lifetime.
Json* Find(std::vector<Json>& rows, const std::string& id)
{
    for (Json& row : rows)
        if (Id(row) == id) return &row;
    return nullptr;
}

std::string BodyValue(const RecordedRequest& r, const char* key)
{
    // Parsing without exceptions yields a non-object for malformed text, so a bad body, a missing
    // key and a non-string value all end as an empty string.
    const Json body = Json::parse(r.body, nullptr, false);
    return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : "";
}

void Erase(std::vector<Json>& rows, const std::set<std::string>& ids)
{
    std::erase_if(rows, [&](const Json& row) { return ids.count(Id(row)) > 0; });
}

// Copies the ids, so the set stays valid while Erase moves the rows that the pointers refer to.
std::set<std::string> IdsOf(const std::vector<Json*>& rows)
{
    std::set<std::string> ids;
    for (const Json* row : rows) ids.insert(Id(*row));
    return ids;
}
}

namespace DemoSelectionWrites {

Json UpdateStatus(DemoOrganization& org, const RecordedRequest& request)
{
    const std::string status = request.QueryValue("NewCurStatus");
    // Checked before any row is touched, as the text is stored in the rows unchanged. An empty
    // selection still succeeds, unlike in the deletes.
    if (status != "0" && status != "1") return Answer("Unknown status.");
    const bool trainers = NamesTrainers(org, request);
    for (Json* row : trainers ? Selected(org, List::Admins, org.admins, request, "Users")
                              : Selected(org, List::Users, org.users, request, "Users"))
        (*row)["CurStatus"] = status;
    return Answer();
}

Json DeleteUsers(DemoOrganization& org, const RecordedRequest& request)
{
    const std::vector<Json*> rows = Selected(org, List::Users, org.users, request, "users");
    if (rows.empty()) return Answer("No such users.");
    // All or nothing: one active member among ten selected keeps all ten.
    if (std::any_of(rows.begin(), rows.end(), [](const Json* row) { return Active(*row); }))
        return Answer("Active users cannot be deleted. Deactivate them first.");
    Erase(org.users, IdsOf(rows));
    return Answer();
}

Json DeleteAdmins(DemoOrganization& org, const RecordedRequest& request)
{
    const std::vector<Json*> rows = Selected(org, List::Admins, org.admins, request, "users");
    if (rows.empty()) return Answer("No such trainers.");
    if (std::any_of(rows.begin(), rows.end(), [](const Json* row) { return Active(*row); }))
        return Answer("Active trainers cannot be deleted. Deactivate them first.");
    // The caller is needed as the heir, so a request without a known administrator's token stops
    // here, before anything is reassigned.
    const Json* caller = Caller(org, request);
    if (!caller) return Answer("Only a trainer of the organisation can delete trainers.");
    // Copied, because caller points into org.admins, which the erase below rearranges.
    const std::string heirId = Id(*caller), heirName = NameOf(*caller);
    const std::set<std::string> gone = IdsOf(rows);
    // What the deleted trainers looked after passes to the one deleting them.
    for (Json& u : org.users)
        if (gone.count(u.value("AdminId", ""))) {
            // Rows hold the trainer's id and name side by side, so both change together.
            u["AdminId"] = heirId;
            u["AdminName"] = heirName;
        }
    for (Json& g : org.groups)
        if (gone.count(g.value("AdminId", ""))) {
            // A group keeps its trainer's name under Owner, where a member has AdminName.
            g["AdminId"] = heirId;
            g["Owner"] = heirName;
        }
    Erase(org.admins, gone);
    return Answer();
}

Json DeleteGroups(DemoOrganization& org, const RecordedRequest& request)
{
    const std::vector<Json*> rows = Selected(org, List::Groups, org.groups, request, "ids");
    if (rows.empty()) return Answer("No such groups.");
    const std::string defaultId = org.details.value("DefaultGroupId", "");
    // Looked up before anything changes, since the members of the deleted groups need somewhere to
    // go.
    const Json* fallback = Find(org.groups, defaultId);
    if (!fallback) return Answer("The organisation has no default group.");
    const std::set<std::string> gone = IdsOf(rows);
    // The default group in the selection refuses the whole request, including the other groups in
    // it.
    if (gone.count(defaultId)) return Answer("The default group cannot be deleted.");
    // The trainers below are matched by group name, so the names are gathered alongside the ids.
    std::set<std::string> goneNames;
    for (const Json* row : rows) goneNames.insert(row->value("GroupName", ""));
    const std::string fallbackName = fallback->value("GroupName", "");
    for (Json& u : org.users)
        if (gone.count(u.value("GroupId", ""))) {
            u["GroupId"] = defaultId;
            u["GroupName"] = fallbackName;
        }
    for (Json& a : org.admins)
        if (goneNames.count(a.value("GroupName", ""))) a["GroupName"] = fallbackName;
    Erase(org.groups, gone);
    return Answer();
}

Json AssignToGroup(DemoOrganization& org, const RecordedRequest& request)
{
    // The target group comes from the body, while the selection comes from the query.
    const Json* group = Find(org.groups, BodyValue(request, "Group"));
    if (!group) return Answer("No such group.");
    const Json* caller = Caller(org, request);
    // A trainer's own training may take any group; the members they move only their own.
    const bool self = caller && !EqualsIgnoringCase(request.QueryValue("exclude"), "True") &&
                      SplitQueryList(request.QueryValue("Users")) == std::vector<std::string>{Id(*caller)};
    // Binds the ORG_ADMIN role only. If a1 moves u5 into a group whose AdminId is a2, it is
    // refused; if a1 lists just a1, self is true and the same group is accepted.
    if (caller && !self && caller->value("Role", "") == "ORG_ADMIN" && group->value("AdminId", "") != Id(*caller))
        return Answer("You can only move members into a group of your own.");
    const std::string groupId = Id(*group), groupName = group->value("GroupName", "");
    const bool trainers = NamesTrainers(org, request);
    const std::vector<Json*> rows = trainers ? Selected(org, List::Admins, org.admins, request, "Users")
                                             : Selected(org, List::Users, org.users, request, "Users");
    for (Json* row : rows) {
        (*row)["GroupId"] = groupId;
        (*row)["GroupName"] = groupName;
    }
    return Answer();
}

Json AssignToTrainer(DemoOrganization& org, const RecordedRequest& request)
{
    const Json* trainer = Find(org.admins, BodyValue(request, "Admin"));
    // An inactive trainer gets the same refusal as an unknown one, so members are not handed to a
    // deactivated trainer.
    if (!trainer || !Active(*trainer)) return Answer("No such active trainer.");
    const std::string trainerId = Id(*trainer), trainerName = NameOf(*trainer);
    // Only the members' list is searched, so a trainer's id in the selection has no effect.
    for (Json* row : Selected(org, List::Users, org.users, request, "Users")) {
        (*row)["AdminId"] = trainerId;
        (*row)["AdminName"] = trainerName;
    }
    return Answer();
}

void Install(FakeService& service, std::shared_ptr<DemoOrganization> organisation)
{
    using Write = Json (*)(DemoOrganization&, const RecordedRequest&);
    const struct {
        const char* verb;
        const char* path;
        Write write;
    } routes[] = {
        {"PUT", "/api/admin/UpdateUsersStatus", UpdateStatus},
        {"DELETE", "/api/admin/DeleteUsers", DeleteUsers},
        {"DELETE", "/api/admin/DeleteAdmins", DeleteAdmins},
        {"DELETE", "/api/admin/DeleteGroups", DeleteGroups},
        {"PUT", "/api/admin/AssignUsersToGroup", AssignToGroup},
        {"PUT", "/api/admin/AssignUsersToTrainer", AssignToTrainer},
    };
    // The handlers outlive this function and its table, so each captures its own copy of the
    // function pointer and a share of the organisation.
    for (const auto& route : routes)
        service.SetRoute(RouteKey::Exact(route.verb, route.path),
                         [organisation, write = route.write](const RecordedRequest& request) {
                             // Held across the whole write, so other holders of the lock never see
                             // a half-finished reassignment. The writes must not take it again: a
                             // std::mutex is not recursive.
                             std::lock_guard<std::mutex> guard(*organisation->lock);
                             return FakeReply::Json(write(*organisation, request).dump());
                         });
}
}
