/*
 * Serves three comparison reports computed from one table of trainees, plus a JSON file passed
 * through as text. Install loads the table once into a shared vector, which the report handlers
 * capture and only read. Each of them runs Read to turn the query into compared users, aggregate
 * users and a period, answers 400 when Read noted a problem, and otherwise builds its figures.
 * Sessions are not stored: they are computed anew from a trainee's baselines and position in the
 * table, so the same query gives the same reply.
 */
#include "tools/fakeservice/DemoCompareStats.h"

#include "tools/fakeservice/FakeService.h"
#include "tools/fakeservice/QueryList.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace {
using Json = nlohmann::ordered_json;

// One row of the table. The initial baseline divides both the normalised scores and the
// improvement, so a row needs a non-zero one.
struct Trainee {
    std::string id, first, last, group;
    double initial = 0, current = 0;
    int sessions = 0;
};

// number counts from 0; norm is the score divided by the trainee's initial baseline, so 1.0 means
// no change from it.
struct Session {
    int number = 0;
    QDateTime run;
    double score = 0, norm = 0;
};

// The service's date text "yyyy-MM-dd HH:mm:ss.fff +hh:mm"; none when it is not one.
std::optional<QDateTime> ServiceDate(const std::string& text)
{
    // Seconds and offset are required; the fraction is optional and has one to seven digits.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)(?:\.(\d{1,7}))? ([+-])(\d\d):(\d\d)$)"));
    const QRegularExpressionMatch m = pattern.match(QString::fromStdString(text));
    if (!m.hasMatch()) return std::nullopt;
    const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // QTime holds milliseconds, so the fraction is cut to three digits or padded on the right:
    // ".5" becomes 500 and ".1234567" becomes 123.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                     m.captured(7).isEmpty() ? 0 : m.captured(7).left(3).leftJustified(3, '0').toInt());
    // The sign covers hours and minutes together: "-05:30" gives -(5 * 3600 + 30 * 60) = -19800
    // seconds.
    const int offset = (m.captured(8) == "-" ? -1 : 1) * (m.captured(9).toInt() * 3600 + m.captured(10).toInt() * 60);
    const QDateTime date(day, time, Qt::OffsetFromUTC, offset);
    // The pattern lets impossible days such as 2025-02-30 through; they are caught here.
    if (!date.isValid()) return std::nullopt;
    return date;
}

// The trainee's sessions: scores from the initial baseline towards the current one.
std::vector<Session> SessionsOf(const Trainee& t, std::size_t seed)
{
    std::vector<Session> out;
    const QDateTime start(QDate(2025, 6, 2), QTime(9, 30), Qt::OffsetFromUTC, 7200);
    for (int k = 0; k < t.sessions; ++k) {
        // Progress is quick at first and flattens later: with 10 sessions, k = 0 gives 0, k = 2
        // about 0.48 and k = 9 gives 1. A single session would divide by log(1) = 0, so it goes
        // straight to the current baseline.
        const double progress = t.sessions > 1 ? std::log(k + 1.0) / std::log(double(t.sessions)) : 1.0;
        // Up to 5% of the initial baseline, varied by the seed. The last session gets none, so the
        // series ends on the current baseline; the first one may start a little off the initial
        // baseline.
        const double wiggle = k + 1 == t.sessions ? 0 : 0.05 * t.initial * std::sin(k * 1.7 + double(seed));
        Session s;
        s.number = k;
        // Sessions lie three days apart, and the seed moves the hour by 0 to 4: seed 7 trains at
        // 11:30.
        s.run = start.addDays(3 * k).addSecs(3600 * qint64(seed % 5));
        s.score = std::round((t.initial + (t.current - t.initial) * progress + wiggle) * 1000) / 1000;
        s.norm = std::round(s.score / t.initial * 1000) / 1000;
        out.push_back(s);
    }
    return out;
}

// The offset is written as fixed text, which is right only while SessionsOf builds its dates with
// 7200 seconds.
Json SessionJson(const Session& s)
{
    return {{"SessionNumber", std::to_string(s.number)},
            {"dDateRun", s.run.toString("yyyy-MM-dd HH:mm:ss.zzz").toStdString() + " +02:00"},
            {"sDateRunUTCOffset", "+02:00"},
            {"sDateRunTimezone", "CEST"},
            {"fScore", s.score},
            {"fNormAt4", s.norm},
            {"iTargets", 3 + s.number % 3},
            {"fTrialDuration", 60},
            {"sVXe", "Focus"},
            {"sVXP", "Foundations"},
            {"sVXPPh", "Phase 1"},
            {"sRenderingMode", "2D"},
            {"bOpenTraining", false},
            {"sDualTask", ""},
            {"sTrialMode", "Adaptive"},
            {"iTrials", 8}};
}

FakeReply Envelope(Json data) { return FakeReply::Json(Json{{"Data", std::move(data)}, {"Result", "Success"}, {"Message", ""}}.dump()); }
// The refusal has a Message but neither Data nor Result, unlike Envelope.
FakeReply Invalid(const std::string& why) { return FakeReply::Json(Json{{"Message", why}}.dump(), 400); }

// The pointers lead into the table given to Read, so a Query must not outlive it. An empty problem
// means the query can be used.
struct Query {
    std::vector<const Trainee*> users;      // the compared users
    std::vector<const Trainee*> aggregate;  // the users behind the aggregate
    std::optional<QDateTime> from, to;
    std::string problem;
};

// The two selections are independent: GroupAggregation alone decides who is averaged, and Users
// and Groups decide who is listed. Both keep the table's order.
Query Read(const std::vector<Trainee>& all, const RecordedRequest& request)
{
    Query q;
    const std::string group = request.QueryValue("GroupAggregation");
    for (const Trainee& t : all)
        if (group.empty() || t.group == group) q.aggregate.push_back(&t);
    const std::string users = request.QueryValue("Users");
    const std::vector<std::string> ids = SplitQueryList(users);
    const std::set<std::string> groups = [&] {
        const std::vector<std::string> g = SplitQueryList(request.QueryValue("Groups"));
        return std::set<std::string>(g.begin(), g.end());
    }();
    for (const Trainee& t : all) {
        bool picked = true;
        // Users wins over Groups: a list of ids picks just those, and "all" picks everyone even
        // when Groups is given. Groups counts only when Users is empty; with neither, everyone is
        // picked. An id that is not in the table is passed over.
        if (!users.empty() && users != "all") picked = std::find(ids.begin(), ids.end(), t.id) != ids.end();
        else if (users.empty() && !groups.empty()) picked = groups.count(t.group) > 0;
        if (picked) q.users.push_back(&t);
    }
    for (auto [name, slot] : {std::pair{"DateFrom", &q.from}, std::pair{"DateTo", &q.to}}) {
        const std::string text = request.QueryValue(name);
        // An empty date leaves that side of the period open.
        if (text.empty()) continue;
        *slot = ServiceDate(text);
        if (!*slot) q.problem = std::string(name) + " is not a date: " + text;
    }
    return q;
}

// Both bounds are inclusive and compared as instants, so their offsets may differ from the
// sessions'. A kept session retains its number, while its position in the result starts again from
// 0.
std::vector<Session> InPeriod(const Trainee& t, std::size_t seed, const Query& q)
{
    std::vector<Session> out;
    for (const Session& s : SessionsOf(t, seed))
        if ((!q.from || s.run >= *q.from) && (!q.to || s.run <= *q.to)) out.push_back(s);
    return out;
}

// Percent gained, to one decimal: from 1.2 to 1.5 is 0.25, times 1000 is 250, and a tenth of that
// is 25.
double Improvement(const Trainee& t) { return std::round((t.current - t.initial) / t.initial * 1000) / 10; }
}

Status DemoCompareStats::Install(FakeService& service, const std::string& usersFile, const std::string& normativeFile)
{
    std::ifstream in(usersFile);
    // With exceptions off, a missing or malformed file gives a discarded value, which the
    // is_object test below turns into a failure.
    const Json file = Json::parse(in, nullptr, false);
    if (!file.is_object() || !file.contains("users") || !file["users"].is_array())
        return Status::Fail(QString::fromStdString("unreadable demo statistics file " + usersFile));
    // Shared, because the handlers go on using the table after Install has returned.
    auto all = std::make_shared<std::vector<Trainee>>();
    for (const Json& u : file["users"]) {
        Trainee t;
        t.id = u.value("sVXoUserId", "");
        t.first = u.value("FirstName", "");
        t.last = u.value("LastName", "");
        t.group = u.value("group", "");
        // The file holds the final baseline as text and the initial one as a number; value()
        // throws if the stored type does not fit its default.
        t.current = std::atof(u.value("fFinalBaseline", "0").c_str());
        t.initial = u.value("fInitialBaseline", 1.0);
        t.sessions = u.value("sessions", 10);
        all->push_back(t);
    }
    // The seed is the row's index, found by pointer distance, so the pointer must lead into this
    // vector, and reordering rows changes their sessions.
    auto seedOf = [all](const Trainee* t) { return std::size_t(t - all->data()); };

    service.SetRoute(RouteKey::Exact("GET", "/api/Stats/CompareUsersSessions"), [all, seedOf](const RecordedRequest& request) {
        const Query q = Read(*all, request);
        if (!q.problem.empty()) return Invalid(q.problem);
        std::vector<double> sums;
        std::vector<int> counts;
        std::set<std::string> groups;
        for (const Trainee* t : q.aggregate) {
            groups.insert(t->group);
            const std::vector<Session> sessions = InPeriod(*t, seedOf(t), q);
            for (std::size_t i = 0; i < sessions.size(); ++i) {
                // Averages go by position within the period. counts[i] is the number of trainees
                // who have an i-th session, so short series do not pull later averages down: norms
                // {1.0, 1.2} and {1.1} average to 1.05 and 1.2.
                if (sums.size() <= i) sums.resize(i + 1), counts.resize(i + 1);
                sums[i] += sessions[i].norm;
                ++counts[i];
            }
        }
        Json aggregate = {{"NumUsers", q.aggregate.size()}, {"NumGroups", groups.size()}, {"NumTrainers", 3}, {"Sessions", Json::array()}};
        for (std::size_t i = 0; i < sums.size(); ++i) aggregate["Sessions"].push_back(std::round(sums[i] / counts[i] * 1000) / 1000);
        Json users = Json::array();
        for (const Trainee* t : q.users) {
            Json sessions = Json::array();
            for (const Session& s : InPeriod(*t, seedOf(t), q)) sessions.push_back(SessionJson(s));
            users.push_back({{"FirstName", t->first}, {"LastName", t->last}, {"sVXoUserId", t->id},
                             {"fFinalBaseline", t->current}, {"Sessions", sessions}});
        }
        return Envelope({{"AggregatedSessions", aggregate}, {"Users", users}});
    });
    service.SetRoute(RouteKey::Exact("GET", "/api/Stats/CompareUsersBaseline"), [all](const RecordedRequest& request) {
        const Query q = Read(*all, request);
        // The period does not affect the baselines, yet a malformed date is still refused.
        if (!q.problem.empty()) return Invalid(q.problem);
        double ib = 0, cb = 0;
        for (const Trainee* t : q.aggregate) ib += t->initial, cb += t->current;
        // With nobody in the aggregate the divisor is 1, so the averages come out as 0 instead of
        // 0 / 0.
        const double n = double(std::max<std::size_t>(1, q.aggregate.size()));
        Json users = Json::array();
        for (const Trainee* t : q.users)
            users.push_back({{"FirstName", t->first}, {"LastName", t->last}, {"sVXoUserId", t->id},
                             {"fInitialBaseline", t->initial}, {"fFinalBaseline", t->current}});
        return Envelope({{"GroupAggregation", {{"fInitialBaseline", std::round(ib / n * 100) / 100},
                                               {"fFinalBaseline", std::round(cb / n * 100) / 100}}},
                         {"Users", users}});
    });
    service.SetRoute(RouteKey::Exact("GET", "/api/Stats/CompareUsersImprovement"), [all](const RecordedRequest& request) {
        const Query q = Read(*all, request);
        if (!q.problem.empty()) return Invalid(q.problem);
        double sum = 0;
        // This averages the trainees' rounded percentages, which is not the same as the
        // improvement of the average baselines.
        for (const Trainee* t : q.aggregate) sum += Improvement(*t);
        const double n = double(std::max<std::size_t>(1, q.aggregate.size()));
        Json users = Json::array();
        for (const Trainee* t : q.users)
            users.push_back({{"FirstName", t->first}, {"LastName", t->last}, {"sVXoUserId", t->id},
                             {"fUserImprovement", Improvement(*t)}, {"fFinalBaseline", t->current}});
        return Envelope({{"GroupAggregation", {{"fUserImprovement", std::round(sum / n * 10) / 10}}}, {"Users", users}});
    });

    std::ifstream normative(normativeFile);
    std::stringstream text;
    text << normative.rdbuf();
    // Parsed only as a check: the text is served as it was read. A missing file leaves it empty,
    // which fails here too.
    if (Json::parse(text.str(), nullptr, false).is_discarded())
        return Status::Fail(QString::fromStdString("unreadable normative data file " + normativeFile));
    service.SetReply(RouteKey::Exact("GET", "/content/NormativeData/normative_data.json"), FakeReply::Json(text.str()));
    return Success();
}
