// The demo organisation's writes on a selection: listed ids or all matching rows but the
// listed ones, the refusals, and where a deleted trainer's or group's members go.
#include "tools/fakeservice/DemoSelectionWrites.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using Json = DemoOrganization::Json;
namespace W = DemoSelectionWrites;

// Builds the request by hand, so the writes are called as plain functions with no service running.
// The caller is known only by the bearer token, "demo-access-" plus the id: "usr-2001" gives
// "Bearer demo-access-usr-2001". A test without a body sends "{}", the dump of the default empty
// object.
RecordedRequest Request(const std::string& callerId, TextPairs query, Json body = Json::object())
{
    RecordedRequest r;
    r.query = std::move(query);
    r.headers = {{"Authorization", "Bearer demo-access-" + callerId}};
    r.body = body.dump();
    return r;
}

// The pointer leads into the vector that was passed in, so it holds only until rows are added or
// removed. An id that no row has gives nullptr; tests of deletions compare with that, while the
// others dereference at once and so need an id that is there.
const Json* Row(const std::vector<Json>& rows, const std::string& id)
{
    for (const Json& row : rows)
        if (row["Instance"] == id) return &row;
    return nullptr;
}

// Result and message are joined by "|" so that one comparison covers both: a success with an empty
// message reads "Success|". A reply that lacks text in either field throws and fails the test.
std::string Verdict(const Json& reply) { return reply["Result"].get<std::string>() + "|" + reply["Message"].get<std::string>(); }
}

TEST(DemoSelectionWrites, AllSelectedActsOnExactlyTheMatchingRowsButTheExcluded)
{
    DemoOrganization org(2000, "2025-03-10");
    const TextPairs filter = {{"UserType", "baseline"}, {"CurStatus", "1"}, {"ShowPending", "0"}};
    // The expected rows come from the organisation's own list filter, asked with the same pairs
    // that the write gets below, so the test pins that both choose alike and not a fixed set of
    // ids.
    std::vector<std::string> matching;
    for (const Json& u : org.users) {
        RecordedRequest probe;
        probe.query = filter;
        if (org.Matches(DemoOrganization::List::Users, u, probe)) matching.push_back(u["Instance"]);
    }
    // Three matches are kept back below, so more than five leaves at least three rows that must
    // change. It also makes the three-element copy on the next line valid.
    ASSERT_GT(matching.size(), 5u);
    const std::vector<std::string> kept(matching.begin(), matching.begin() + 3);
    // With exclude "True" the ids under Users are the ones to leave alone. The filter pairs are
    // appended afterwards, since without them the request would not say which rows count as
    // matching.
    TextPairs query = {{"NewCurStatus", "0"}, {"Users", kept[0] + "," + kept[1] + "," + kept[2]}, {"exclude", "True"}};
    query.insert(query.end(), filter.begin(), filter.end());
    // A full copy, because the write changes org.users in place. The loop compares row i with row
    // i, which relies on a status change leaving the order of the rows as it was.
    const std::vector<Json> before = org.users;
    EXPECT_EQ(Verdict(W::UpdateStatus(org, Request("usr-2001", query))), "Success|");
    int changed = 0;
    for (std::size_t i = 0; i < org.users.size(); ++i) {
        const std::string id = org.users[i]["Instance"];
        // A row should change only if it matched the filter and is not one of the three kept ids;
        // all others, matching or not, must still show their earlier status.
        const bool selected = std::count(matching.begin(), matching.end(), id) &&
                              !std::count(kept.begin(), kept.end(), id);
        EXPECT_EQ(org.users[i]["CurStatus"], selected ? Json("0") : before[i]["CurStatus"]) << id;
        changed += selected;
    }
    // Counts the rows that were expected to change: with 10 matches it must be 7. It would differ
    // if an id stood in more than one row or a matching id were gone from the list.
    EXPECT_EQ(changed, int(matching.size()) - 3);
}

TEST(DemoSelectionWrites, ListedIdsActAloneWhateverTheFilters)
{
    DemoOrganization org(0, "2025-03-10");
    // With exclude "False" the ids are the whole selection and the UserType pair beside them must
    // not widen it. One id is a member, the other an invitation, and only the member takes the new
    // status.
    W::UpdateStatus(org, Request("usr-2001", {{"NewCurStatus", "1"}, {"Users", "usr-1001,inv-3001"}, {"exclude", "False"},
                                              {"UserType", "baseline"}}));
    EXPECT_EQ((*Row(org.users, "usr-1001"))["CurStatus"], "1");
    EXPECT_EQ((*Row(org.users, "inv-3001"))["CurStatus"], "2") << "an invitation keeps its status";
    // Not listed, so it still has "0" although the request sets "1".
    EXPECT_EQ((*Row(org.users, "usr-1003"))["CurStatus"], "0");
    // A trainer's id makes it the trainers' list.
    W::UpdateStatus(org, Request("usr-2001", {{"NewCurStatus", "0"}, {"Users", "usr-2003"}, {"exclude", "False"}}));
    EXPECT_EQ((*Row(org.admins, "usr-2003"))["CurStatus"], "0");
}

TEST(DemoSelectionWrites, DeletionsRefuseActiveMembersAndTheDefaultGroup)
{
    // One organisation serves all the rows of the table, so a refusal that had removed something
    // first would show in the counts after the loop.
    DemoOrganization org(0, "2025-03-10");
    const struct {
        const char* behaviour;
        // The three deletions share this signature, which lets each row name the function it
        // calls. They differ in the query key for the ids: "users" for members and trainers, "ids"
        // for groups.
        W::Json (*write)(DemoOrganization&, const RecordedRequest&);
        TextPairs query;
        const char* verdict;
    } rows[] = {
        {"an active member", W::DeleteUsers, {{"users", "usr-1004,usr-1001"}, {"exclude", "False"}},
         "Fail|Active users cannot be deleted. Deactivate them first."},
        {"an active trainer", W::DeleteAdmins, {{"users", "usr-2002"}, {"exclude", "False"}},
         "Fail|Active trainers cannot be deleted. Deactivate them first."},
        {"the default group among others", W::DeleteGroups, {{"ids", "grp-evening,grp-morning"}, {"exclude", "False"}},
         "Fail|The default group cannot be deleted."},
        {"all groups", W::DeleteGroups, {{"ids", ""}, {"exclude", "True"}}, "Fail|The default group cannot be deleted."},
        {"nothing", W::DeleteUsers, {{"users", ""}, {"exclude", "False"}}, "Fail|No such users."},
    };
    // In the first row usr-1004 could be deleted by itself, as the end of this test shows; listed
    // with the active usr-1001 it must stay too. A selection is refused as a whole, never carried
    // out in part.
    for (const auto& row : rows)
        EXPECT_EQ(Verdict(row.write(org, Request("usr-2001", row.query))), row.verdict) << row.behaviour;
    EXPECT_EQ(org.users.size(), 6u);
    EXPECT_EQ(org.admins.size(), 3u);
    EXPECT_EQ(org.groups.size(), 2u);

    // The id that was refused next to an active member now goes through alone, which shows that
    // the other id caused the refusal.
    EXPECT_EQ(Verdict(W::DeleteUsers(org, Request("usr-2001", {{"users", "usr-1004"}, {"exclude", "False"}}))), "Success|");
    EXPECT_EQ(Row(org.users, "usr-1004"), nullptr);
}

TEST(DemoSelectionWrites, ADeletedTrainersMembersAndGroupsPassToTheDeleter)
{
    DemoOrganization org(0, "2025-03-10");
    // Gives the trainer a group to leave behind. The owner is held twice, as a name in Owner and
    // an id in AdminId, and both must pass to the deleter or the row would contradict itself.
    org.groups.push_back({{"Instance", "grp-tomas"}, {"GroupName", "Tomas Group"}, {"Owner", "Tomas Berg"}, {"AdminId", "usr-2003"}});
    // Puts the first member under the trainer about to be deleted. The deletion takes a row out of
    // org.admins only, so index 0 still means the same member in the checks below.
    org.users[0]["AdminId"] = "usr-2003";
    // The caller usr-2001 is the one who inherits, so the name and id expected below are the
    // caller's own.
    EXPECT_EQ(Verdict(W::DeleteAdmins(org, Request("usr-2001", {{"users", "usr-2003"}, {"exclude", "False"}}))), "Success|");
    EXPECT_EQ(Row(org.admins, "usr-2003"), nullptr);
    EXPECT_EQ(org.users[0]["AdminId"], "usr-2001");
    EXPECT_EQ(org.users[0]["AdminName"], "Olivia Chen");
    EXPECT_EQ((*Row(org.groups, "grp-tomas"))["Owner"], "Olivia Chen");
    EXPECT_EQ((*Row(org.groups, "grp-tomas"))["AdminId"], "usr-2001");
}

TEST(DemoSelectionWrites, ADeletedGroupsMembersMoveToTheDefaultGroup)
{
    DemoOrganization org(0, "2025-03-10");
    EXPECT_EQ(Verdict(W::DeleteGroups(org, Request("usr-2001", {{"ids", "grp-evening"}, {"exclude", "False"}}))), "Success|");
    EXPECT_EQ(Row(org.groups, "grp-evening"), nullptr);
    // Both members must get the id and the name of the default group, as each row holds its own
    // copy of the name next to GroupId.
    for (const char* id : {"usr-1003", "usr-1004"}) {
        EXPECT_EQ((*Row(org.users, id))["GroupId"], "grp-morning") << id;
        EXPECT_EQ((*Row(org.users, id))["GroupName"], "Morning Group") << id;
    }
    // Trainers have a group for their own training as well, so the deletion has to go through
    // org.admins and not just the members.
    EXPECT_EQ((*Row(org.admins, "usr-2002"))["GroupName"], "Morning Group");
}

TEST(DemoSelectionWrites, MovesCheckTheTargetAndATrainersOwnGroups)
{
    // Shared by all the rows below: the two moves that succeed add up, and the final checks on
    // usr-1001 read the result of the whole table.
    DemoOrganization org(0, "2025-03-10");
    const struct {
        const char* behaviour;
        W::Json (*write)(DemoOrganization&, const RecordedRequest&);
        // The caller is part of each row because the answer depends on it: usr-2002 may move a
        // member into grp-evening, their own group, but not into grp-morning.
        const char* caller;
        Json body;
        const char* verdict;
    } rows[] = {
        {"a trainer into another's group", W::AssignToGroup, "usr-2002", {{"Group", "grp-morning"}},
         "Fail|You can only move members into a group of your own."},
        {"an unknown group", W::AssignToGroup, "usr-2001", {{"Group", "grp-x"}}, "Fail|No such group."},
        {"an inactive trainer", W::AssignToTrainer, "usr-2001", {{"Admin", "usr-2003"}}, "Fail|No such active trainer."},
        {"a trainer into their own group", W::AssignToGroup, "usr-2002", {{"Group", "grp-evening"}}, "Success|"},
        {"an owner to a trainer", W::AssignToTrainer, "usr-2001", {{"Admin", "usr-2002"}}, "Success|"},
    };
    // The selection goes in the query and the target in the JSON body. Each row moves the same
    // member, usr-1001.
    for (const auto& row : rows)
        EXPECT_EQ(Verdict(row.write(org, Request(row.caller, {{"Users", "usr-1001"}, {"exclude", "False"}}, row.body))),
                  row.verdict)
            << row.behaviour;
    // A trainer's own group, for their own training, may be any.
    EXPECT_EQ(Verdict(W::AssignToGroup(org, Request("usr-2002", {{"Users", "usr-2002"}}, {{"Group", "grp-morning"}}))),
              "Success|");
    EXPECT_EQ((*Row(org.admins, "usr-2002"))["GroupName"], "Morning Group");
    // Taken after the last write, so the reference sees the final row. The member ends in
    // grp-evening under usr-2002, the targets of the two accepted rows; the refused ones, such as
    // grp-morning and usr-2003, have left no trace.
    const Json& alex = *Row(org.users, "usr-1001");
    EXPECT_EQ(alex["GroupId"], "grp-evening");
    EXPECT_EQ(alex["GroupName"], "Evening Group");
    EXPECT_EQ(alex["AdminId"], "usr-2002");
    EXPECT_EQ(alex["AdminName"], "Sam Okafor");
}
