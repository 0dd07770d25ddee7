/*
 * Loads the tour files once at install time, then picks from them on each request by trigger,
 * name, role and what the account has already seen. The tours are constant and shared without a
 * lock; the seen ids change, and all three handlers reach them through one SeenTours under its
 * mutex. Marking a tour as seen adds an id to the account's set, clearing drops the whole set, and
 * the next sequence request reads the result. The seen ids are held in memory only, so a new
 * Install starts with none.
 */
#include "tools/fakeservice/DemoTours.h"

#include "tools/fakeservice/FakeService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace {
using Json = nlohmann::ordered_json;

const char* kDenied = R"({"Message":"Authorization has been denied for this request."})";

struct TourFile {
    std::string trigger;
    // When empty, the tour matches its trigger whatever name the request gives.
    std::string name;
    std::vector<std::string> roles;  // empty: every role
    // Taken from the sequence's "Instance"; this is the id that the seen set is checked against.
    std::string instance;
    Json sequence;
};

// Seen tours by user id; handlers on several threads share it.
struct SeenTours {
    // Hold it for as long as byUser, or a reference into it, is in use.
    std::mutex mutex;
    std::map<std::string, std::set<std::string>> byUser;
};

// A missing folder is fine and gives no tours, but a single malformed file fails the whole load
// with its file name in the message.
Result<std::vector<TourFile>> LoadTours(const std::filesystem::path& folder)
{
    using R = Result<std::vector<TourFile>>;
    std::vector<TourFile> tours;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return tours;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // a stable dispatch order: by file name
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const Json doc = Json::parse(text.str(), nullptr, false);
        // The checks run from left to right, each making the next one valid: value may only be
        // called on an object, and "sequence" may only be read once it is known to exist. An empty
        // trigger is refused like a missing one.
        if (!doc.is_object() || !doc.contains("sequence") || !doc["sequence"].is_object() ||
            !doc.value("trigger", std::string()).size())
            return R::Fail(QString::fromStdString("tour file " + path.filename().string() +
                                                  " needs a \"trigger\" and a \"sequence\" object"));
        TourFile tour;
        tour.trigger = doc.value("trigger", std::string());
        tour.name = doc.value("name", std::string());
        if (doc.contains("roles") && doc["roles"].is_array())
            for (const Json& role : doc["roles"])
                if (role.is_string()) tour.roles.push_back(role.get<std::string>());
        tour.sequence = doc["sequence"];
        tour.instance = tour.sequence.value("Instance", std::string());
        tours.push_back(std::move(tour));
    }
    return tours;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

FakeReply Envelope(Json data) { return FakeReply::Json(Json{{"Data", data}, {"Result", "Success"}, {"Message", ""}}.dump()); }

// The "name" parameter of a trigger's body, empty when it has none.
std::string NameOf(const std::string& body)
{
    const Json doc = Json::parse(body, nullptr, false);
    if (!doc.is_object() || !doc.contains("name") || !doc["name"].is_string()) return {};
    return doc["name"].get<std::string>();
}
}

Status DemoTours::Install(FakeService& service, const std::string& demoFolder,
                          std::shared_ptr<const std::vector<DemoAccount>> accounts)
{
    // Loading comes before the first SetRoute, so a bad tour file leaves the service without any
    // of these routes.
    Result<std::vector<TourFile>> loaded = LoadTours(std::filesystem::path(demoFolder) / "tours");
    if (!loaded) return Status::Fail(loaded.Error());
    auto tours = std::make_shared<const std::vector<TourFile>>(std::move(loaded).Value());
    auto seen = std::make_shared<SeenTours>();

    service.SetRoute(RouteKey::Exact("POST", "/api/Account/GetOnboardingSequence"), [accounts, tours,
                                                                                    seen](const RecordedRequest& request) {
        const DemoAccount* account = DemoService::ByToken(*accounts, request);
        if (!account) return FakeReply::Json(kDenied, 401);
        const std::string trigger = request.QueryValue("trigger");
        // Only the exact spelling "True" bypasses; "true" or "1" still leaves out the seen tours.
        const bool bypass = request.QueryValue("isBypassCount") == "True";
        const std::string name = NameOf(request.body);
        Json sequences = Json::array();
        // Held to the end of the handler because mine refers into the map, and a clear request on
        // another thread would otherwise erase that set while the loop reads it.
        std::lock_guard<std::mutex> lock(seen->mutex);
        const std::set<std::string>& mine = seen->byUser[account->userId];
        for (const TourFile& tour : *tours) {
            if (tour.trigger != trigger || (!tour.name.empty() && tour.name != name)) continue;
            // An empty role list admits every account; otherwise the account's role must equal one
            // of the entries exactly.
            if (!tour.roles.empty() && std::find(tour.roles.begin(), tour.roles.end(), account->role) == tour.roles.end())
                continue;
            if (!bypass && mine.count(tour.instance)) continue;
            std::string text = tour.sequence.dump();
            ReplaceAll(text, "{content}", "http://" + request.Header("Host") + "/content");
            sequences.push_back(Json::parse(text));
        }
        return Envelope(Json{{"Sequences", sequences}});
    });
    service.SetRoute(RouteKey::Exact("POST", "/api/Account/SetOnboardingSequenceAsSeen"), [accounts, seen](
                                                                                          const RecordedRequest& request) {
        const DemoAccount* account = DemoService::ByToken(*accounts, request);
        if (!account) return FakeReply::Json(kDenied, 401);
        std::lock_guard<std::mutex> lock(seen->mutex);
        // The id is stored without being compared to the loaded tours; it hides a tour only if it
        // equals that tour's instance. Marking the same tour twice changes nothing, as the ids
        // form a set.
        seen->byUser[account->userId].insert(request.QueryValue("sequenceId"));
        return Envelope(nullptr);
    });
    service.SetRoute(RouteKey::Exact("POST", "/api/Account/ClearAllOnboardingSequences"), [accounts, seen](
                                                                                          const RecordedRequest& request) {
        const DemoAccount* account = DemoService::ByToken(*accounts, request);
        if (!account) return FakeReply::Json(kDenied, 401);
        std::lock_guard<std::mutex> lock(seen->mutex);
        // Erasing an account that has seen nothing does nothing, so clearing twice is fine.
        seen->byUser.erase(account->userId);
        return Envelope(nullptr);
    });
    return Success();
}
