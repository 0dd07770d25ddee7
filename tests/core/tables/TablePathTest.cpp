// The page path of the member lists and its filter fragment.
#include "core/tables/TablePath.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
using namespace TableCodes;

// The filter fragment goes on the end exactly as given, so it has to bring its own leading
// ampersand, and an empty one leaves no stray separator behind.
TEST(TablePath, PageParametersComeInTheServicesOrder)
{
    // The fourth argument chooses the direction: true writes asc(...), false writes desc(...).
    // DefaultSortColumn comes out as FirstName.
    EXPECT_EQ(TablePath::Page(Action::Users, 10, 1, true, DefaultSortColumn, "&CurStatus=0,1,2&ShowPending=1"),
              "admin/GetUsers&NumRows=10&PageNum=1&Sort_by=asc(FirstName)&CurStatus=0,1,2&ShowPending=1");
    EXPECT_EQ(TablePath::Page(Action::Groups, 25, 3, false, "LastName", ""),
              "admin/GetGroups&NumRows=25&PageNum=3&Sort_by=desc(LastName)");
}

// One case: the filters handed in and the exact fragment they must produce. The name doubles as
// the test's suffix and as its printed form.
struct FragmentRow {
    const char* name;
    TableFilters filters;
    QString expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FragmentRow. Without it a failing case prints as raw bytes.
void PrintTo(const FragmentRow& row, std::ostream* os) { *os << row.name; }

class Fragment : public ::testing::TestWithParam<FragmentRow> {};

TEST_P(Fragment, FollowsTheTablesKeyOrder)
{
    // UserFilters decides both which keys may appear and in what order, while the map only
    // supplies the values.
    EXPECT_EQ(TablePath::Fragment(GetParam().filters, UserFilters), GetParam().expected);
}

// The lambda turns each row's name into a test name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tables, Fragment,
    ::testing::Values(
        FragmentRow{"NoFilters", {}, ""},
        // Inserted out of order: the table's order decides, not the map's.
        FragmentRow{"TableOrderNotInsertionOrder",
                    {{FilterKey::Status, {"0"}}, {FilterKey::UserType, {"baseline"}}, {FilterKey::Admins, {"tr9", "tr4"}}},
                    "&Admins=tr9,tr4&UserType=baseline&CurStatus=0"},
        FragmentRow{"EmptiedListAddsNothing", {{FilterKey::Groups, {}}, {FilterKey::Status, {"1"}}}, "&CurStatus=1"},
        FragmentRow{"LedByAllAddsNothing", {{FilterKey::Status, {"ALL", "0", "1", "2"}}}, ""},
        FragmentRow{"AllAnywhereAddsNothing", {{FilterKey::LastSessionDate, {"1", "ALL"}}}, ""},
        FragmentRow{"StatusGoesOutAsCurStatus", {{FilterKey::Status, {"0", "1", "2"}}}, "&CurStatus=0,1,2"},
        FragmentRow{"KeysOfOtherTablesAreLeftOut", {{FilterKey::AdminId, {"tr4"}}}, ""},
        // An id the service did not make safe stays one value.
        FragmentRow{"IdsArePercentEncoded", {{FilterKey::Groups, {"grp&7", "a b", "x=1,y"}}},
                    "&Groups=grp%267,a%20b,x%3D1%2Cy"},
        FragmentRow{"PlainIdsUnchanged", {{FilterKey::Groups, {"grp-7_a.b~c"}}}, "&Groups=grp-7_a.b~c"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same AdminId key that the user table drops is written here, because GroupFilters lists it.
TEST(TablePath, GroupsFragmentUsesAdminID)
{
    EXPECT_EQ(TablePath::Fragment({{FilterKey::AdminId, {"tr4", "tr6"}}}, GroupFilters), "&AdminID=tr4,tr6");
}

// Trimming comes before encoding: outer spaces vanish while inner ones become %20. Text of spaces
// alone gives no parameter at all, not an empty Name.
TEST(TablePath, SearchIsTrimmedAndEncoded)
{
    const struct {
        QString text, expected;
    } rows[] = {
        {" Mary-Jo O'Neil ", "&Name=Mary-Jo%20O%27Neil"},
        {"a&Groups=x", "&Name=a%26Groups%3Dx"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& row : rows) EXPECT_EQ(TablePath::Search(Query::Name, row.text), row.expected) << row.text.toStdString();
}

// A leading ALL removes the CurStatus fragment but still gives ShowPending=1, so the flag is read
// from the status list itself. Without a status filter the flag is written as 0, not left out.
TEST(TablePath, ShowPendingFollowsTheAwaitingStatus)
{
    EXPECT_EQ(TablePath::ShowPending({{FilterKey::Status, {"0", "1", "2"}}}), "&ShowPending=1");
    EXPECT_EQ(TablePath::ShowPending({{FilterKey::Status, {"ALL", "0", "1", "2"}}}), "&ShowPending=1");
    EXPECT_EQ(TablePath::ShowPending({{FilterKey::Status, {"0"}}}), "&ShowPending=0");
    EXPECT_EQ(TablePath::ShowPending({}), "&ShowPending=0");
}
}
