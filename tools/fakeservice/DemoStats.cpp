/*
 * Reads the users file once and answers the group listing and the organisation total from it. The
 * listing is filtered on each request from a shared, constant copy of the users, while the total
 * is a fixed reply made at install time. The comparison routes are then left to DemoCompareStats,
 * whose status becomes the result.
 */
#include "tools/fakeservice/DemoStats.h"

#include "tools/fakeservice/DemoCompareStats.h"
#include "tools/fakeservice/FakeService.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

Status DemoStats::Install(FakeService& service, const std::string& usersFile)
{
    using Json = nlohmann::ordered_json;
    std::ifstream in(usersFile);
    // A file that cannot be opened also ends up here as a failed parse, so one check covers a
    // missing, broken or wrongly shaped file.
    const Json file = Json::parse(in, nullptr, false);
    if (!file.is_object() || !file.contains("users") || !file["users"].is_array())
        return Status::Fail(QString::fromStdString("unreadable demo statistics file " + usersFile));
    auto users = std::make_shared<const Json>(file["users"]);
    service.SetRoute(RouteKey::Exact("GET", "/api/stats/GetUsersInGroup"), [users](const RecordedRequest& request) {
        const std::string group = request.QueryValue("Group");
        Json data = Json::array();
        for (const Json& u : *users) {
            // An empty group lists everyone. A user without a group reads as "" and so appears
            // only in that full list. The four fields copied below must be present in each entry,
            // as looking up a missing key in constant JSON is not allowed.
            if (!group.empty() && u.value("group", "") != group) continue;
            data.push_back({{"sVXoUserId", u["sVXoUserId"]}, {"FirstName", u["FirstName"]},
                            {"LastName", u["LastName"]}, {"fFinalBaseline", u["fFinalBaseline"]}});
        }
        return FakeReply::Json(Json{{"Data", data}, {"Result", "Success"}, {"Message", ""}}.dump());
    });
    const int withBaseline = int(users->size());
    service.SetReply(RouteKey::Exact("GET", "/api/Stats/GetTotalUsersWithBaselineInOrg"),
                     FakeReply::Json(Json{{"Data", withBaseline}, {"Result", "Success"}, {"Message", ""}}.dump()));
    // "fixtures/demo/stats-users.json" gives "fixtures/demo/". Without a slash, npos + 1 wraps to
    // 0 and the folder is empty, so the normative file is looked for in the working directory.
    const std::string folder = usersFile.substr(0, usersFile.find_last_of('/') + 1);
    return DemoCompareStats::Install(service, usersFile, folder + "normative-data.json");
}
