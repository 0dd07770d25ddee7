/*
 * Sets up the demo service: loads the fixture accounts, answers sign-in and profile requests
 * itself, and has the other demo modules add their routes. Sign-in hands out an account's tokens,
 * and later requests are matched to the account by that access token through ByToken. Install
 * creates the state that handlers share (accounts, passwords, presets and one organisation) and
 * passes it on by shared pointer. The order of its calls matters, since some modules build on
 * routes or objects that earlier ones provide, and the first failure ends it.
 */
#include "tools/fakeservice/DemoService.h"

#include "tools/fakeservice/ContentStore.h"
#include "tools/fakeservice/DemoAccountRoutes.h"
#include "tools/fakeservice/DemoCoach.h"
#include "tools/fakeservice/DemoJoinRequests.h"
#include "tools/fakeservice/DemoInvoices.h"
#include "tools/fakeservice/DemoMemberAccounts.h"
#include "tools/fakeservice/DemoMemberWrites.h"
#include "tools/fakeservice/DemoOrgHome.h"
#include "tools/fakeservice/DemoOrganization.h"
#include "tools/fakeservice/DemoOwnTraining.h"
#include "tools/fakeservice/DemoOrgSettings.h"
#include "tools/fakeservice/DemoPrograms.h"
#include "tools/fakeservice/DemoTours.h"
#include "tools/fakeservice/DemoSessionDetails.h"
#include "tools/fakeservice/DemoSessionRoutes.h"
#include "tools/fakeservice/DemoTraineeRoutes.h"
#include "tools/fakeservice/ExportService.h"
#include "tools/fakeservice/DemoStats.h"
#include "tools/fakeservice/ReportService.h"
#include "tools/fakeservice/FakeService.h"
#include "tools/fakeservice/RouteFile.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

namespace {
using Json = nlohmann::ordered_json;

// An empty file gives an empty string; only one that cannot be opened gives nullopt. Binary mode
// keeps the bytes as they are on every platform.
std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Status Fail(const std::string& message) { return Status::Fail(QString::fromStdString(message)); }

// Uses the error body of OAuth token endpoints, a short code plus a readable description.
FakeReply ErrorReply(int status, const std::string& error, const std::string& description)
{
    return FakeReply::Json(Json{{"error", error}, {"error_description", description}}.dump(), status);
}

std::string Lower(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of non-ASCII UTF-8 text can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

FakeReply AuthReply(const DemoAccount& account)
{
    // The tokens come from the account itself, so the same calls recognise them when a client
    // sends them back. The times are constants, which keeps the reply independent of the clock.
    Json auth = {{"access_token", account.AccessToken()},
                 {"token_type", "bearer"},
                 {"expires_in", 86399},
                 {"refresh_token", account.RefreshToken()},
                 {"session_id", "demo-session-" + account.userId},
                 {"user_id", account.userId},
                 {"org_key", account.orgKey},
                 {"role", account.role},
                 {"issued", "2025-12-22T08:00:00"},
                 {"expires", "2025-12-23T08:00:00"},
                 {"last_login", "2025-12-21T18:42:00"},
                 {"last_impersonated_date", ""}};
    return FakeReply::Json(auth.dump());
}

FakeReply Authenticate(const std::vector<DemoAccount>& accounts, const DemoPasswords& passwords,
                       const RecordedRequest& request)
{
    std::string user, password, grant, refresh;
    // Fields may come in any order and unknown ones are ignored; if one is repeated, the last
    // value counts.
    for (const auto& [name, value] : request.FormFields()) {
        if (name == "UserName") user = value;
        else if (name == "Password") password = value;
        else if (name == "grant_type") grant = value;
        else if (name == "refresh_token") refresh = value;
    }
    // A refresh is settled by the token alone, before user name and password are looked at.
    if (grant == "refresh_token") {
        for (const DemoAccount& a : accounts)
            if (refresh == a.RefreshToken()) return AuthReply(a);
        return ErrorReply(400, "invalid_grant", "The refresh token is invalid.");
    }
    // A request without grant_type leaves grant empty and is refused here too.
    if (grant != "password") return ErrorReply(400, "unsupported_grant_type", "The grant type is not supported.");
    // The user name ignores case, so "Anna" and "ANNA" sign in alike. The password is put to the
    // shared DemoPasswords object instead of being compared with the account's field here.
    for (const DemoAccount& a : accounts)
        if (Lower(a.userName) == Lower(user) && passwords.Matches(a, password)) return AuthReply(a);
    // An unknown user and a wrong password get the same answer.
    return ErrorReply(400, "invalid_grant", "The user name or password is incorrect.");
}
}

// The result points into accounts or comes from the member accounts, so the list must outlive its
// use; callers must handle null.
const DemoAccount* DemoService::ByToken(const std::vector<DemoAccount>& accounts, const RecordedRequest& request)
{
    const std::string header = request.Header("Authorization");
    // The whole header is compared, so the scheme's spelling and the single space count as well.
    for (const DemoAccount& a : accounts)
        if (header == "Bearer " + a.AccessToken()) return &a;
    // A header that fits no fixture account goes to the member accounts, and their result, null
    // included, is passed on.
    return DemoMemberAccounts::ByAuthorization(header);
}

std::string DemoService::Digest(const std::string& password)
{
    // Gives 40 lower-case hex digits whatever the password's length, so digests can be compared as
    // plain text.
    return QCryptographicHash::hash(QByteArray::fromStdString(password), QCryptographicHash::Sha1)
        .toHex()
        .toStdString();
}

// Reads accounts.json and the files each account names. The list is returned whole or not at all:
// one incomplete account fails the load.
Result<std::vector<DemoAccount>> DemoService::LoadAccounts(const std::string& demoFolder)
{
    using R = Result<std::vector<DemoAccount>>;
    const std::filesystem::path folder(demoFolder);
    const auto text = ReadFile(folder / "accounts.json");
    if (!text) return R::Fail(QString::fromStdString("cannot read " + (folder / "accounts.json").string()));
    // Exceptions are off, so malformed text gives a value that is not an object and fails the next
    // check.
    const Json doc = Json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("accounts") || !doc["accounts"].is_array())
        return R::Fail("accounts.json has no \"accounts\" list");
    std::vector<DemoAccount> accounts;
    for (const Json& item : doc["accounts"]) {
        DemoAccount a;
        a.userName = item.value("UserName", "");
        a.password = item.value("Password", "");
        a.role = item.value("role", "");
        a.userId = item.value("user_id", "");
        a.orgKey = item.value("org_key", "");
        // Falls back on the role, which must therefore be read first.
        a.title = item.value("title", a.role);
        // The profile has no default file name, while the three files after it fall back on a
        // common file, so accounts may share those.
        const auto profile = ReadFile(folder / item.value("profile", ""));
        const auto next = ReadFile(folder / item.value("nextSession", "next-session.json"));
        const auto sessions = ReadFile(folder / item.value("sessions", "sessions.json"));
        const auto analytics = ReadFile(folder / item.value("analytics", "analytics.json"));
        if (a.userName.empty() || a.userId.empty() || !profile || !next || !sessions || !analytics)
            return R::Fail(QString::fromStdString("incomplete demo account \"" + a.userName + "\""));
        // The file texts are kept as read and are not parsed here, so this function does not
        // notice bad JSON inside them.
        a.profileJson = *profile;
        a.nextSessionJson = *next;
        a.sessionsJson = *sessions;
        a.analyticsJson = *analytics;
        accounts.push_back(std::move(a));
    }
    return accounts;
}

Status DemoService::Install(FakeService& service, const std::string& demoFolder, int extraMembers)
{
    // Comes first, because later modules build on what the route file sets up. A failure at any
    // step returns at once and leaves the routes set so far in place.
    if (Status routes = LoadRouteFile(service, demoFolder + "/routes.json"); !routes) return routes;
    Result<std::vector<DemoAccount>> loaded = LoadAccounts(demoFolder);
    if (!loaded) return Fail(loaded.Error().toStdString());
    // Handlers run on the service's threads: they share only this immutable list.
    auto accounts = std::make_shared<const std::vector<DemoAccount>>(std::move(loaded).Value());

    // One object serves both the sign-in here and the account routes below, so the two work on the
    // same passwords.
    auto passwords = std::make_shared<DemoPasswords>();
    service.SetRoute(RouteKey::Exact("POST", "/authenticate"), [accounts, passwords](const RecordedRequest& request) {
        return Authenticate(*accounts, *passwords, request);
    });
    // Shared with the trainee and account routes, so the profile answered here reflects the same
    // presets.
    auto presets = std::make_shared<DemoPresets>();
    service.SetRoute(RouteKey::Exact("GET", "/api/Account/GetUserInfo"), [accounts, presets](
                                                                             const RecordedRequest& request) {
        const DemoAccount* account = DemoService::ByToken(*accounts, request);
        if (!account) return FakeReply::Json(R"({"Message":"Authorization has been denied for this request."})", 401);
        return FakeReply::Json(presets->Profile(*account, request.Header("Host")));
    });
    // One organisation for the run: its lists, its record, and the members a program append reaches.
    auto organisation = std::make_shared<DemoOrganization>(extraMembers);
    // Lets an administrator sign in as a trainee: the answer carries that trainee's tokens in the
    // same form as a normal sign-in.
    service.SetRoute(RouteKey::Exact("GET", "/api/Admin/AuthenticateAsEndUser"), [accounts, organisation](
                                                                                     const RecordedRequest& request) {
        const DemoAccount* admin = DemoService::ByToken(*accounts, request);
        // Trainees are refused in the same way as callers with an unknown token.
        if (!admin || admin->role == "END_USER")
            return FakeReply::Json(R"({"Message":"Authorization has been denied for this request."})", 401);
        const std::string id = request.QueryValue("endUserID");
        auto granted = [](const DemoAccount& a) {
            // The sign-in body is parsed again so that Data holds a JSON object and not a string
            // of escaped JSON.
            Json reply = {{"Data", Json::parse(AuthReply(a).body)}, {"Result", "Success"}, {"Message", ""}};
            return FakeReply::Json(reply.dump());
        };
        const DemoAccount* model = nullptr;
        // An account with the requested id wins at once; otherwise the first END_USER account
        // becomes the model. With trainees t1 and t2, asking for t2 gives t2's own account, and
        // asking for a member u9 gives one modelled on t1.
        for (const DemoAccount& a : *accounts) {
            if (a.role != "END_USER") continue;
            if (a.userId == id) return granted(a);
            if (!model) model = &a;
        }
        // A member without a sign-in of its own gets one modelled on the demo trainee's.
        std::lock_guard<std::mutex> guard(*organisation->lock);
        // The lock is held until the handler returns, so the member row cannot change while its
        // account is opened. Without a model, or with an empty id, no row qualifies, and neither
        // do trainers and invitations.
        for (const Json& member : organisation->users)
            if (model && !id.empty() && member.value("Instance", "") == id && member.value("Role", "") == "END_USER" &&
                !member.value("IsInvite", false))
                return granted(DemoMemberAccounts::Open(*model, member));
        // An unknown trainee is reported through Result in the body, whereas a caller without the
        // right gets a 401.
        return FakeReply::Json(R"({"Data":null,"Result":"Fail","Message":"No such trainee in this organisation."})");
    });
    service.SetReply(RouteKey::Exact("GET", "/content/terms.txt"),
                     FakeReply::Text("Terms of use of the demo service\n\n1. The demo keeps no data beyond this run.\n"
                                     "2. Sessions you train here are sample data.\n"));
    if (Status trainee = DemoTraineeRoutes::Install(service, demoFolder, accounts, presets); !trainee) return trainee;
    DemoAccountRoutes::Install(service, accounts, presets, passwords);
    DemoSessionDetails::Install(service, accounts);
    DemoSessionRoutes::Install(service, accounts);  // after the trainee's: the sessions list grows
    // Filled by the programs' Install and then handed to the members' own training, so these two
    // calls must keep their order. Both then read the same queues.
    DemoPrograms::QueueReader queues;
    if (Status programs = DemoPrograms::Install(service, demoFolder + "/org-programs.json", organisation, &queues); !programs)
        return programs;
    if (Status own = DemoOwnTraining::Install(service, accounts, queues, demoFolder + "/programs.json"); !own) return own;
    if (Status tours = DemoTours::Install(service, demoFolder, accounts); !tours) return tours;
    ExportService::Install(service);
    ReportService::Install(service);
    if (Status stats = DemoStats::Install(service, demoFolder + "/stats-users.json"); !stats) return stats;
    if (Status home = DemoOrgHome::Install(service, demoFolder); !home) return home;
    DemoCoach::Install(service);
    DemoInvoices::Install(service);
    // After the route file: the organisation record is computed from the members it lists.
    DemoOrganization::Install(service, organisation);
    if (Status requests = DemoJoinRequests::Install(service, demoFolder + "/join-requests.json", organisation); !requests)
        return requests;
    DemoOrgSettings::Install(service, organisation);
    // The member book is built on the same organisation, so member writes and the lists work on
    // one set of rows.
    if (Status writes = DemoMemberWrites::Install(service, demoFolder, std::make_shared<DemoMemberBook>(organisation)); !writes)
        return writes;
    // The media folder lies beside the demo folder: "fixtures/demo" gives "fixtures/media". The
    // path must not end in a slash, since the parent of "fixtures/demo/" is "fixtures/demo" and
    // the result would be "fixtures/demo/media".
    const std::string media = (std::filesystem::path(demoFolder).parent_path() / "media").string();
    ContentStore::Install(service, media);
    ContentStore::InstallPublic(service, media);
    return Success();
}
