/*
 * Answers a trainee's calls from the loaded account data and lets the trainee change a few profile
 * settings while the service runs. The write routes check their input and put it into the shared
 * DemoPresets, by user id; the loaded accounts themselves are never changed. DemoPresets::Profile
 * later lays these saved values over the account's profile text. The questionnaires are read once
 * by Install, before it sets any route, so a failed load leaves the service as it was.
 */
#include "tools/fakeservice/DemoTraineeRoutes.h"

#include "tools/fakeservice/DemoLeaderboard.h"
#include "tools/fakeservice/FakeService.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {
using Json = nlohmann::ordered_json;

const char* kDenied = R"({"Message":"Authorization has been denied for this request."})";

// Accepts letters, digits, '-' and '_' only, so an id with a dot, a slash or a space is refused,
// as is an empty one. The characters are taken as unsigned because isalnum is undefined for
// negative values.
bool IsPlainId(const std::string& id)
{
    if (id.empty()) return false;
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return true;
}

// Every questionnaire of the folder by the Instance of its Data.
Result<std::map<std::string, std::string>> LoadQuestionnaires(const std::filesystem::path& folder)
{
    using R = Result<std::map<std::string, std::string>>;
    std::map<std::string, std::string> byId;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        const Json doc = Json::parse(text.str(), nullptr, false);
        // One file without a "Data" object and a non-empty "Instance" fails the whole load,
        // whereas files with another extension are skipped above.
        if (!doc.is_object() || !doc.contains("Data") || !doc["Data"].is_object() ||
            !doc["Data"].value("Instance", std::string()).size())
            return R::Fail(QString::fromStdString(entry.path().string() + " is not a questionnaire reply"));
        // Keeps the file's own text, so the reply is sent exactly as written. Of two files with
        // the same Instance, the one visited later wins, and the directory order is not specified.
        byId[doc["Data"]["Instance"].get<std::string>()] = text.str();
    }
    // If the folder cannot be opened, the loop simply runs zero times, so the error has to be
    // checked here. An existing but empty folder is accepted and gives an empty map.
    if (error) return R::Fail(QString::fromStdString("cannot read " + folder.string()));
    return byId;
}

// A route answered from the signed-in account's own data.
void SetAccountRoute(FakeService& service, const std::string& path,
                     std::shared_ptr<const std::vector<DemoAccount>> accounts, std::string DemoAccount::*reply)
{
    // The member pointer selects which reply text of the account this route sends, so one handler
    // serves several paths.
    service.SetRoute(RouteKey::Exact("GET", path), [accounts, reply](const RecordedRequest& request) {
        const DemoAccount* account = DemoService::ByToken(*accounts, request);
        if (!account) return FakeReply::Json(kDenied, 401);
        return FakeReply::Json(account->*reply);
    });
}
}

// Builds the profile in two steps: the content marker is replaced in the plain text, then the
// saved values are written over the parsed JSON. The second step is skipped when this user has
// saved nothing, and the text then goes out with its original formatting.
std::string DemoPresets::Profile(const DemoAccount& account, const std::string& host) const
{
    std::string text = account.profileJson;
    const std::string marker = "{content}";
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        text.replace(at, marker.size(), "http://" + host + "/content");
    // The lock stays held to the end because the iterators below point into the maps that the
    // setters change.
    std::lock_guard<std::mutex> lock(_mutex);
    const auto saved = _saved.find(account.userId);
    const auto board = _leaderboard.find(account.userId);
    const auto goal = _weeklyGoal.find(account.userId);
    const auto fields = _fields.find(account.userId);
    if (saved == _saved.end() && board == _leaderboard.end() && goal == _weeklyGoal.end() && fields == _fields.end())
        return text;
    Json profile = Json::parse(text, nullptr, false);
    // A profile without a "Data" object has no place for the saved values, so its text is returned
    // without them.
    if (!profile.is_object() || !profile.contains("Data") || !profile["Data"].is_object()) return text;
    if (saved != _saved.end()) profile["Data"]["AnaglyphPreset"] = saved->second;
    if (board != _leaderboard.end()) profile["Data"]["LeaderboardState"] = board->second;
    if (goal != _weeklyGoal.end()) profile["Data"]["WeeklyGoalTotal"] = goal->second;
    // The free fields are written last, so one stored under "WeeklyGoalTotal", for instance,
    // replaces the value set just above.
    if (fields != _fields.end())
        for (const auto& [key, value] : fields->second) profile["Data"][key] = Json::parse(value, nullptr, false);
    return profile.dump(1);
}

// The value must be JSON text, because Profile parses it: a string needs its own quotes
// ("\"left\""), a number is just "5". It is not checked here. Setting the same key again replaces
// the old value.
void DemoPresets::SetField(const std::string& userId, const std::string& key, const std::string& jsonValue)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _fields[userId][key] = jsonValue;
}

// Stores the state as given; the route below is what limits it to the known states.
void DemoPresets::SetLeaderboard(const std::string& userId, const std::string& state)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _leaderboard[userId] = state;
}

// Does not check the total; the 0 to 100 range is enforced by the route that calls this.
void DemoPresets::SetWeeklyGoal(const std::string& userId, int total)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _weeklyGoal[userId] = total;
}

// Only the last preset of each user is kept, and Profile shows it as "AnaglyphPreset".
void DemoPresets::Set(const std::string& userId, const std::string& preset)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _saved[userId] = preset;
}

Status DemoTraineeRoutes::Install(FakeService& service, const std::string& demoFolder,
                                  std::shared_ptr<const std::vector<DemoAccount>> accounts,
                                  std::shared_ptr<DemoPresets> presets)
{
    auto loaded = LoadQuestionnaires(std::filesystem::path(demoFolder) / "eads");
    if (!loaded) return Status::Fail(loaded.Error());
    // The handler below shares this constant map, so it can read it without a lock after Install
    // has returned.
    auto questionnaires = std::make_shared<const std::map<std::string, std::string>>(std::move(loaded).Value());

    SetAccountRoute(service, "/api/Account/GetCurrentUserProgram", accounts, &DemoAccount::nextSessionJson);
    SetAccountRoute(service, "/api/EndUser/GetUserVXoResults", accounts, &DemoAccount::sessionsJson);
    SetAccountRoute(service, "/api/Account/GetAnalytics", accounts, &DemoAccount::analyticsJson);
    service.SetRoute(RouteKey::Exact("GET", "/api/account/GetEAD"), [questionnaires](const RecordedRequest& request) {
        const std::string id = request.QueryValue("Instance");
        // A malformed id is treated as not found, so both cases end in the same "Fail" reply
        // below.
        const auto found = IsPlainId(id) ? questionnaires->find(id) : questionnaires->end();
        if (found != questionnaires->end()) return FakeReply::Json(found->second);
        return FakeReply::Json(R"({"Data":null,"Result":"Fail","Message":"No questionnaire with this id."})");
    });
    service.SetRoute(RouteKey::Exact("PUT", "/api/Account/PutUserRenderingSettings"), [accounts, presets](
                                                                                         const RecordedRequest& request) {
        const DemoAccount* account = DemoService::ByToken(*accounts, request);
        if (!account) return FakeReply::Json(kDenied, 401);
        const Json body = Json::parse(request.body, nullptr, false);
        // The type is checked first because get<std::string> throws for anything but a string.
        // Other fields of the body are ignored.
        if (!body.is_object() || !body.contains("AnaglyphPreset") || !body["AnaglyphPreset"].is_string())
            return FakeReply::Json(R"({"Data":"","Result":"Fail","Message":"The settings could not be read."})", 400);
        presets->Set(account->userId, body["AnaglyphPreset"].get<std::string>());
        return FakeReply::Json(R"({"Data":"","Result":"Success","Message":""})");
    });
    // The tip of the day for the session about to come, and the leaderboard view a trainee saves.
    service.SetRoute(RouteKey::Exact("GET", "/api/Account/GetTip"), [accounts](const RecordedRequest& request) {
        // The account serves only as a sign-in check; the tip is the same for everyone apart from
        // the session number, which is put in as text.
        if (!DemoService::ByToken(*accounts, request)) return FakeReply::Json(kDenied, 401);
        const std::string number = request.QueryValue("sessionNumber");
        // dump throws on text that is not UTF-8, so the accented character below relies on the
        // compiler storing narrow strings as UTF-8.
        Json tip = {{"Data",
                     {{"Type", "focus"},
                      {"Description",
                       {{"en", "Session " + number + ": keep your eyes on the centre of the cube and track with your attention."},
                        {"fr", "S\u00e9ance " + number + " : gardez les yeux au centre du cube."},
                        {"ja", ""}}}}},
                    {"Result", "Success"},
                    {"Message", ""}};
        return FakeReply::Json(tip.dump());
    });
    service.SetRoute(RouteKey::Exact("PUT", "/api/account/SetLeaderboardState"), [accounts, presets](
                                                                                    const RecordedRequest& request) {
        const DemoAccount* account = DemoService::ByToken(*accounts, request);
        if (!account) return FakeReply::Json(kDenied, 401);
        const std::string state = request.QueryValue("state");
        // The comparison is exact, so a different case or an empty state is refused and the saved
        // one stays as it was.
        if (state != "show_expand" && state != "show_collapse" && state != "hide")
            return FakeReply::Json(R"({"Data":"","Result":"Fail","Message":"Unknown leaderboard state."})", 400);
        presets->SetLeaderboard(account->userId, state);
        return FakeReply::Json(R"({"Data":"","Result":"Success","Message":""})");
    });
    // The weekly goal a trainee chooses: the next sign-in reads it back.
    service.SetRoute(RouteKey::Exact("POST", "/api/Account/SetWeeklyGoalTotal"), [accounts, presets](
                                                                                    const RecordedRequest& request) {
        const DemoAccount* account = DemoService::ByToken(*accounts, request);
        if (!account) return FakeReply::Json(kDenied, 401);
        const std::string text = request.QueryValue("weeklyGoalTotal");
        char* end = nullptr;
        // strtol leaves end at the first character it did not use: "7" ends at the terminator and
        // passes, "7x" stops at the x and is refused. An empty text also ends at the terminator,
        // hence its own test. Both 0 and 100 are accepted, and a number too large for long is
        // clamped to a huge value that fails the range check.
        const long total = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end || total < 0 || total > 100)
            return FakeReply::Json(R"({"Data":"","Result":"Fail","Message":"Unknown weekly goal."})", 400);
        presets->SetWeeklyGoal(account->userId, int(total));
        return FakeReply::Json(R"({"Data":"","Result":"Success","Message":""})");
    });
    // The organisation's rankings per measure and period, the trainee's own row among them;
    // a month has fewer trainees than rows and the frequency of this week none yet.
    service.SetRoute(RouteKey::Exact("GET", "/api/Enduser/GetLeaderboard"), [accounts](const RecordedRequest& request) {
        const DemoAccount* account = DemoService::ByToken(*accounts, request);
        if (!account) return FakeReply::Json(kDenied, 401);
        // atoi gives 0 for an empty or non-numeric limit, so DemoLeaderboard::Reply has to cope
        // with 0 as well as with whatever type and period the query holds.
        return FakeReply::Json(DemoLeaderboard::Reply(request.QueryValue("type"), request.QueryValue("period"),
                                                      std::atoi(request.QueryValue("limit").c_str())));
    });
    return Success();
}
