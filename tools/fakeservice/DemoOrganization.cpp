/*
 * Keeps a made-up organisation in memory and answers its list and detail requests from it. The
 * constructor fills administrators, groups, programs and trainees, with dates counted back from
 * one fixed "today". For a list request, Page filters the rows with Matches, sorts them, cuts out
 * one page and adds counts worked out at that moment. Install's own handlers hold the
 * organisation's lock while they build and serialise a reply, because member and settings writes
 * change the same lists; Page and OrgDetails do not lock by themselves.
 */
#include "tools/fakeservice/DemoOrganization.h"

#include "tools/fakeservice/DemoInvitations.h"
#include "tools/fakeservice/DemoSelectionWrites.h"
#include "tools/fakeservice/FakeService.h"
#include "tools/fakeservice/QueryList.h"

#include <QDate>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace {
using Json = DemoOrganization::Json;
constexpr qint64 kEpochJulianDay = 2440588;  // 1970-01-01

// Days since the epoch of a "yyyy-MM-dd" text (its first ten characters), -1 for none.
long ParseDay(const std::string& text)
{
    // Only the date part is read, so a full timestamp works too. An empty text is no valid date
    // and gives -1.
    const QDate day = QDate::fromString(QString::fromStdString(text.substr(0, 10)), Qt::ISODate);
    return day.isValid() ? long(day.toJulianDay() - kEpochJulianDay) : -1;
}

// The inverse of ParseDay: day 0 gives the epoch date.
std::string CivilFromDays(long days)
{
    return QDate::fromJulianDay(days + kEpochJulianDay).toString(Qt::ISODate).toStdString();
}

std::string Lower(std::string text)
{
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of non-ASCII text can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// `needle` must be lower-cased already, as only the row's text is converted here. A missing field
// is no match, but a field that is present must be a string, or get() throws.
bool ContainsText(const Json& row, const char* field, const std::string& needle)
{
    return row.contains(field) && Lower(row[field].get<std::string>()).find(needle) != std::string::npos;
}

bool AnyOf(const std::vector<std::string>& values, const std::string& value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// AddTrainee picks from both arrays with a remainder of 20, so each must keep at least 20 names.
const char* kFirst[] = {"Ava", "Ben", "Chloe", "Dev", "Elena", "Farid", "Grace", "Hugo", "Ines", "Jon",
                        "Kira", "Liam", "Maya", "Noor", "Oscar", "Pia", "Quinn", "Rosa", "Theo", "Uma"};
const char* kLast[] = {"Abbott", "Brooks", "Costa", "Diaz", "Evans", "Fischer", "Gupta", "Hall", "Ito", "Jensen",
                       "Khan", "Lopez", "Moreau", "Novak", "Ortiz", "Park", "Reyes", "Silva", "Tanaka", "Varga"};
}

// Builds the data in an order that matters at the end: the last loop looks up group and
// administrator names, so both lists must be filled by then.
DemoOrganization::DemoOrganization(int extraTrainees, std::string todayIso)
{
    // Without a given day, today is the number of whole days since the epoch in UTC. Passing
    // `todayIso` makes all the dates reproducible.
    if (todayIso.empty()) {
        const auto now = std::chrono::system_clock::now();
        _today = long(std::chrono::duration_cast<std::chrono::hours>(now.time_since_epoch()).count() / 24);
    } else {
        _today = ParseDay(todayIso);
    }
    // The starting values of the settings; OrgDetails adds the counts, which are not stored here.
    details = {{"OrgName", "Northbridge Performance Lab"},
               {"ReferralId", "NB-REF-2025"},
               {"IconPath", ""},
               {"DefaultVXpInstance", "vxp-foundations"},
               {"DefaultGroupId", "grp-morning"},
               {"DefaultGroupName", "Morning Group"},
               {"DefaultTarget", 4},
               {"DefaultThreshold", 1.0},
               {"DefaultTrialDuration", 8},
               {"IsLocal", true},
               {"IsOptInLeaderboard", true}};
    admins = {
        {{"Instance", "usr-2001"}, {"FirstName", "Olivia"}, {"LastName", "Chen"}, {"Email", "olivia.chen@northbridge.example"},
         {"Role", "ORG_SUADMIN"}, {"CurStatus", "0"}, {"GroupName", "Morning Group"}, {"RegDate", "2024-09-01 09:00:00.000 +00:00"},
         {"LastSessionDate", ""}, {"IsInvite", false}, {"HasCustomizableProgram", true}, {"IsAbleToAddEndusers", true}},
        {{"Instance", "usr-2002"}, {"FirstName", "Sam"}, {"LastName", "Okafor"}, {"Email", "sam.okafor@northbridge.example"},
         {"Role", "ORG_ADMIN"}, {"CurStatus", "0"}, {"GroupName", "Evening Group"}, {"RegDate", "2024-10-12 09:00:00.000 +00:00"},
         {"LastSessionDate", ""}, {"IsInvite", false}, {"HasCustomizableProgram", true}, {"IsAbleToAddEndusers", true}},
        {{"Instance", "usr-2003"}, {"FirstName", "Tomas"}, {"LastName", "Berg"}, {"Email", "tomas.berg@northbridge.example"},
         {"Role", "ORG_ADMIN"}, {"CurStatus", "1"}, {"GroupName", "Evening Group"}, {"RegDate", "2024-11-02 09:00:00.000 +00:00"},
         {"LastSessionDate", ""}, {"IsInvite", false}, {"HasCustomizableProgram", false}, {"IsAbleToAddEndusers", false}},
    };
    groups = {
        {{"Instance", "grp-morning"}, {"GroupName", "Morning Group"}, {"Description", "Before work"}, {"Owner", "Olivia Chen"}, {"AdminId", "usr-2001"}},
        {{"Instance", "grp-evening"}, {"GroupName", "Evening Group"}, {"Description", "After work"}, {"Owner", "Sam Okafor"}, {"AdminId", "usr-2002"}},
    };
    // The catalogue's live programs (fixtures/demo/org-programs.json), which the queue editors offer.
    programs = {{{"Instance", "vxp-foundations"}, {"sTitle", "Foundations"}, {"Category", "core"}},
                {{"Instance", "vxp-sprint"}, {"sTitle", "Sprint #2 (B)"}, {"Category", "custom"}},
                {{"Instance", "vxp-lab"}, {"sTitle", "Core lab"}, {"Category", "core"}},
                {{"Instance", "vxp-default-core"}, {"sTitle", "Core Program"}, {"Category", "core"}},
                {{"Instance", "vxp-default-baseline"}, {"sTitle", "Baseline Program"}, {"Category", "baseline"}},
                {{"Instance", "vxp-default-vision"}, {"sTitle", "Vision Program"}, {"Category", "vision"}}};
    // Builds one trainee row from common defaults. A negative `daysAgo` means no session yet and
    // leaves the date empty. Group and trainer are given as ids only; their names are filled in
    // later.
    auto trainee = [&](std::string id, std::string first, std::string last, std::string group, std::string trainer,
                       std::string status, int daysAgo, Json extra) {
        Json u = {{"Instance", id}, {"FirstName", first}, {"LastName", last},
                  {"Email", Lower(first) + "." + Lower(last) + "@northbridge.example"}, {"Role", "END_USER"},
                  {"AdminName", ""}, {"GroupName", ""}, {"GroupId", group}, {"AdminId", trainer},
                  {"sCurrentVXp", "vxp-foundations"}, {"CurStatus", status}, {"InvitedUserId", ""}, {"IsB2B2C", false},
                  {"IsInvite", false}, {"IsAbleToDoOpenTraining", true},
                  {"RegDate", CivilFromDays(_today - 200) + " 09:00:00.000 +00:00"},
                  {"LastSessionDate", daysAgo < 0 ? "" : CivilFromDays(_today - daysAgo) + " 18:00:00.000 +00:00"},
                  {"UserPackage", "3d_full"}, {"UserType", "full"}, {"HasCustomizableProgram", true}, {"Target", 4},
                  {"TrialDuration", 8}};
        // Applied last so that it overrides the defaults. The invitation relies on this: with
        // blank names, the address built above would have nothing before its "@" but a dot.
        for (auto& [key, value] : extra.items()) u[key] = value;
        users.push_back(std::move(u));
    };
    // These rows cover every activity bucket: 2, 10, 20 and 45 days ago fall into 1, 2, 3 and 4,
    // and the ones with -1 into 0.
    trainee("usr-1001", "Alex", "Martin", "grp-morning", "usr-2001", "0", 2, Json::object());
    trainee("usr-1002", "Priya", "Nair", "grp-morning", "usr-2001", "0", 10, Json{{"IsB2B2C", true}});
    trainee("usr-1003", "Jonas", "Weber", "grp-evening", "usr-2002", "0", 20, Json{{"UserType", "baseline"}, {"UserPackage", "3d_baseline"}});
    trainee("usr-1004", "Mia", "Laurent", "grp-evening", "usr-2002", "1", 45, Json::object());
    trainee("usr-1005", "Riley", "Newcomer", "grp-morning", "usr-2002", "0", -1, Json{{"UserType", "external_trial"}, {"HasCustomizableProgram", false}});
    trainee("inv-3001", "", "", "grp-morning", "usr-2001", "2", -1, Json{{"Email", "invitee@northbridge.example"}, {"IsInvite", true}});
    // Odd numbers go to the morning group, and multiples of three to usr-2002. The different steps
    // mix the pairs: 0 is evening with usr-2002, 1 morning with usr-2001, 2 evening with usr-2001
    // and 3 morning with usr-2002.
    for (int i = 0; i < extraTrainees; ++i)
        AddTrainee(i, i % 2 ? "grp-morning" : "grp-evening", i % 3 ? "usr-2001" : "usr-2002");
    // Names shown in the rows follow the ids.
    for (Json& u : users) {
        // Done once for all rows, the generated ones included. An id without a match would leave
        // the name empty.
        for (const Json& g : groups)
            if (g["Instance"] == u["GroupId"]) u["GroupName"] = g["GroupName"];
        for (const Json& a : admins)
            if (a["Instance"] == u["AdminId"])
                u["AdminName"] = a["FirstName"].get<std::string>() + " " + a["LastName"].get<std::string>();
    }
}

// Derives every field from `number` alone, apart from the dates, which also depend on today; the
// same number thus always gives the same person.
void DemoOrganization::AddTrainee(int number, const std::string& group, const std::string& trainer)
{
    // First names change with each number and last names after every 20, so the pairs repeat after
    // 400. The number added to the last name and address keeps those distinct.
    const std::string first = kFirst[number % 20], last = kLast[(number / 20) % 20];
    char id[24];
    // Number 23 gives "usr-100023", clear of the hand-written four-digit ids.
    std::snprintf(id, sizeof id, "usr-%06d", 100000 + number);
    const std::string suffix = std::to_string(number);
    // The remainders spread the variants unevenly over the rows. Number 23 becomes "Dev", "Brooks
    // 23": active, of type "full", registered 123 days ago and last seen 23 days ago. Registration
    // lies at least 100 days back and a last session at most 59, so nobody trains before
    // registering.
    users.push_back({{"Instance", id}, {"FirstName", first}, {"LastName", last + " " + suffix},
                     {"Email", Lower(first) + "." + Lower(last) + suffix + "@northbridge.example"}, {"Role", "END_USER"},
                     {"AdminName", ""}, {"GroupName", ""}, {"GroupId", group}, {"AdminId", trainer},
                     {"sCurrentVXp", "vxp-foundations"},
                     {"CurStatus", number % 11 == 5 ? "1" : "0"}, {"InvitedUserId", ""}, {"IsB2B2C", number % 7 == 3},
                     {"IsInvite", false}, {"IsAbleToDoOpenTraining", true},
                     {"RegDate", CivilFromDays(_today - 100 - number % 300) + " 09:00:00.000 +00:00"},
                     {"LastSessionDate", number % 9 == 0 ? "" : CivilFromDays(_today - number % 60) + " 18:00:00.000 +00:00"},
                     {"UserPackage", "3d_full"}, {"UserType", number % 13 == 4 ? "baseline" : "full"},
                     {"HasCustomizableProgram", true}, {"Target", 4}, {"TrialDuration", 8}});
}

// Turns a session date into the number used by the "LastSessionDate" filter, with 0 for no
// session.
int DemoOrganization::ActivityBucket(const std::string& lastSession) const
{
    const long day = ParseDay(lastSession);
    if (day < 0) return 0;
    const long ago = _today - day;
    // The upper limits belong to their bucket: 7 days ago is still 1, 8 to 14 is 2, 15 to 30 is 3,
    // and anything older is 4.
    return ago <= 7 ? 1 : ago <= 14 ? 2 : ago <= 30 ? 3 : 4;
}

// A row must pass every filter the request names. Groups have their own two filters; users and
// administrators share the rest.
bool DemoOrganization::Matches(List list, const Json& row, const RecordedRequest& request) const
{
    auto values = [&](const char* name) { return SplitQueryList(request.QueryValue(name)); };
    // An empty or missing parameter lets all rows through; otherwise the row's value must equal
    // one of the listed ones, so values within a filter are alternatives.
    auto restricts = [&](const char* name, const std::string& value) {
        const std::vector<std::string> wanted = values(name);
        return !wanted.empty() && !AnyOf(wanted, value);
    };
    if (list == List::Groups) {
        if (restricts("AdminID", row.value("AdminId", ""))) return false;
        const std::string search = Lower(request.QueryValue("GroupName"));
        return search.empty() || ContainsText(row, "GroupName", search);
    }
    const bool invite = row.value("IsInvite", false);
    // Pending invitations stay hidden unless the request asks for them, whatever the other filters
    // say.
    if (invite && request.QueryValue("ShowPending") != "1") return false;
    // An invitation counts as status "2" even when its row says otherwise, as rows added through
    // DemoMemberBook can. A request for status "0" therefore leaves invitations out even with
    // "ShowPending" set.
    if (restricts("CurStatus", invite ? "2" : row.value("CurStatus", ""))) return false;
    if (restricts("Groups", row.value("GroupId", ""))) return false;
    if (restricts("Admins", row.value("AdminId", ""))) return false;
    if (restricts("Programs", row.value("sCurrentVXp", ""))) return false;
    if (restricts("LastSessionDate", std::to_string(ActivityBucket(row.value("LastSessionDate", ""))))) return false;
    const std::string type = row.value("UserType", "");
    // Reduces the detailed types to the three the filter knows: "external_trial" becomes
    // "external". Types without either word count as "full".
    const std::string kind = type.find("baseline") != std::string::npos   ? "baseline"
                             : type.find("external") != std::string::npos ? "external"
                                                                          : "full";
    if (restricts("UserType", kind)) return false;
    if (restricts("IsB2B2C", row.value("IsB2B2C", false) ? "1" : "0")) return false;
    const std::string search = Lower(request.QueryValue("Name"));
    // The joined name is tried last so that a search across the space works: "alex mar" finds Alex
    // Martin although neither field contains it.
    return search.empty() || ContainsText(row, "FirstName", search) || ContainsText(row, "LastName", search) ||
           ContainsText(row, "Email", search) ||
           Lower(row.value("FirstName", "") + " " + row.value("LastName", "")).find(search) != std::string::npos;
}

// Returns a reply of its own, with copies of the selected rows; the organisation's data is not
// changed. The caller must hold the lock throughout.
Json DemoOrganization::Page(List list, const RecordedRequest& request) const
{
    const std::vector<Json>& all = list == List::Users ? users : list == List::Admins ? admins : groups;
    // Pointers avoid copying rows that are not shown. They stay valid only while the lists are not
    // modified.
    std::vector<const Json*> rows;
    for (const Json& row : all)
        if (Matches(list, row, request)) rows.push_back(&row);
    // "asc(Key)" or "desc(Key)": any field of the rows, texts without letter case, numbers as numbers.
    const std::string sort = request.QueryValue("Sort_by");
    const bool desc = sort.rfind("desc(", 0) == 0;
    const size_t open = sort.find('('), close = sort.rfind(')');
    // Takes the text between the brackets: "desc(LastName)" gives "LastName". With no bracket the
    // key is empty and the rows keep the order of the list.
    const std::string key = open != std::string::npos && close > open ? sort.substr(open + 1, close - open - 1) : "";
    if (!key.empty())
        std::stable_sort(rows.begin(), rows.end(), [&](const Json* a, const Json* b) {
            // A row without the field compares as null, which the JSON library orders before
            // numbers and texts, so such rows come first when ascending.
            const Json& x = a->contains(key) ? (*a)[key] : Json();
            const Json& y = b->contains(key) ? (*b)[key] : Json();
            const bool less = x.is_string() && y.is_string() ? Lower(x.get<std::string>()) < Lower(y.get<std::string>())
                                                             : x < y;
            const bool more = x.is_string() && y.is_string() ? Lower(y.get<std::string>()) < Lower(x.get<std::string>())
                                                             : y < x;
            // Descending swaps the operands instead of negating `less`. Negation would call equal
            // rows "less" than each other, which std::stable_sort does not allow; this way equal
            // rows also keep their list order.
            return desc ? more : less;
        });
    // atoi gives 0 for a missing or non-numeric value, which then falls back to 10 rows; the page
    // number likewise falls back to 1.
    int numRows = std::atoi(request.QueryValue("NumRows").c_str());
    if (numRows <= 0) numRows = 10;
    const int pageNum = std::max(1, std::atoi(request.QueryValue("PageNum").c_str()));
    const int total = int(rows.size());
    // Rounds up: 23 rows at 10 a page make (23 + 9) / 10 = 3 pages, and no rows make 0.
    const int pages = (total + numRows - 1) / numRows;
    Json page = Json::array();
    // Page 3 of those 23 rows covers indexes 20 to 22. A page past the end gives an empty list,
    // not an error.
    for (int i = (pageNum - 1) * numRows; i < std::min(total, pageNum * numRows); ++i) page.push_back(*rows[size_t(i)]);
    Json data = {{"Pagination", {{"NumRows", numRows}, {"NumPages", pages}, {"PageNum", pageNum}, {"Total", total}}}};
    data[list == List::Groups ? "Groups" : "Users"] = std::move(page);
    if (list == List::Groups)
        for (Json& g : data["Groups"]) {
            int members = 0;
            // Counted from the users on each request, so added members show at once; invitations
            // are left out. Every user row must have a "GroupId", because operator[] on a const
            // JSON object does not tolerate a missing key. The same holds for "AdminId" below.
            for (const Json& u : users) members += u["GroupId"] == g["Instance"] && !u.value("IsInvite", false);
            g["NumUsers"] = members;
        }
    if (list == List::Admins)
        for (Json& a : data["Users"]) {
            int members = 0, owned = 0;
            for (const Json& u : users) members += u["AdminId"] == a["Instance"] && !u.value("IsInvite", false);
            for (const Json& g : groups) owned += g["AdminId"] == a["Instance"];
            // Administrators carry their counts as texts, whereas the groups above carry a number.
            a["NumUsers"] = std::to_string(members);
            a["NumGroups"] = std::to_string(owned);
        }
    return {{"Data", std::move(data)}, {"Result", "Success"}, {"Message", ""}};
}

Json DemoOrganization::OrgDetails() const
{
    // A copy, so the counts added below do not end up in the stored settings.
    Json d = details;
    int members = 0, invites = 0;
    // Each user row raises exactly one of the two counters, so an invitation never counts as a
    // member.
    for (const Json& u : users) (u.value("IsInvite", false) ? invites : members)++;
    d["NumUsers"] = members;
    d["NumInvites"] = invites;
    d["NumGroups"] = int(groups.size());
    d["NumAdmins"] = int(admins.size());
    d["NumPrograms"] = int(programs.size());
    Json orgGroups = Json::array(), orgAdmins = Json::array();
    // The overview lists carry only a few fields of each row. A group must have an "Owner" and an
    // administrator a "CurStatus", since they are read without a default.
    for (const Json& g : groups)
        orgGroups.push_back({{"Instance", g["Instance"]}, {"GroupName", g["GroupName"]}, {"Owner", g["Owner"]}});
    for (const Json& a : admins)
        orgAdmins.push_back({{"Instance", a["Instance"]}, {"FirstName", a["FirstName"]}, {"LastName", a["LastName"]},
                             {"CurStatus", a["CurStatus"]}});
    return {{"Data", {{"OrgDetails", d}, {"OrgGroups", orgGroups}, {"OrgAdmins", orgAdmins}, {"OrgPrograms", programs}}},
            {"Result", "Success"},
            {"Message", ""}};
}

void DemoOrganization::Install(FakeService& service, std::shared_ptr<DemoOrganization> organisation)
{
    // The handlers hold both the organisation and its lock by shared pointer, so neither goes away
    // while a route remains.
    std::shared_ptr<std::mutex> lock = organisation->lock;
    const std::pair<const char*, List> lists[] = {
        {"/api/admin/GetUsers", List::Users}, {"/api/admin/GetAdmins", List::Admins}, {"/api/admin/GetGroups", List::Groups}};
    for (const auto& [path, list] : lists)
        service.SetRoute(RouteKey::Exact("GET", path), [organisation, lock, list = list](const RecordedRequest& request) {
            // Held until the reply is serialised, so a write on another thread cannot change the
            // lists while Page holds pointers into them.
            std::lock_guard<std::mutex> guard(*lock);
            return FakeReply::Json(organisation->Page(list, request).dump());
        });
    service.SetRoute(RouteKey::Exact("GET", "/api/admin/GetOrgDetails"), [organisation, lock](const RecordedRequest&) {
        std::lock_guard<std::mutex> guard(*lock);
        return FakeReply::Json(organisation->OrgDetails().dump());
    });
    // These install their routes on the same organisation object, so they work with the data
    // served above.
    DemoInvitations::Install(service, organisation);
    DemoSelectionWrites::Install(service, organisation);
}
