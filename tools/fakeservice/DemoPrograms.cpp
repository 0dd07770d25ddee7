#include "tools/fakeservice/DemoPrograms.h"

#include "tools/fakeservice/FakeService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <mutex>

namespace {
using Json = nlohmann::ordered_json;

struct Catalogue {
    std::mutex mutex;  // handlers run on the service's threads
    Json reply;        // the whole "GetOrgPrograms" reply
    Json queues;       // program Instance to the members whose queue holds it
};

FakeReply Reply(const Json& data, bool success, const std::string& message = "")
{
    return FakeReply::Json(Json{{"Data", data}, {"Result", success ? "Success" : "Fail"}, {"Message", message}}.dump());
}

Json* ProgramOf(Catalogue& catalogue, const std::string& instance)
{
    for (Json& program : catalogue.reply["Data"]["VXp"])
        if (program.value("Instance", "") == instance) return &program;
    return nullptr;
}

std::string NameKey(std::string name)
{
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    name.erase(name.begin(), std::find_if_not(name.begin(), name.end(), blank));
    name.erase(std::find_if_not(name.rbegin(), name.rend(), blank).base(), name.end());
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

void ForEachInUseList(Catalogue& catalogue, const auto& fn)
{
    Json& data = catalogue.reply["Data"];
    for (const char* list : {"VXe", "VXePreset", "EAD", "EADPreset"})
        for (Json& record : data[list]) fn(record["UsedInVXp"]);
}

// The session modes and questionnaires of the program's phases, in order of appearance.
std::pair<Json, Json> UsedBy(Catalogue& catalogue, const Json& program)
{
    Json modes = Json::array(), questionnaires = Json::array();
    const auto add = [](Json& list, const std::string& id) {
        if (!id.empty() && std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    };
    const Json& data = catalogue.reply["Data"];
    for (const Json& phaseId : program["VXPPh"])
        for (const char* list : {"VXPPh", "VXPPhPreset"})
            for (const Json& phase : data[list]) {
                if (phase.value("Instance", "") != phaseId.get<std::string>()) continue;
                for (const Json& group : phase["SessionGroups"]) {
                    for (const char* option : {"Option1", "Option2", "Option3"}) add(modes, group.value(option, ""));
                    add(questionnaires, group.value("sEADId", ""));
                }
            }
    return {modes, questionnaires};
}

FakeReply Archive(Catalogue& catalogue, const std::string& instance)
{
    std::lock_guard<std::mutex> lock(catalogue.mutex);
    Json* program = ProgramOf(catalogue, instance);
    if (!program) return Reply(nullptr, false, "No such program.");
    const Json users = catalogue.queues.value(instance, Json::array());
    if (!users.empty()) return Reply(Json{{"Users", users}}, false, "The program is in a member's queue.");
    (*program)["bDeleted"] = true;
    ForEachInUseList(catalogue, [&](Json& used) {
        const auto it = std::find(used.begin(), used.end(), instance);
        if (it != used.end()) used.erase(it);
    });
    return Reply(Json{{"Users", Json::array()}}, true);
}

FakeReply Restore(Catalogue& catalogue, const std::string& instance)
{
    std::lock_guard<std::mutex> lock(catalogue.mutex);
    Json* program = ProgramOf(catalogue, instance);
    if (!program) return Reply(nullptr, false, "No such program.");
    (*program)["bDeleted"] = false;
    auto [modes, questionnaires] = UsedBy(catalogue, *program);
    Json& data = catalogue.reply["Data"];
    const auto mark = [&](const char* list, const Json& ids) {
        for (Json& record : data[list]) {
            if (std::find(ids.begin(), ids.end(), record.value("Instance", "")) == ids.end()) continue;
            Json& used = record["UsedInVXp"];
            if (std::find(used.begin(), used.end(), instance) == used.end()) used.push_back(instance);
        }
    };
    for (const char* list : {"VXe", "VXePreset"}) mark(list, modes);
    for (const char* list : {"EAD", "EADPreset"}) mark(list, questionnaires);
    return Reply(Json{{"VXe", modes}, {"EAD", questionnaires}}, true);
}

FakeReply Rename(Catalogue& catalogue, const std::string& instance, const std::string& bodyText)
{
    const Json body = Json::parse(bodyText, nullptr, false);
    if (!body.is_object() || !body.contains("name") || !body["name"].is_string())
        return FakeReply::Json(R"({"Message":"The request is invalid."})", 400);
    const std::string name = body["name"].get<std::string>();
    std::lock_guard<std::mutex> lock(catalogue.mutex);
    Json* program = ProgramOf(catalogue, instance);
    if (!program) return Reply("", false, "No such program.");
    for (const Json& other : catalogue.reply["Data"]["VXp"])
        if (other.value("Instance", "") != instance && NameKey(other.value("sTitle", "")) == NameKey(name))
            return Reply("", false, "A program with this name already exists.");
    (*program)["sTitle"] = name;
    (*program)["sLDesc"] = body.value("description", "");
    return Reply("", true);
}
}  // namespace

Status DemoPrograms::Install(FakeService& service, const std::string& catalogueFile)
{
    std::ifstream file(catalogueFile, std::ios::binary);
    const Json fixture = Json::parse(file, nullptr, false);
    if (!fixture.is_object() || !fixture.contains("catalogue") || !fixture["catalogue"].contains("Data"))
        return Status::Fail(QString::fromStdString("unreadable program catalogue " + catalogueFile));
    auto catalogue = std::make_shared<Catalogue>();
    catalogue->reply = fixture["catalogue"];
    catalogue->queues = fixture.value("queues", Json::object());

    service.SetRoute(RouteKey::Exact("GET", "/api/Programs/GetOrgPrograms"), [catalogue](const RecordedRequest&) {
        std::lock_guard<std::mutex> lock(catalogue->mutex);
        return FakeReply::Json(catalogue->reply.dump());
    });
    service.SetRoute(RouteKey::Exact("DELETE", "/api/programs/ArchiveProgram"),
                     [catalogue](const RecordedRequest& request) {
                         return Archive(*catalogue, request.QueryValue("instance"));
                     });
    service.SetRoute(RouteKey::Exact("PUT", "/api/programs/RestoreProgram"),
                     [catalogue](const RecordedRequest& request) {
                         return Restore(*catalogue, request.QueryValue("instance"));
                     });
    service.SetRoute(RouteKey::Exact("PUT", "/api/Programs/EditVXpProperties"),
                     [catalogue](const RecordedRequest& request) {
                         return Rename(*catalogue, request.QueryValue("instance"), request.body);
                     });
    return Success();
}
