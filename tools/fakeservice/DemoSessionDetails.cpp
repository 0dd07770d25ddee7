/*
 * Makes up the detail reply of one past session from its entry in a sessions list. Both installers
 * set the same GET route; its handler reads the number from the query and passes it to Reply with
 * a sessions text. Reply finds the entry, seeds a Draw with the session number and takes the trial
 * figures from it in a fixed order, so the same list and number give the same text. Nothing is
 * kept between requests.
 */
#include "tools/fakeservice/DemoSessionDetails.h"

#include "tools/fakeservice/FakeService.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>

namespace {
using Json = nlohmann::ordered_json;

const char* kFail = R"({"Data":null,"Result":"Fail","Message":"No session with this number."})";

// A small generator of its own, so that a session always reads the same.
struct Draw {
    std::uint32_t state;
    double Next()
    {
        // The 32-bit state wraps on overflow, which is well defined for unsigned values. Dropping
        // the low 8 bits leaves 24, so the result is at least 0 and stays below 1.
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    }
};

// Splits count into three parts that add up to it again. With a count of 10 and two draws of 0.5,
// low is int(2.5) = 2, high is int(8 * 0.5) = 4 and the threshold gets the other 4. A count of 0
// gives three zeros.
Json Band(int count, Draw& draw)
{
    const int low = int(count * draw.Next() * 0.5);
    const int high = int((count - low) * draw.Next());
    return {{"Low", low}, {"Threshold", count - low - high}, {"High", high}};
}

// Accepts the list at the top level or under Data; anything else, a failed parse included, gives
// the empty array. The result may refer into doc, which must outlive it.
const Json& Sessions(const Json& doc)
{
    static const Json none = Json::array();
    if (doc.is_object() && doc.contains("Sessions") && doc["Sessions"].is_array()) return doc["Sessions"];
    if (doc.is_object() && doc.contains("Data") && doc["Data"].is_object() && doc["Data"].contains("Sessions") &&
        doc["Data"]["Sessions"].is_array())
        return doc["Data"]["Sessions"];
    return none;
}
}

std::string DemoSessionDetails::Reply(const std::string& sessionsJson, int sessionNumber)
{
    const Json doc = Json::parse(sessionsJson, nullptr, false);
    const Json* session = nullptr;
    for (const Json& s : Sessions(doc))
        if (s.is_object() && s.value("SessionNumber", -1) == sessionNumber) session = &s;
    if (!session) return kFail;

    // Every draw below advances this one state, so adding, removing or moving one changes the
    // figures of the existing sessions.
    Draw draw{std::uint32_t(sessionNumber) * 2654435761u + 17u};
    // Session 0 gets 8 trials, session 3 gets 8 + 21 = 29 and session 10 gets 8 + 70 % 23 = 9.
    const int trials = 8 + (sessionNumber * 7) % 23;
    Json speeds = Json::array(), times = Json::array(), perfect = Json::array(), near = Json::array(),
         significant = Json::array();
    for (int i = 0; i < trials; ++i) {
        speeds.push_back(std::round((0.8 + draw.Next()) * 100) / 100);
        times.push_back(std::round((0.6 + draw.Next() * 2.9) * 100) / 100);
        // Each trial index goes into exactly one of the three lists, with odds of 55, 30 and 15
        // percent.
        const double kind = draw.Next();
        (kind < 0.55 ? perfect : kind < 0.85 ? near : significant).push_back(i);
    }
    const double score = session->value("fNormAt4", 1.0);
    const double duration = session->value("fTrialDuration", 8.0) * trials;
    static const char* names[][3] = {{"Star", "Steady tracker", "Ten perfect trials in a row"},
                                     {"Trophy", "Personal best", "Your best score so far"},
                                     {"Flame", "On a streak", "Three sessions this week"},
                                     {"Target", "Sharp eye", "No significant miss in the last five trials"}};
    Json achievements = Json::array();
    // Session 7 earns 7 % 4 = 3 and takes entries 3, 0 and 1 of the table, the third one marked as
    // near. Three in a row out of four cannot repeat.
    const int earned = sessionNumber % 4;
    for (int a = 0; a < earned; ++a) {
        const auto& n = names[(sessionNumber + a) % 4];
        achievements.push_back({{"Name", n[1]}, {"Description", n[2]}, {"Icon", n[0]}, {"IsNear", a == 2}});
    }
    // Consistency is the share of perfect trials in percent, to one decimal: 5 of 9 gives 55.6.
    // The bands are drawn in the order written, because a braced list is evaluated from left to
    // right.
    Json data = {
        {"Stats",
         {{"Score", std::round(score * 100) / 100},
          {"FastestSuccess", std::round((score * 1.2) * 100) / 100},
          {"LowestFailure", std::round((score * 0.8) * 100) / 100},
          {"ConsistencyScore", std::round(100.0 * double(perfect.size()) / trials * 10) / 10}}},
        {"Info",
         {{"Name", session->value("sVXeTitle", std::string("Session"))},
          {"Duration", int(std::lround(duration))},
          {"Targets", session->value("iTargets", 4)},
          {"dDateRun", session->value("dDateRun", std::string())},
          {"sDateRunTimezone", session->value("sDateRunTimezone", std::string())},
          {"sDateRunUTCOffset", session->value("sDateRunUTCOffset", std::string())}}},
        {"TrialsSpeed", speeds},
        {"PerfectTrials", perfect},
        {"NearMiss", near},
        {"SignificantMiss", significant},
        {"TrialsResponseTime", times},
        {"Spider",
         {{"PerfectTrial", Band(int(perfect.size()), draw)},
          {"NearMiss", Band(int(near.size()), draw)},
          {"SignificantMiss", Band(int(significant.size()), draw)}}},
        {"Achievements", achievements}};
    return Json{{"Data", data}, {"Result", "Success"}, {"Message", ""}}.dump();
}

namespace {
// The whole text must be a number: "12x" stops after two characters and gives -1. An empty text or
// a value too large for int makes stoi throw, which gives -1 as well.
int Number(const RecordedRequest& request)
{
    const std::string text = request.QueryValue("sessionNumber");
    try {
        std::size_t used = 0;
        const int n = std::stoi(text, &used);
        return used == text.size() ? n : -1;
    } catch (...) {
        return -1;
    }
}
}

void DemoSessionDetails::Install(FakeService& service, std::shared_ptr<const std::vector<DemoAccount>> accounts)
{
    service.SetRoute(RouteKey::Exact("GET", "/api/Account/GetIndividualSessionData"), [accounts](const RecordedRequest& request) {
        const DemoAccount* account = DemoService::ByToken(*accounts, request);
        if (!account) return FakeReply::Json(R"({"Message":"Authorization has been denied for this request."})", 401);
        return FakeReply::Json(Reply(account->sessionsJson, Number(request)));
    });
}

void DemoSessionDetails::InstallFor(FakeService& service, const std::string& sessionsJson)
{
    service.SetRoute(RouteKey::Exact("GET", "/api/Account/GetIndividualSessionData"),
                     [sessionsJson](const RecordedRequest& request) {
                         return FakeReply::Json(Reply(sessionsJson, Number(request)));
                     });
}
