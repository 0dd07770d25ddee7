/*
 * Makes accounts for members at run time by copying a model account, and finds them again by their
 * authorization header. Open and ByAuthorization share one registry for the whole process, guarded
 * by its mutex. Accounts are added but not removed, so what both return stays valid after the lock
 * is released.
 */
#include "tools/fakeservice/DemoMemberAccounts.h"

#include <deque>
#include <mutex>

namespace {
using Json = nlohmann::ordered_json;

struct Made {
    std::mutex lock;
    std::deque<DemoAccount> accounts;  // a deque: growing keeps the addresses handed out
};

Made& Registry()
{
    static Made made;
    return made;
}

// A missing field or one that is not text reads as empty instead of throwing.
std::string Text(const Json& record, const char* field)
{
    return record.contains(field) && record[field].is_string() ? record[field].get<std::string>() : std::string();
}

std::string MemberProfile(const std::string& modelProfile, const Json& member)
{
    Json profile = Json::parse(modelProfile, nullptr, false);
    // Without a Data object there is nothing to fill in, so the model's profile is returned
    // unchanged.
    if (!profile.is_object() || !profile.contains("Data") || !profile["Data"].is_object()) return modelProfile;
    Json& data = profile["Data"];
    const std::string id = Text(member, "Instance");
    data["Instance"] = id;
    data["sEmail"] = Text(member, "Email");
    data["sFirstName"] = Text(member, "FirstName");
    data["sLastName"] = Text(member, "LastName");
    data["GroupId"] = Text(member, "GroupId");
    data["GroupName"] = Text(member, "GroupName");
    data["bCurStatus"] = Text(member, "CurStatus");
    if (data.contains("VXPs") && data["VXPs"].is_array())
        for (Json& program : data["VXPs"]) {
            if (!program.is_object()) continue;
            // Both fields take the member's id; otherwise the copied programs would still name the
            // model's.
            program["ParentInstanceId"] = id;
            program["ParentInstance"] = id;
        }
    return profile.dump();
}
}

const DemoAccount& DemoMemberAccounts::Open(const DemoAccount& model, const Json& member)
{
    const std::string id = Text(member, "Instance");
    Made& made = Registry();
    std::lock_guard<std::mutex> guard(made.lock);
    // A member opened before gets the same account back, without any later changes to the member's
    // record.
    for (const DemoAccount& a : made.accounts)
        if (a.userId == id) return a;
    DemoAccount account = model;
    account.userId = id;
    account.userName = Text(member, "Email");
    account.password.clear();  // no sign-in of its own: reached only by impersonation
    account.title = "Trainee";
    account.profileJson = MemberProfile(model.profileJson, member);
    made.accounts.push_back(std::move(account));
    return made.accounts.back();
}

const DemoAccount* DemoMemberAccounts::ByAuthorization(const std::string& header)
{
    Made& made = Registry();
    std::lock_guard<std::mutex> guard(made.lock);
    for (const DemoAccount& a : made.accounts)
        if (header == "Bearer " + a.AccessToken()) return &a;
    return nullptr;
}
