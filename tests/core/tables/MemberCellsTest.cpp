// What a member row's cells say, and the filter panels' entries built from the organisation
// record.
#include "core/tables/MemberCells.h"
#include "core/tables/MemberFilterContent.h"
#include "core/tables/TableColumnActivity.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScopedTimeZone.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {
// The name and email stay fixed, so a cell's text tells which of the two it was built from.
OrgUser User(const QString& status, bool invite = false, bool pays = false)
{
    OrgUser u;
    u.FirstName = "Kim";
    u.LastName = "Osei";
    u.Email = "kim@example.org";
    u.CurStatus = status;
    u.IsInvite = invite;
    u.IsB2B2C = pays;
    return u;
}

// Keeps the keys in their order and drops the labels, so one comparison checks both the choice of
// entries and their sorting.
std::vector<QString> Keys(const FilterContent& content)
{
    std::vector<QString> keys;
    for (const auto& [key, label] : content) keys.push_back(key);
    return keys;
}
}

TEST(MemberCellsTest, NameStatusAndBillingByRowKind)
{
    // An invitation shows its email in place of a name. Only status "0" counts as active; "1" and
    // the unknown "7" both read Deactivated. Billing is filled for active members alone, which is
    // why the deactivated row stays blank although its IsB2B2C is true.
    struct Case {
        const char* row;
        OrgUser user;
        QString name, status, billing;
        bool active;
    } cases[] = {
        {"an invitation", User("2", true), "kim@example.org", "Awaiting Registration", "", false},
        {"an active member paid for", User("0"), "Kim Osei", "Activated", "Organization", true},
        {"an active member who pays", User("0", false, true), "Kim Osei", "Activated", "User", true},
        {"a deactivated member", User("1", false, true), "Kim Osei", "Deactivated", "", false},
        {"an unknown status", User("7"), "Kim Osei", "Deactivated", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MemberCells::Name(c.user), c.name) << c.row;
        EXPECT_EQ(MemberCells::Status(c.user), c.status) << c.row;
        EXPECT_EQ(MemberCells::Billing(c.user), c.billing) << c.row;
        EXPECT_EQ(MemberCells::IsActive(c.user), c.active) << c.row;
    }
    EXPECT_EQ(MemberCells::RowNumber(11), "11.");
}

TEST(MemberCellsTest, UserTypeMatchesCaseSensitively)
{
    // The fallback is "Full": it answers for an empty type, for "3d_full" and for "Baseline" with
    // a capital B. The flag changes just the external label, from External to Remote.
    // "baseline_external" shows Baseline, so the external part does not win there.
    struct Case {
        QString type;
        bool local;
        QString shown;
    } cases[] = {
        {"baseline", false, "Baseline"},          {"Baseline", false, "Full"},
        {"external_trial", false, "External"},    {"external_trial", true, "Remote"},
        {"baseline_external", false, "Baseline"}, {"", false, "Full"},
        {"3d_full", true, "Full"},
    };
    for (const Case& c : cases) EXPECT_EQ(MemberCells::UserType(c.type, c.local), c.shown) << c.type.toStdString();
}

TEST(MemberCellsTest, DateCreatedInLocalTimeOrNA)
{
    // The result depends on the zone, so it is pinned. Toronto is five hours behind UTC in
    // February: 02:30 on 1 February is 21:30 on 31 January, while 12:00 is 07:00 on the same day.
    ScopedTimeZone zone("America/Toronto");
    EXPECT_EQ(MemberCells::DateCreated("2025-02-01 02:30:00.000 +00:00"), "Jan 31, 2025");
    EXPECT_EQ(MemberCells::DateCreated("2025-02-01 12:00:00.000 +00:00"), "Feb 01, 2025");
    EXPECT_EQ(MemberCells::DateCreated(""), "N/A");
    EXPECT_EQ(MemberCells::DateCreated("   "), "N/A");
}

TEST(MemberCellsTest, ProgramTitleByNormalisedIdElseTheIdItself)
{
    // Ids are trimmed and lower-cased both when stored and when looked up, so " VXP-Core " and
    // "vxp-core" are one key. The first entry with a key keeps it, and the second title is
    // ignored.
    ProgramTitles titles;
    titles.Rebuild(std::vector<OrgInfoProgram>{{" VXP-Core ", "Core Vision", "core"},
                                               {"vxp-core", "Shadowed duplicate", "core"},
                                               {"vxp-speed", "Speed", "core"}});
    EXPECT_EQ(titles.Title(" vxp-core"), "Core Vision");
    EXPECT_EQ(titles.Title("VXP-SPEED "), "Speed");
    // An id that is not found comes back in its normalised form, not as it was passed in.
    EXPECT_EQ(titles.Title(" VXP-Gone "), "vxp-gone");
    EXPECT_EQ(titles.Title(""), "");
    titles.Rebuild(std::nullopt);  // a record without programs
    // A rebuild replaces the earlier titles instead of adding to them, so "vxp-speed" has lost the
    // title it had above.
    EXPECT_EQ(titles.Title("vxp-speed"), "vxp-speed");
}

TEST(MemberFilterContentTest, AllFirstThenTheRecordSortedByName)
{
    // Names sort in the user's culture: letter case does not come first.
    const QLocale before;
    // The default locale belongs to the whole process. The QLocale above captured the old one and
    // puts it back at the end, so other tests do not inherit this setting.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto groups = MemberFilterContent::Groups({{"g-3", "Zebras", ""}, {"g-1", "ants", ""}, {"g-2", "Bees", ""}});
    // Plain character order would put "Bees" and "Zebras" before "ants"; the culture's order gives
    // ants, Bees, Zebras. ALL is placed ahead of the sorted entries and takes no part in the
    // sorting.
    EXPECT_EQ(Keys(groups), (std::vector<QString>{"ALL", "g-1", "g-2", "g-3"}));
    EXPECT_EQ(groups[0].second, "ALL");

    const std::vector<OrgInfoAdmin> admins = {{"tr-1", "Zoe", "Adams", "0"}, {"tr-2", "Ben", "Cole", "1"},
                                              {"tr-3", "Ana", "Diaz", "0"}};
    // Passing true leaves out tr-2, whose status is "1"; passing false keeps it. The order follows
    // the shown name, first name first: Ana, Ben, Zoe. Sorting by last name would give the
    // reverse, Adams, Cole, Diaz.
    EXPECT_EQ(Keys(MemberFilterContent::Admins(admins, true)), (std::vector<QString>{"ALL", "tr-3", "tr-1"}));
    EXPECT_EQ(Keys(MemberFilterContent::Admins(admins, false)), (std::vector<QString>{"ALL", "tr-3", "tr-2", "tr-1"}));
    EXPECT_EQ(MemberFilterContent::Admins(admins, true)[1].second, "Ana Diaz");

    // A record without programs still yields the ALL entry, so the panel is not empty.
    EXPECT_EQ(Keys(MemberFilterContent::Programs(std::nullopt)), std::vector<QString>{"ALL"});
    EXPECT_EQ(MemberFilterContent::UserType(true).back().second, "Remote");
    EXPECT_EQ(MemberFilterContent::UserType(false).back().second, "External");
    EXPECT_EQ(Keys(MemberFilterContent::Status()), (std::vector<QString>{"ALL", "0", "1", "2"}));
    EXPECT_EQ(Keys(MemberFilterContent::Activity()).size(), 6u);
    QLocale::setDefault(before);
}

TEST(MemberCellsTest, ActivityBucketsAgainstToday)
{
    // Ages are measured back from the midnight that starts this day, and a limit belongs to the
    // nearer bucket. Midnight on 3 March is exactly 7 days back and falls in bucket 1; one minute
    // earlier it is bucket 2. The limit at 30 days works alike: 8 February at 00:00 is bucket 3, 7
    // February at 23:59 is bucket 4.
    const QDate today(2025, 3, 10);
    struct Case {
        QString lastSession;
        int bucket;
        QString tooltip;
    } cases[] = {
        {"2025-03-03 00:00:00", 1, "Mar 03, 2025"},  // exactly 7 days before midnight
        {"2025-03-02 23:59:00", 2, "Mar 02, 2025"},
        {"2025-02-24 00:00:00", 2, "Feb 24, 2025"},  // exactly 14 days
        {"2025-02-08 00:00:00", 3, "Feb 08, 2025"},  // exactly 30 days
        {"2025-02-07 23:59:00", 4, "Feb 07, 2025"},
        {"", 0, ""},
        {"not a date", 0, ""},
    };
    for (const Case& c : cases) {
        QDateTime parsed;
        EXPECT_EQ(TableColumnActivity::Bucket(c.lastSession, today, &parsed), c.bucket) << c.lastSession.toStdString();
        // Bucket 0 means an empty or unreadable date, so there is no parsed value to compare.
        if (c.bucket > 0) {
            EXPECT_EQ(parsed.toString("MMM dd, yyyy"), c.tooltip) << c.lastSession.toStdString();
        }
    }
}
