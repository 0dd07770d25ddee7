/*
 * Answers the signed-in demo account's own writes by registering one handler per path. Each
 * handler first finds the caller by token and sends 401 when there is none, then checks the
 * request and replies Success or Fail in one JSON shape. The accounts are const, so changes live
 * beside them: password digests in DemoPasswords, profile fields in the presets, and family plans
 * in DemoFamilies, which passes a changed plan on to the presets. The handlers share this state
 * through shared pointers, and the digests and the family map each have their own mutex.
 */
#include "tools/fakeservice/DemoAccountRoutes.h"

#include "tools/fakeservice/DemoTraineeRoutes.h"
#include "tools/fakeservice/FakeService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace {
using Json = nlohmann::ordered_json;

const char* kDenied = R"({"Message":"Authorization has been denied for this request."})";

// A refusal by rule goes through here too, told apart by Result and not by an explicit status. The
// ordered JSON type keeps the fields in the order Data, Result, Message.
FakeReply Answer(const std::string& result, const std::string& message, const std::string& data = "")
{
    return FakeReply::Json(Json{{"Data", data}, {"Result", result}, {"Message", message}}.dump());
}

// A missing key, a value of another type and a body that failed to parse all read as empty, so
// callers need one check for empty and not three.
std::string Text(const Json& object, const char* key)
{
    return object.is_object() && object.contains(key) && object[key].is_string() ? object[key].get<std::string>()
                                                                                  : std::string();
}

// Anything but an integer counts as 0, so a family without UnassignedAccounts has no free place
// and a missing reminder count starts from 0.
int Number(const Json& object, const char* key)
{
    return object.contains(key) && object[key].is_number_integer() ? object[key].get<int>() : 0;
}

std::string Lower(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Cuts spaces and tabs at both ends and keeps inner ones. For " a b " first is 1 and the last kept
// index is 3, so three characters remain: "a b".
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Parsing runs with exceptions off, so bad text gives a discarded value that fails the object
// test. The result is then an empty object, which lets callers use contains without a check of
// their own.
Json ProfileData(const std::string& profileText)
{
    const Json profile = Json::parse(profileText, nullptr, false);
    if (!profile.is_object() || !profile.contains("Data") || !profile["Data"].is_object()) return Json::object();
    return profile["Data"];
}

// A new password without the current one is taken only while the profile demands one (the
// account that must choose a new password at its first sign-in), once; with the current one
// it must match. The new one is the sign-in's for the rest of the run.
FakeReply ChangePassword(const DemoAccount& account, const RecordedRequest& request, DemoPasswords& passwords,
                         std::pair<std::mutex, std::set<std::string>>& forced)
{
    const Json body = Json::parse(request.body, nullptr, false);
    const std::string next = Text(body, "Password");
    if (next.empty()) return Answer("Fail", "The new password could not be read.");
    // The current password is checked unless the body holds an explicit boolean false; a missing
    // or mistyped CheckCurrentPassword leaves the check on.
    const bool checkCurrent = !(body.is_object() && body.contains("CheckCurrentPassword") &&
                                body["CheckCurrentPassword"].is_boolean() && !body["CheckCurrentPassword"].get<bool>());
    // The account's profile text is const, so its ForceChangePassword stays set after the change.
    // The set in `forced` records that the exemption has been used.
    const Json data = ProfileData(account.profileJson);
    const bool demanded = data.contains("ForceChangePassword") && data["ForceChangePassword"].is_boolean() &&
                          data["ForceChangePassword"].get<bool>();
    // Held from the test to the insert below, so two requests at the same time cannot both use the
    // one exemption.
    std::lock_guard<std::mutex> lock(forced.first);
    if (!checkCurrent && (!demanded || forced.second.count(account.userId)))
        return Answer("Fail", "Please enter your current password.");
    if (checkCurrent && !passwords.Matches(account, Text(body, "OldPassword")))
        return Answer("Fail", "The current password is incorrect.");
    // Reached only after the refusals above, so a failed attempt does not use up the exemption. A
    // change made with the current password does not use it up either.
    if (!checkCurrent) forced.second.insert(account.userId);
    passwords.Set(account.userId, next);
    return Answer("Success", "");
}

// The families of the run, by user id, as the profile's SubAccountInfo: taken from the
// account's profile on first use, then changed by the writes.
class DemoFamilies {
public:
    DemoFamilies(std::shared_ptr<const std::vector<DemoAccount>> accounts, std::shared_ptr<DemoPresets> presets)
        : _accounts(std::move(accounts)), _presets(std::move(presets))
    {}

    // Runs `change` on the account's family under the lock; publishes it when it returns true.
    template <class Change>
    FakeReply With(const DemoAccount& account, Change&& change)
    {
        // Covers lookup, change and publishing, so changes to the families happen one after
        // another. The mutex is not recursive: `change` must not call With again, or it would
        // deadlock.
        std::lock_guard<std::mutex> lock(_mutex);
        auto found = _families.find(account.userId);
        // An account without SubAccountInfo is stored as null, and the object test below then
        // refuses it on this and later calls.
        if (found == _families.end()) {
            const Json data = ProfileData(account.profileJson);
            Json family = data.contains("SubAccountInfo") ? data["SubAccountInfo"] : Json();
            found = _families.emplace(account.userId, family).first;
        }
        Json& family = found->second;
        if (!family.is_object()) return Answer("Fail", "This account has no Family Pack.");
        // Gives the callbacks two arrays to search and append to, whatever the profile held.
        for (const char* list : {"Active", "Pending"})
            if (!family.contains(list) || !family[list].is_array()) family[list] = Json::array();
        bool changed = false;
        FakeReply reply = change(family, changed);
        // The preset takes the plan as JSON text. A callback that edits the family without setting
        // `changed` would leave the profile behind the stored plan, so callbacks make their checks
        // first and edit last.
        if (changed) _presets->SetField(account.userId, "SubAccountInfo", family.dump());
        return reply;
    }

    // Takes no lock, which lets Invite call it from inside With. It reads only the const account
    // list.
    bool IsDemoAddress(const std::string& email) const
    {
        for (const DemoAccount& a : *_accounts)
            if (Lower(Text(ProfileData(a.profileJson), "sEmail")) == Lower(email)) return true;
        return false;
    }

private:
    std::shared_ptr<const std::vector<DemoAccount>> _accounts;
    std::shared_ptr<DemoPresets> _presets;
    // Guards _families, including the references into it that With hands to its callback.
    std::mutex _mutex;
    std::map<std::string, Json> _families;
};

// Compares without regard to letter case, so an address typed in capitals still finds its entry.
bool Listed(const Json& list, const std::string& email)
{
    for (const Json& entry : list)
        if (Lower(Text(entry, "Email")) == Lower(email)) return true;
    return false;
}

// Splits at commas and drops blank parts: "a, ,b," gives "a" and "b". An empty text gives an empty
// list, which Invite refuses.
std::vector<std::string> SplitAddresses(const std::string& text)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        if (!Trimmed(part).empty()) out.push_back(Trimmed(part));
    return out;
}

// Works as all or nothing: the addresses and the free places are checked before the first entry is
// added, so a refusal leaves the family as it was.
FakeReply Invite(DemoFamilies& families, const DemoAccount& account, const std::vector<std::string>& emails)
{
    if (emails.empty()) return Answer("Fail", "Please name one or more addresses.");
    return families.With(account, [&](Json& family, bool& changed) {
        std::vector<std::string> inUse;
        // Collects the addresses in use instead of stopping at the first, because the reply names
        // them together. Only the invited address is lowered before it meets the two constants, so
        // those must stay in lower case.
        for (const std::string& email : emails)
            if (Lower(email) == DemoAccountRoutes::TakenAddress || Listed(family["Active"], email) ||
                Listed(family["Pending"], email) || families.IsDemoAddress(email))
                inUse.push_back(email);
        if (!inUse.empty()) {
            std::string joined;
            for (const std::string& e : inUse) joined += (joined.empty() ? "" : ",") + e;
            return Answer("Fail", "The following emails are ALREADY IN USE (" + joined + ")");
        }
        const int free = Number(family, "UnassignedAccounts");
        if (int(emails.size()) > free) return Answer("Fail", "Your Family Pack has no free place left.");
        bool relinked = false;
        for (const std::string& email : emails) {
            // A former member goes straight to Active, others wait in Pending; both use up a
            // place. With 3 free places and two addresses, 1 remains. One former member among them
            // is enough to make the reply "relink".
            const bool former = Lower(email) == DemoAccountRoutes::FormerMemberAddress;
            relinked = relinked || former;
            family[former ? "Active" : "Pending"].push_back(Json{{"Email", email}});
        }
        family["UnassignedAccounts"] = free - int(emails.size());
        changed = true;
        return Answer("Success", "", relinked ? "relink" : "invited");
    });
}
}

// Compares digests, not passwords. Until Set has stored one for this user, the expected digest is
// computed from the account's demo password.
bool DemoPasswords::Matches(const DemoAccount& account, const std::string& digest) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto changed = _changed.find(account.userId);
    return digest == (changed != _changed.end() ? changed->second : DemoService::Digest(account.password));
}

// Replaces the digest without checking the old one; ChangePassword has done that before it calls
// here.
void DemoPasswords::Set(const std::string& userId, const std::string& digest)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _changed[userId] = digest;
}

void DemoAccountRoutes::Install(FakeService& service, std::shared_ptr<const std::vector<DemoAccount>> accounts,
                                std::shared_ptr<DemoPresets> presets, std::shared_ptr<DemoPasswords> passwords)
{
    // Created once per Install and captured by the password handler, so the used exemptions last
    // as long as the route.
    auto forced = std::make_shared<std::pair<std::mutex, std::set<std::string>>>();
    service.SetRoute(RouteKey::Exact("PUT", "/api/Account/updatepassword"), [accounts, passwords, forced](
                                                                                const RecordedRequest& request) {
        const DemoAccount* account = DemoService::ByToken(*accounts, request);
        if (!account) return FakeReply::Json(kDenied, 401);
        return ChangePassword(*account, request, *passwords, *forced);
    });
    service.SetRoute(RouteKey::Exact("PUT", "/api/Account/PutUserInfo"), [accounts, presets](const RecordedRequest& request) {
        const DemoAccount* account = DemoService::ByToken(*accounts, request);
        if (!account) return FakeReply::Json(kDenied, 401);
        const Json body = Json::parse(request.body, nullptr, false);
        if (!body.is_object()) return Answer("Fail", "The profile could not be read.");
        const std::string email = Trimmed(Text(body, "Email"));
        // Skips the caller's own account, so sending back an unchanged address is accepted. This
        // runs before any field is stored, so a refused address changes nothing.
        if (!email.empty())
            for (const DemoAccount& other : *accounts)
                if (other.userId != account->userId &&
                    Lower(Text(ProfileData(other.profileJson), "sEmail")) == Lower(email))
                    return Answer("Fail", "This email is already in use.");
        // Pairs the name a field has in the request with the name it has in the stored profile.
        const std::pair<const char*, const char*> fields[] = {{"Email", "sEmail"},   {"Gender", "Gender"},
                                                              {"DOB", "DOB"},        {"Purpose", "Purpose"},
                                                              {"FirstName", "sFirstName"}, {"LastName", "sLastName"}};
        for (const auto& [sent, stored] : fields) {
            if (!body.contains(sent) || !body[sent].is_string()) continue;
            const std::string value = body[sent].get<std::string>();
            // SetField is given JSON text, so the value is dumped as a quoted and escaped string:
            // Ann becomes "Ann" with its quotes.
            if (!value.empty()) presets->SetField(account->userId, stored, Json(value).dump());
        }
        return Answer("Success", "", "Success");
    });

    // One instance serves the four family routes below, so a resend or a cancel sees the
    // invitations made earlier.
    auto families = std::make_shared<DemoFamilies>(accounts, presets);
    service.SetRoute(RouteKey::Exact("POST", "/api/Account/InviteSubAccounts"), [accounts, families](const RecordedRequest& request) {
        const DemoAccount* account = DemoService::ByToken(*accounts, request);
        if (!account) return FakeReply::Json(kDenied, 401);
        return Invite(*families, *account, SplitAddresses(request.QueryValue("emails")));
    });
    service.SetRoute(RouteKey::Exact("POST", "/api/Account/ResendSubAccountInvitation"),
                     [accounts, families](const RecordedRequest& request) {
                         const DemoAccount* account = DemoService::ByToken(*accounts, request);
                         if (!account) return FakeReply::Json(kDenied, 401);
                         const std::string email = Trimmed(request.QueryValue("email"));
                         // Only confirms that the invitation is open. `changed` stays false, so
                         // nothing is published.
                         return families->With(*account, [&](Json& family, bool&) {
                             if (!Listed(family["Pending"], email)) return Answer("Fail", "No open invitation for this address.");
                             return Answer("Success", "");
                         });
                     });
    service.SetRoute(RouteKey::Exact("POST", "/api/Account/DeleteSubAccountInvitation"),
                     [accounts, families](const RecordedRequest& request) {
                         const DemoAccount* account = DemoService::ByToken(*accounts, request);
                         if (!account) return FakeReply::Json(kDenied, 401);
                         const std::string email = Trimmed(request.QueryValue("email"));
                         return families->With(*account, [&](Json& family, bool& changed) {
                             Json& pending = family["Pending"];
                             const auto before = pending.size();
                             Json kept = Json::array();
                             for (const Json& entry : pending)
                                 if (Lower(Text(entry, "Email")) != Lower(email)) kept.push_back(entry);
                             // An equal size means that nothing matched; the refusal comes before
                             // the list and the count are touched.
                             if (kept.size() == before) return Answer("Fail", "No open invitation for this address.");
                             pending = kept;
                             // Gives back the place that the invitation took: 2 free places become
                             // 3.
                             family["UnassignedAccounts"] = Number(family, "UnassignedAccounts") + 1;
                             changed = true;
                             return Answer("Success", "");
                         });
                     });
    service.SetRoute(RouteKey::Exact("POST", "/api/Account/SetSubAccountReminderAsSeen"),
                     [accounts, families](const RecordedRequest& request) {
                         const DemoAccount* account = DemoService::ByToken(*accounts, request);
                         if (!account) return FakeReply::Json(kDenied, 401);
                         return families->With(*account, [&](Json& family, bool& changed) {
                             family["SubAccountReminderCount"] = Number(family, "SubAccountReminderCount") + 1;
                             changed = true;
                             return Answer("Success", "");
                         });
                     });
}
