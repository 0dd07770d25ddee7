/*
 * Serves a coach's network built from a fixed table of 25 people, plus two write routes that judge
 * only the query value and store nothing. A person's position in the table drives the rest: it
 * gives the id, picks the milestones and links the shared milestones to their users. Dates are
 * counted back from the day passed in, so the data keeps its age whenever it is requested.
 */
#include "tools/fakeservice/DemoCoach.h"

#include "tools/fakeservice/FakeService.h"

#include <string>
#include <vector>

namespace {
using Json = nlohmann::ordered_json;

struct Person {
    const char* first;
    const char* last;
    int lastSessionDaysAgo;  // -1: no session yet
    // True gives the person a single new_signup_baseline milestone in place of the others.
    bool baseline;
};

// Of the listed names only Joanna Smith, Anton Ruiz and Lee Anders hold "an".
const std::vector<Person>& People()
{
    // The order matters: Network picks people by index, for example 7 for Tom Hill and 23 for Max
    // Ortiz. Append new people at the end, or adjust those numbers.
    static const std::vector<Person> people{
        {"Joanna", "Smith", 1, false}, {"Anton", "Ruiz", 3, false},  {"Lee", "Anders", 10, false},
        {"Kim", "Park", 0, false},     {"Olga", "Petrov", 20, false}, {"Mike", "Brown", 40, false},
        {"Sue", "Ellis", 2, false},    {"Tom", "Hill", 60, false},   {"Rita", "Cole", 5, false},
        {"Bob", "Fox", -1, false},     {"Ivy", "Reed", 12, false},   {"Ned", "Stone", 25, false},
        {"Amy", "Wolfe", 6, false},    {"Paul", "Young", 90, false}, {"Zoe", "Blake", 4, false},
        {"Carl", "Dix", 15, false},    {"Eve", "Moss", 8, false},    {"Gus", "Lowe", 31, false},
        {"Lily", "Hart", 2, false},    {"Otto", "Kurz", 1, false},   {"Pia", "Roth", 45, false},
        {"Ray", "Sipe", 9, false},     {"Tess", "Vogt", 3, false},   {"Max", "Ortiz", -1, true},
        {"Ada", "Quill", -1, true},
    };
    return people;
}

// The time is fixed at noon, so only the day varies; 0 gives today and 2 the day before yesterday.
std::string Day(const QDate& today, int daysAgo)
{
    return today.addDays(-daysAgo).toString("yyyy-MM-dd").toStdString() + "T12:00:00";
}

// Ids start at 1 while the index starts at 0: Joanna Smith at index 0 is "coach-user-1".
std::string IdOf(std::size_t index)
{
    return "coach-user-" + std::to_string(index + 1);
}

Json Milestone(const char* id, const char* type, const char* value, const std::string& date)
{
    return Json{{"Id", id}, {"Type", type}, {"Value", value}, {"Date", date}};
}
}

Json DemoCoach::Network(const QDate& today)
{
    const std::vector<Person>& people = People();
    Json users = Json::array();
    for (std::size_t i = 0; i < people.size(); ++i) {
        const Person& p = people[i];
        Json milestones = Json::array();
        if (p.baseline) {
            milestones.push_back(Milestone("new_signup_baseline", "positive", "", Day(today, 2)));
        } else {
            // Sign-ups are spread one day apart by position: 30 days ago for index 0, 37 for index
            // 7.
            milestones.push_back(Milestone("new_signup", "positive", "", Day(today, 30 + int(i))));
            if (i <= 3) milestones.push_back(Milestone("complete_session", "positive", "1", Day(today, 4)));
            if (i == 0 || i == 19) milestones.push_back(Milestone("improvement_rate", "positive", "12.5", Day(today, 1)));
            if (i == 2 || i == 6) milestones.push_back(Milestone("weekly_session_streak", "positive", "3", Day(today, 6)));
            if (i == 7) milestones.push_back(Milestone("session_inactivity", "negative", "3,day", Day(today, 0)));
            // A second complete_session for the first person, with a date that cannot be parsed,
            // gives readers of this data such a case to handle. It has no counterpart in the
            // shared list.
            if (i == 0) milestones.push_back(Milestone("complete_session", "positive", "5", "not a date"));
        }
        users.push_back(Json{{"Instance", IdOf(i)},
                             {"FirstName", p.first},
                             {"LastName", p.last},
                             {"LastSessionDate", p.lastSessionDaysAgo < 0 ? std::string() : Day(today, p.lastSessionDaysAgo)},
                             {"Baseline", p.baseline},
                             {"Milestones", milestones}});
    }
    // Builds one milestone with the people who reached it. Ids come from IdOf, as in the user
    // list, so the two can be matched.
    auto shared = [&](const char* id, const char* type, const char* value, std::vector<std::size_t> who, int daysAgo) {
        Json list = Json::array();
        for (std::size_t i : who)
            list.push_back(Json{{"Instance", IdOf(i)}, {"FirstName", people[i].first}, {"LastName", people[i].last},
                                {"Date", Day(today, daysAgo)}});
        return Json{{"Id", id}, {"Type", type}, {"Value", value}, {"Users", list}};
    };
    // Repeats by hand what the loop above gives single users, so indexes, values and days must be
    // changed in both places. The baseline entry names only index 23, though index 24 is a
    // baseline user as well.
    Json recent = Json::array({
        shared("complete_session", "positive", "1", {0, 1, 2, 3}, 4),
        shared("improvement_rate", "positive", "12.5", {0, 19}, 1),
        shared("session_inactivity", "negative", "3,day", {7}, 0),
        shared("new_signup_baseline", "positive", "", {23}, 2),
        shared("weekly_session_streak", "positive", "3", {2, 6}, 6),
    });
    return Json{{"Result", "Success"}, {"Message", ""}, {"Data", {{"Users", users}, {"Milestones", recent}}}};
}

void DemoCoach::Install(FakeService& service)
{
    // Built anew on each request, so the dates move on when the service runs past midnight.
    service.SetRoute(RouteKey::Exact("GET", "/api/Coach/GetUsers"),
                     [](const RecordedRequest&) { return FakeReply::Json(Network(QDate::currentDate()).dump()); });
    service.SetRoute(RouteKey::Exact("POST", "/api/Coach/SendReferralEmail"), [](const RecordedRequest& request) {
        // Any text with an '@' passes; a missing or empty value gives the Fail reply with Data 0.
        const bool sent = request.QueryValue("email").find('@') != std::string::npos;
        return FakeReply::Json(sent ? R"({"Data":1,"Result":"Success","Message":""})"
                                    : R"({"Data":0,"Result":"Fail","Message":"Not an address"})");
    });
    // "taken" is some other partner's address.
    service.SetRoute(RouteKey::Exact("POST", "/api/Coach/UpdateBxBusinessAddress"), [](const RecordedRequest& request) {
        const bool taken = request.QueryValue("address") == "taken";
        return FakeReply::Json(taken ? R"({"Data":"","Result":"Fail","Message":"This address is already in use"})"
                                     : R"({"Data":"","Result":"Success","Message":""})");
    });
}
