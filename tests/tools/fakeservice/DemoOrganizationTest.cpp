// The demo organisation's list reads: paging, sorting both ways by any key, every filter
// through the one filter function, and the record computed from the same lists.
#include "tools/fakeservice/DemoOrganization.h"

#include <gtest/gtest.h>

namespace {
using Json = DemoOrganization::Json;
using List = DemoOrganization::List;

// Builds a request that holds nothing but query pairs, so the list functions are called directly,
// with no server or HTTP client in between.
RecordedRequest Query(TextPairs pairs)
{
    RecordedRequest r;
    r.query = std::move(pairs);
    return r;
}

// Reduces a reply to the ids of its rows in the order given, so one comparison checks both the
// filter and the sort. Trainers also come under "Users"; only the groups need the other name.
std::vector<std::string> Ids(const Json& reply, const char* rows = "Users")
{
    std::vector<std::string> ids;
    for (const Json& row : reply["Data"][rows]) ids.push_back(row["Instance"]);
    return ids;
}

TEST(DemoOrganization, FiltersEachByTheOneRule)
{
    // With zero as the first argument the organisation holds just its five named members and one
    // invitation, few enough for each row to list its full result.
    const DemoOrganization org(0, "2025-03-10");
    const struct {
        const char* behaviour;
        TextPairs query;
        std::vector<std::string> ids;  // sorted by first name
    } rows[] = {
        {"invitations only with ShowPending", {{"ShowPending", "0"}}, {"usr-1001", "usr-1003", "usr-1004", "usr-1002", "usr-1005"}},
        {"awaiting registration is the invitations' status", {{"CurStatus", "2"}, {"ShowPending", "1"}}, {"inv-3001"}},
        {"deactivated", {{"CurStatus", "1"}}, {"usr-1004"}},
        {"a group", {{"Groups", "grp-evening"}}, {"usr-1003", "usr-1004"}},
        {"a trainer", {{"Admins", "usr-2001"}}, {"usr-1001", "usr-1002"}},
        {"activity buckets", {{"LastSessionDate", "2,3"}}, {"usr-1003", "usr-1002"}},
        {"never trained is pending", {{"LastSessionDate", "0"}}, {"usr-1005"}},
        {"baseline", {{"UserType", "baseline"}}, {"usr-1003"}},
        {"external by contained text", {{"UserType", "external"}}, {"usr-1005"}},
        {"self-paying", {{"IsB2B2C", "1"}}, {"usr-1002"}},
        {"name search", {{"Name", "we"}}, {"usr-1003"}},
        {"search over addresses too", {{"Name", "newcomer@"}}, {"usr-1005"}},
        {"a group id that exists nowhere", {{"Groups", "grp&7"}}, {}},
    };
    for (const auto& row : rows) {
        // The table is const, so the sort key is added to a copy. Without a fixed sort the
        // expected order of the ids would not be defined by the query.
        TextPairs query = row.query;
        query.push_back({"Sort_by", "asc(FirstName)"});
        EXPECT_EQ(Ids(org.Page(List::Users, Query(query))), row.ids) << row.behaviour;
    }
}

TEST(DemoOrganization, PagesAndSortsBothWays)
{
    // The 35 extra members join the five named ones: 40 in all, which makes four pages of ten.
    const DemoOrganization org(35, "2025-03-10");
    const Json first = org.Page(List::Users, Query({{"NumRows", "10"}, {"PageNum", "1"}, {"Sort_by", "asc(Instance)"}}));
    EXPECT_EQ(first["Data"]["Pagination"]["Total"], 40);
    EXPECT_EQ(first["Data"]["Pagination"]["NumPages"], 4);
    // Instances sort as text, not as numbers: usr-100000 comes before usr-1001 because the two
    // first differ where one has 0 and the other 1. Descending, the same id is therefore the last
    // row of the last page.
    EXPECT_EQ(Ids(first).front(), "usr-100000");
    const Json last = org.Page(List::Users, Query({{"NumRows", "10"}, {"PageNum", "4"}, {"Sort_by", "desc(Instance)"}}));
    EXPECT_EQ(Ids(last).back(), "usr-100000");
    EXPECT_EQ(Ids(last).size(), 10u);
    // A page past the end is empty and is not moved back to the last one; the page count still
    // tells the caller that there are four.
    const Json past = org.Page(List::Users, Query({{"NumRows", "10"}, {"PageNum", "9"}}));
    EXPECT_TRUE(past["Data"]["Users"].empty());
    EXPECT_EQ(past["Data"]["Pagination"]["NumPages"], 4);
}

TEST(DemoOrganization, TrainersGroupsAndTheRecord)
{
    const DemoOrganization org(0, "2025-03-10");
    const Json admins = org.Page(List::Admins, Query({{"Sort_by", "desc(FirstName)"}}));
    EXPECT_EQ(Ids(admins), (std::vector<std::string>{"usr-2003", "usr-2002", "usr-2001"}));
    EXPECT_EQ(admins["Data"]["Users"][1]["NumUsers"], "3");  // Sam: decimal text
    // Both filters must hold at once, and "even" matches part of the group's name whatever the
    // case. The group's member count is a number, while a trainer's above is text.
    const Json groups = org.Page(List::Groups, Query({{"AdminID", "usr-2002"}, {"GroupName", "even"}}));
    EXPECT_EQ(Ids(groups, "Groups"), std::vector<std::string>{"grp-evening"});
    EXPECT_EQ(groups["Data"]["Groups"][0]["NumUsers"], 2);
    const Json record = org.OrgDetails()["Data"];
    // The invitation is counted on its own and is not among the five members.
    EXPECT_EQ(record["OrgDetails"]["NumUsers"], 5);
    EXPECT_EQ(record["OrgDetails"]["NumInvites"], 1);
    EXPECT_EQ(record["OrgAdmins"].size(), 3u);
    EXPECT_EQ(record["OrgAdmins"][2]["CurStatus"], "1");
}
}
