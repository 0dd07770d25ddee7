/*
 * Applies the organisation's settings form to the details that the other routes read. The request
 * is checked before anything changes, and then the fields are written under the organisation's
 * lock, so a reader taking that lock sees all of them or none.
 */
#include "tools/fakeservice/DemoOrgSettings.h"

#include "tools/fakeservice/DemoOrganization.h"
#include "tools/fakeservice/FakeService.h"

#include <mutex>
#include <string>

namespace {
using Json = nlohmann::ordered_json;

FakeReply Outcome(bool success, const std::string& message = {})
{
    return FakeReply::Json(Json{{"Data", ""}, {"Result", success ? "Success" : "Fail"}, {"Message", message}}.dump());
}
}

void DemoOrgSettings::Install(FakeService& service, std::shared_ptr<DemoOrganization> organisation)
{
    service.SetRoute(RouteKey::Exact("PUT", "/api/admin/UpdateOrgInfo"), [organisation](const RecordedRequest& request) {
        const Json body = Json::parse(request.body, nullptr, false);
        // The name is the one required field; without a text there, nothing is changed.
        if (!body.is_object() || !body.contains("OrgName") || !body["OrgName"].is_string())
            return Outcome(false, "The settings could not be read.");
        const std::string name = body.value("OrgName", "");
        if (name == "Fail") return Outcome(false, "This organization name is not available.");
        std::lock_guard<std::mutex> guard(*organisation->lock);
        Json& details = organisation->details;
        details["OrgName"] = name;
        const std::string group = body.value("DefaultGroupId", "");
        // Id and name of the default group change together. An id that matches no group leaves
        // both as they were.
        for (const Json& g : organisation->groups)
            if (g.value("Instance", "") == group) {
                details["DefaultGroupId"] = group;
                details["DefaultGroupName"] = g.value("GroupName", "");
            }
        // A body without this key keeps the current program.
        details["DefaultVXpInstance"] = body.value("DefaultVXpInstance", details.value("DefaultVXpInstance", ""));
        // Values of another type are ignored without an error: 4 is stored, while 4.5 or "4"
        // leaves the old value. The threshold below accepts fractions.
        for (const char* key : {"DefaultTarget", "DefaultTrialDuration"})
            if (body.contains(key) && body[key].is_number_integer()) details[key] = body[key];
        if (body.contains("DefaultThreshold") && body["DefaultThreshold"].is_number())
            details["DefaultThreshold"] = body["DefaultThreshold"];
        if (body.contains("IsOptInLeaderboard") && body["IsOptInLeaderboard"].is_boolean())
            details["IsOptInLeaderboard"] = body["IsOptInLeaderboard"];
        return Outcome(true);
    });
}
