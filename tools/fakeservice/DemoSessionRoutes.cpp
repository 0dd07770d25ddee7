/*
 * Serves the sessions list, takes in new sessions and works out the results shown after one, all
 * by the account of the bearer token. The three handlers share one DemoSubmittedSessions, created
 * by Install, so what the POST route adds shows up in the next list and in the next session count.
 * FinalRecord reduces a sent body to the single trial that stands for the session, both for
 * storing and for scoring. The results call stores nothing; a session joins the list only through
 * Add.
 */
#include "tools/fakeservice/DemoSessionRoutes.h"

#include "tools/fakeservice/FakeService.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {
using Json = nlohmann::ordered_json;

const char* kDenied = R"({"Message":"Authorization has been denied for this request."})";
const char* kUnreadable = R"({"Data":null,"Result":"Fail","Message":"The session could not be read."})";
const char* kAlreadyHeld = R"({"Data":null,"Result":"Fail","Message":"This session already exists."})";

// The final record of a session body: the trial marked as the last run, else the last trial.
Json FinalRecord(const Json& body)
{
    // Null stands for "no trial" here, so callers test the result with is_object before they use
    // it.
    if (!body.is_object() || !body.contains("Sessions") || !body["Sessions"].is_array() || body["Sessions"].empty())
        return Json();
    for (const Json& trial : body["Sessions"])
        if (trial.is_object() && trial.value("iLastRun", 0) == 1) return trial;
    const Json& last = body["Sessions"].back();
    return last.is_object() ? last : Json();
}

// An unreadable profile or a baseline that is not a number counts as 0, so any positive score then
// beats it.
float ProfileBaseline(const DemoAccount& account)
{
    const Json profile = Json::parse(account.profileJson, nullptr, false);
    if (!profile.is_object() || !profile.contains("Data") || !profile["Data"].is_object()) return 0;
    const Json& value = profile["Data"]["fCurrentBaseline"];
    return value.is_number() ? value.get<float>() : 0;
}

// The results of the session about to be sent: its final score as the new baseline when it
// is higher, a badge numbering it, and a tip for a session that brought no improvement.
Json PostSessionResults(const DemoAccount& account, const Json& final, int sessionNumber)
{
    const float before = ProfileBaseline(account);
    const float score = final.is_object() && final.contains("fScore") && final["fScore"].is_number()
                            ? final["fScore"].get<float>()
                            : 0;
    // The score must be strictly higher: with a baseline of 1.2, a score of 1.5 becomes the new
    // baseline without a tip, while 1.2 keeps the old one and brings the tip. A missing score
    // counts as 0.
    const bool improved = score > before;
    // Json::array is spelled out so that the single badge stays a list of one object; with braces
    // alone the library would have to guess between an array and an object.
    Json data = {{"Achievements",
                  Json::array({{{"Name", "Session complete"},
                                {"Description", "Session " + std::to_string(sessionNumber) + " of your training"},
                                {"Icon", ""},
                                {"IsNear", false}}})},
                 {"fFinalBaseline", improved ? score : before},
                 {"Tip", nullptr}};
    if (!improved)
        data["Tip"] = {{"Type", "focus"},
                       {"Description",
                        {{"en", "Keep your eyes on the centre of the cube and let the targets come to you."},
                         {"fr", ""},
                         {"ja", ""}}}};
    return {{"Data", data}, {"Result", "Success"}, {"Message", ""}};
}
}

std::string DemoSubmittedSessions::SessionsReply(const DemoAccount& account) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto sent = _sent.find(account.userId);
    // With nothing sent, the loaded text goes out unchanged, without being parsed or formatted
    // again.
    if (sent == _sent.end() || sent->second.empty()) return account.sessionsJson;
    Json reply = Json::parse(account.sessionsJson, nullptr, false);
    if (!reply.is_object()) reply = Json::object();
    if (!reply.contains("Sessions") || !reply["Sessions"].is_array()) reply["Sessions"] = Json::array();
    // Numbering goes on from the highest number in the list, not from its length: past sessions 0
    // to 11 make the first sent one 12 and the second 13. The numbers are worked out anew for each
    // reply and stay the same, since sent sessions are only ever appended.
    int number = 0;
    for (const Json& past : reply["Sessions"])
        if (past.is_object()) number = std::max(number, past.value("SessionNumber", 0));
    for (const std::string& text : sent->second) {
        // This parse may throw on bad text, but the stored texts come from dump in Add, so they
        // are valid JSON.
        Json session = Json::parse(text);
        session["SessionNumber"] = ++number;
        reply["Sessions"].push_back(std::move(session));
    }
    return reply.dump(1);
}

// Parsing happens before the lock is taken, so a large body does not hold up the other handlers.
// The search for the id and the push then share one lock; otherwise two simultaneous sends of the
// same session could both find it absent and be stored twice.
DemoSubmittedSessions::Outcome DemoSubmittedSessions::Add(const DemoAccount& account, const std::string& body)
{
    const Json session = Json::parse(body, nullptr, false);
    if (!session.is_object()) return Outcome::Unreadable;
    Json final = FinalRecord(session);
    if (!final.is_object()) return Outcome::Kept;  // no trial to list (an assessment's upload)
    final.erase("iLastRun");
    // A record without an id cannot be recognised again, so it skips the check below and is stored
    // each time it is sent.
    const std::string id = final.value("SessionID", std::string());
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<std::string>& sent = _sent[account.userId];
    // A session sent again (its questionnaire results failed the first time) is held once.
    if (!id.empty())
        for (const std::string& text : sent)
            if (Json::parse(text).value("SessionID", std::string()) == id) return Outcome::AlreadyHeld;
    sent.push_back(final.dump());
    return Outcome::Kept;
}

// Uses find because operator[] would insert an entry, which a const method cannot do; an unknown
// user counts as 0.
int DemoSubmittedSessions::SentCount(const std::string& userId) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto sent = _sent.find(userId);
    return sent == _sent.end() ? 0 : int(sent->second.size());
}

void DemoSessionRoutes::Install(FakeService& service, std::shared_ptr<const std::vector<DemoAccount>> accounts)
{
    // The handlers hold this object and the accounts through shared pointers, so both live on
    // after Install returns. Each Install starts with no sent sessions.
    auto sessions = std::make_shared<DemoSubmittedSessions>();
    // DemoTraineeRoutes::Install sets the same method and path, answered there from the loaded
    // sessions alone.
    service.SetRoute(RouteKey::Exact("GET", "/api/EndUser/GetUserVXoResults"), [accounts, sessions](
                                                                                   const RecordedRequest& request) {
        const DemoAccount* account = DemoService::ByToken(*accounts, request);
        if (!account) return FakeReply::Json(kDenied, 401);
        return FakeReply::Json(sessions->SessionsReply(*account));
    });
    service.SetRoute(RouteKey::Exact("POST", "/api/enduser/SetUserVXoResults"), [accounts, sessions](
                                                                                    const RecordedRequest& request) {
        const DemoAccount* account = DemoService::ByToken(*accounts, request);
        if (!account) return FakeReply::Json(kDenied, 401);
        // Only an unreadable body gets status 400. A repeated session is answered with a "Fail"
        // result in the body, and Kept leaves the switch for the success reply, also when the body
        // had no trial to store.
        switch (sessions->Add(*account, request.body)) {
        case DemoSubmittedSessions::Outcome::Unreadable: return FakeReply::Json(kUnreadable, 400);
        case DemoSubmittedSessions::Outcome::AlreadyHeld: return FakeReply::Json(kAlreadyHeld);
        case DemoSubmittedSessions::Outcome::Kept: break;
        }
        return FakeReply::Json(R"({"Data":null,"Result":"Success","Message":""})");
    });
    service.SetRoute(RouteKey::Exact("POST", "/api/Account/GetPostSessionResults"), [accounts, sessions](
                                                                                        const RecordedRequest& request) {
        const DemoAccount* account = DemoService::ByToken(*accounts, request);
        if (!account) return FakeReply::Json(kDenied, 401);
        // The session being scored is not stored yet, hence the + 1 in its number below: 12 loaded
        // sessions and 2 sent ones make it number 15. An unreadable list counts as 0 sessions.
        const Json past = Json::parse(account->sessionsJson, nullptr, false);
        const int before = past.is_object() && past.contains("Sessions") && past["Sessions"].is_array()
                               ? int(past["Sessions"].size())
                               : 0;
        // A body that does not parse gives a null record, which is scored as 0 instead of being
        // refused.
        const Json final = FinalRecord(Json::parse(request.body, nullptr, false));
        return FakeReply::Json(PostSessionResults(*account, final, before + sessions->SentCount(account->userId) + 1).dump());
    });
}
