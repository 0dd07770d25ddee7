/*
 * Answers a signed-in account's program list from one of two sources chosen on each request: the
 * trainee fixture, sent back as read, or a list built from the live queue that the program routes
 * change. The fixture is read and checked once at install and then shared read-only by the
 * handler. The queue reader is called anew on each request, so DemoPrograms::Install has to fill
 * it before this Install runs.
 */
#include "tools/fakeservice/DemoOwnTraining.h"

#include "tools/fakeservice/FakeService.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {
using Json = nlohmann::ordered_json;

// Numbers a copy, because the fixture's entries are const and shared by all requests.
Json ProgramFor(const Json& full, const std::string& id, const std::string& title, int sequence)
{
    for (const Json& p : full)
        if (p.value("Instance", "") == id) {
            Json copy = p;
            copy["iSequence"] = sequence;
            return copy;
        }
    // A program the fixture lacks, such as one created during the run, still gets every field,
    // with its id standing in for an empty title.
    return Json{{"iSequence", sequence}, {"Instance", id},      {"sTitle", title.empty() ? id : title},
                {"sSDesc", ""},          {"sLDesc", ""},        {"sIconPath", ""},
                {"iNumPhases", 0},       {"iNumSessions", 0},   {"fPercentage", 0},
                {"Phases", Json::array()}};
}
}  // namespace

Status DemoOwnTraining::Install(FakeService& service, std::shared_ptr<const std::vector<DemoAccount>> accounts,
                                DemoPrograms::QueueReader queues, const std::string& programsFile)
{
    std::ifstream file(programsFile, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const Json fixture = Json::parse(text.str(), nullptr, false);
    // An unset reader is refused here because the handler calls it without a test.
    if (!fixture.is_object() || !fixture.contains("Data") || !fixture["Data"].contains("Programs") || !queues)
        return Status::Fail(QString::fromStdString("unreadable trainee programs " + programsFile));
    auto trainee = std::make_shared<const std::string>(text.str());
    auto full = std::make_shared<const Json>(fixture["Data"]["Programs"]);
    service.SetRoute(RouteKey::Exact("GET", "/api/Account/GetUserPrograms"),
                     [accounts, queues, trainee, full](const RecordedRequest& request) {
                         const DemoAccount* account = DemoService::ByToken(*accounts, request);
                         // A token that matches no account gets the trainee's file too.
                         if (!account || account->role == "END_USER") return FakeReply::Json(*trainee);
                         const DemoPrograms::Queue queue = queues(account->userId);
                         Json programs = Json::array();
                         int sequence = 0;
                         for (const auto& [id, title] : queue.programs) programs.push_back(ProgramFor(*full, id, title, ++sequence));
                         return FakeReply::Json(
                             Json{{"Data", {{"Programs", programs}}}, {"Result", "Success"}, {"Message", ""}}.dump());
                     });
    return Success();
}
