/*
 * Builds a leaderboard reply from a fixed table of twelve trainees. Reply cuts the table down for
 * the period, sorts it for the measure, applies the limit and writes the rows as JSON. It changes
 * no shared state, so equal arguments give equal text. The rank is not a field of its own: it is
 * the order of the rows.
 */
#include "tools/fakeservice/DemoLeaderboard.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {
using Json = nlohmann::ordered_json;

struct Trainee {
    const char* name;
    bool self;
    double performance, improvement;
    int sessions, targets, duration;
    const char* mode;
    const char* date;
};

// Ranked by performance; the other measures are re-ranked below.
const std::array<Trainee, 12> kTrainees{{
    {"Jordan Lee", false, 3.42, 0.412, 14, 4, 8, "Core tracking", "2026-12-22 17:05:00.000 -05:00"},
    {"Priya Natarajan", false, 3.18, 0.275, 11, 4, 8, "Core tracking", "2026-12-21 09:40:00.000 -05:00"},
    {"Alex Trainee", true, 2.96, 0.3549, 9, 4, 8, "Core tracking", "2026-12-23 18:20:00.000 -05:00"},
    {"Morgan Blake", false, 2.71, 0.122, 7, 3, 8, "Dynamic tracking", "2026-12-19 12:15:00.000 -05:00"},
    {"Casey Oduya", false, 2.55, 0.0749, 12, 4, 6, "Core tracking", "2026-12-20 08:30:00.000 -05:00"},
    {"Riley Chen", false, 2.38, 0.51, 1, 3, 8, "Core tracking", "2026-12-18 15:00:00.000 -05:00"},
    {"Taylor Brooks", false, 2.2, 0.089, 5, 3, 6, "Selective tracking", "2026-12-16 19:45:00.000 -05:00"},
    {"Sam Ortiz", false, 2.05, 0.043, 6, 3, 8, "Core tracking", "2026-12-15 10:10:00.000 -05:00"},
    {"Jamie Fox", false, 1.92, 0.2, 3, 2, 8, "Core tracking", "2026-12-14 07:55:00.000 -05:00"},
    {"Drew Kim", false, 1.77, 0.018, 4, 2, 6, "Core tracking", "2026-12-12 20:05:00.000 -05:00"},
    {"Quinn Adler", false, 1.6, 0.155, 2, 2, 6, "Distribute tracking", "2026-12-10 13:25:00.000 -05:00"},
    {"Avery Stone", false, 1.41, 0.006, 8, 2, 6, "Core tracking", "2026-12-08 16:35:00.000 -05:00"},
}};

// "%g" keeps at most six significant digits and drops trailing zeros, so 2.20 is written "2.2".
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
}

std::string DemoLeaderboard::Reply(const std::string& type, const std::string& period, int limit)
{
    std::vector<Trainee> ranked(kTrainees.begin(), kTrainees.end());
    // A week has few trainees with sessions; a month a few more; all time everyone.
    const std::size_t count = period == "week" ? (type == "frequency" ? 0 : 4) : period == "month" ? 6 : ranked.size();
    // The cut comes before the sort, so a week's improvement board ranks only the first four rows:
    // 0.412, 0.275, 0.3549, 0.122 become 0.412, 0.3549, 0.275, 0.122, and the 0.51 of the sixth
    // row is left out.
    ranked.resize(std::min(count, ranked.size()));
    // Performance has no sort here and relies on the table's order, so a new row must be put in
    // its place there. The stable sorts leave ties in that order.
    if (type == "improvement")
        std::stable_sort(ranked.begin(), ranked.end(), [](const Trainee& a, const Trainee& b) { return a.improvement > b.improvement; });
    if (type == "frequency")
        std::stable_sort(ranked.begin(), ranked.end(), [](const Trainee& a, const Trainee& b) { return a.sessions > b.sessions; });
    // Zero or a negative limit means no limit. Cutting after the sort keeps the top rows.
    if (limit > 0 && std::size_t(limit) < ranked.size()) ranked.resize(std::size_t(limit));
    Json values = Json::array();
    for (const Trainee& t : ranked) {
        // An unknown measure is answered as performance. The other two leave Targets and Duration
        // as empty text.
        const bool performance = type != "improvement" && type != "frequency";
        values.push_back({{"IsSelf", t.self},
                          {"Name", t.name},
                          {"Value", type == "improvement" ? Number(t.improvement)
                                    : type == "frequency" ? std::to_string(t.sessions)
                                                          : Number(t.performance)},
                          {"Targets", performance ? std::to_string(t.targets) : ""},
                          {"Duration", performance ? std::to_string(t.duration) : ""},
                          {"sVXe", t.mode},
                          {"dDateRun", t.date},
                          {"sDateRunUTCOffset", "-05:00"},
                          {"sDateRunTimezone", "America/Toronto"}});
    }
    return Json{{"Data", {{"Values", values}}}, {"Result", "Success"}, {"Message", ""}}.dump();
}
