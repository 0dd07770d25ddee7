/*
 * Drives the picker's choice logic by itself, with no widgets and no service. Each test builds its
 * own StatsUserSelection, so no choice carries over from one test to the next. Picks change a
 * pending choice of users or groups, Apply turns it into the query part, and ResetPending goes
 * back to what was applied last. Listing, searching and sorting work on plain vectors of users
 * that the helpers below build and flatten into string lists, where order counts.
 */
#include "stats/StatsUserSelection.h"

#include "tests/support/QStringPrinter.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {
// The names are decoded as UTF-8, which the accented name in the sorting test needs. Parts left
// out become empty strings.
GetUsersInGroupUser U(const char* id, const char* first, const char* last = "", const char* baseline = "")
{
    return {id, QString::fromUtf8(first), QString::fromUtf8(last), baseline};
}
// The trim lets a user with an empty last name compare as the bare first name.
QStringList Names(const std::vector<GetUsersInGroupUser>& users)
{
    QStringList out;
    for (const auto& u : users) out << StatsUserSelection::FullName(u).trimmed();
    return out;
}
QStringList Ids(const std::vector<GetUsersInGroupUser>& users)
{
    QStringList out;
    for (const auto& u : users) out << u.sVXoUserId;
    return out;
}
// PickOpenGroup takes no argument and works on the group opened last, so each pick needs its own
// OpenGroup first. The last group stays open afterwards, and callers rely on that.
void PickGroups(StatsUserSelection& s, int count)
{
    for (int i = 1; i <= count; ++i) {
        s.OpenGroup(QStringLiteral("g%1").arg(i), QStringLiteral("Group %1").arg(i));
        s.PickOpenGroup();
    }
}

TEST(StatsUserSelectionTest, AppliedChoiceAsQueryPart)
{
    struct Row {
        const char* name;
        std::vector<GetUsersInGroupUser> users;
        std::vector<StatsPickedGroup> groups;
        bool groupsAllowed;
        const char* query;
    } rows[] = {
        {"nothing", {}, {}, true, ""},
        {"users in picking order", {U("u12", "A"), U("u4", "B"), U("u9", "C")}, {}, true, "&Users=u12,u4,u9"},
        {"the all entry", {U("all", "ALL")}, {}, true, "&Users=all"},
        {"groups", {}, {{"g2", "Red"}, {"g1", "Blue"}}, true, "&Groups=g2,g1"},
        {"every user as a group", {}, {{"all", "All Users"}}, true, "&Groups=all"},
        {"groups not allowed", {}, {{"g2", "Red"}}, false, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        StatsUserSelection s;
        // The lists are set directly, past the rules of picking, so that a row can hold groups
        // while groups are not allowed.
        s.AbleSelectGroups = r.groupsAllowed;
        s.SelectedUsers = r.users;
        s.SelectedGroups = r.groups;
        EXPECT_EQ(s.GetAppliedUsersForAPI(), "");  // pending until applied
        s.Apply();
        EXPECT_EQ(s.GetAppliedUsersForAPI(), r.query);
    }
}

TEST(StatsUserSelectionTest, UsersOrGroupsNeverBothTenAtMost)
{
    StatsUserSelection s;
    PickGroups(s, 3);
    // Ten is the limit for either kind, so three groups leave 10 - 3 = 7.
    EXPECT_EQ(s.CounterText(), " 3 GROUPS SELECTED • 7 LEFT");
    EXPECT_EQ(s.Chips(), QStringList({"Group 1", "Group 2", "Group 3"}));
    EXPECT_FALSE(s.PickOpenGroup());  // group 3 again

    // Picking a user empties the groups, so the counter changes its word as well as its number: 10
    // - 1 = 9 left.
    EXPECT_TRUE(s.PickUser(U("u1", "Riley", "Fox")));
    EXPECT_TRUE(s.SelectedGroups.empty());
    EXPECT_EQ(s.CounterText(), " 1 USERS SELECTED • 9 LEFT");
    EXPECT_FALSE(s.PickUser(U("u1", "Riley", "Fox")));

    s.OpenGroup("g5", "Group 5");
    EXPECT_TRUE(s.PickOpenGroup());
    EXPECT_TRUE(s.SelectedUsers.empty());
    // The ALL row stands for the open group itself, and group 5 has just been picked.
    EXPECT_TRUE(s.IsRowDisabled(StatsUserSelection::AllRow()));

    // Every user replaces the groups; a real group afterwards replaces every user.
    s.OpenGroup("all", "All Users");
    EXPECT_TRUE(s.PickOpenGroup());
    EXPECT_EQ(s.Chips(), QStringList({"All Users"}));
    s.OpenGroup("g7", "Group 7");
    EXPECT_TRUE(s.PickOpenGroup());
    EXPECT_EQ(s.Chips(), QStringList({"Group 7"}));

    // Starting from an empty list makes the ten exactly g1 to g10, so g11 is the first one past
    // the limit.
    s.SelectedGroups.clear();
    PickGroups(s, 10);
    s.OpenGroup("g11", "Group 11");
    EXPECT_FALSE(s.PickOpenGroup());
    EXPECT_EQ(s.CounterText(), " 10 GROUPS SELECTED • 0 LEFT");
    s.SelectedGroups.clear();
    for (int i = 0; i < 10; ++i) s.PickUser({QString::number(i), "N", {}, {}});
    EXPECT_FALSE(s.PickUser(U("u11", "Eleven")));
    EXPECT_EQ(s.CounterText(), " 10 USERS SELECTED • 0 LEFT");
}

TEST(StatsUserSelectionTest, ChipsRemoveTheirOwnEntry)
{
    StatsUserSelection s;
    s.PickUser(U("u1", "Ana"));
    s.PickUser(U("u2", "Ben"));
    s.PickUser(U("u3", "Cy"));
    // A chip's index is its place in the list that is filled: removing 1 from u1, u2, u3 takes u2
    // out and the others close up.
    s.RemoveChip(1);
    EXPECT_EQ(Ids(s.SelectedUsers), QStringList({"u1", "u3"}));
    s.RemoveChip(7);  // no such chip
    EXPECT_EQ(s.SelectedUsers.size(), 2u);
    // Picking groups drops the two users left, so chip 0 is now Group 1.
    PickGroups(s, 2);
    s.RemoveChip(0);
    EXPECT_EQ(s.Chips(), QStringList({"Group 2"}));
}

TEST(StatsUserSelectionTest, ApplyKeepsAChoiceAndOpeningDropsUnappliedEdits)
{
    StatsUserSelection s;
    PickGroups(s, 2);
    s.Apply();
    // This pick empties the pending groups, but the applied ones are kept apart, which is what
    // ResetPending restores from.
    s.PickUser(U("u1", "Ana"));
    s.ResetPending();
    EXPECT_EQ(s.Chips(), QStringList({"Group 1", "Group 2"}));
    EXPECT_TRUE(s.SelectedUsers.empty());
}

TEST(StatsUserSelectionTest, DrawnUsersLeaveTheAppliedGroupsAlone)
{
    StatsUserSelection s;
    PickGroups(s, 1);
    s.Apply();
    std::vector<GetUsersInGroupUser> drawn;
    // Twelve is more than can be picked: the list of drawn users is not held to the limit of ten.
    for (int i = 0; i < 12; ++i) drawn.push_back({QStringLiteral("u%1").arg(i), "N", {}, {}});
    s.RenderUsers(drawn);
    EXPECT_EQ(s.DrawnUsers.size(), 12u);
    EXPECT_EQ(s.GetAppliedUsersForAPI(), "&Groups=g1");
    s.ResetPending();
    EXPECT_TRUE(s.SelectedUsers.empty());
    EXPECT_EQ(s.CounterText(), " 1 GROUPS SELECTED • 9 LEFT");
}

TEST(StatsUserSelectionTest, SearchAcrossTheBlankFiveAtMost)
{
    StatsUserSelection s;
    EXPECT_TRUE(s.Search("riley").empty());  // not loaded yet
    std::vector<GetUsersInGroupUser> all = {U("all", "ALL"), U("u1", "Riley", "Fox"), U("u2", "Allie", "Ray")};
    // Eight users match "sam", so the cut to the first five shows, in the order they were loaded.
    for (int i = 0; i < 8; ++i) all.push_back({QStringLiteral("m%1").arg(i), "Sam", QStringLiteral("Lee%1").arg(i), {}});
    s.SetAllUsers(all);
    // The text is matched without regard to case against first and last name joined by a blank: "y
    // f" is found inside "Riley Fox". Text of blanks alone finds nobody instead of everybody.
    struct Row {
        const char* text;
        QStringList found;
    } rows[] = {
        {"y f", {"Riley Fox"}},
        {"RILEY", {"Riley Fox"}},
        {"   ", {}},
        {"all", {"Allie Ray"}},  // never the "ALL" entry
        {"sam", {"Sam Lee0", "Sam Lee1", "Sam Lee2", "Sam Lee3", "Sam Lee4"}},
        {"zed", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(Names(s.Search(r.text)), r.found);
    }
}

TEST(StatsUserSelectionTest, SortsBaselinesAsNumbersAndNamesByCulture)
{
    StatsUserSelection s;
    // Compared as text, "9.8" would come above "10.2"; as numbers, b comes first from high to low.
    // The three equal baselines keep their given order a, c, e in both directions, and "n/a" ranks
    // below every number.
    const std::vector<GetUsersInGroupUser> users = {U("a", "Ann", "", "9.8"), U("b", "Bob", "", "10.2"),
                                                    U("c", "Cat", "", "9.8"), U("d", "Dan", "", "n/a"),
                                                    U("e", "Eve", "", "9.8")};
    s.List(users);
    EXPECT_EQ(Ids(s.AvailableUsersInGroup), QStringList({"all", "b", "a", "c", "e", "d"}));
    s.List(users, "LOW TO HIGH");
    EXPECT_EQ(Ids(s.AvailableUsersInGroup), QStringList({"all", "d", "a", "c", "e", "b"}));
    EXPECT_EQ(s.CurrentSort, "LOW TO HIGH");
    // With groups not allowed there is no group to pick as a whole, so the "all" entry is left out
    // of the list.
    s.AbleSelectGroups = false;
    s.List(users);  // keeps the current sort
    EXPECT_EQ(Ids(s.AvailableUsersInGroup), QStringList({"d", "a", "c", "e", "b"}));

    // By code point É comes after Z, which would put Émile behind Fanny. French rules compare it
    // as an E first, so Eddy, Émile, Fanny is decided by d before m.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    std::vector<GetUsersInGroupUser> names = {U("f", "Fanny"), U("e", "Émile"), U("d", "Eddy")};
    StatsUserSelection::Sort(names, "A TO Z");
    EXPECT_EQ(Names(names), QStringList({"Eddy", "Émile", "Fanny"}));
    StatsUserSelection::Sort(names, "Z TO A");
    EXPECT_EQ(Names(names), QStringList({"Fanny", "Émile", "Eddy"}));
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}
}
