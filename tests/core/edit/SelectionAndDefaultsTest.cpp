// The pure parts of the writes: the bulk selection suffix, the escaping of typed values, the
// member defaults and the reading of a sub-account refusal.
#include "core/edit/DataEditManager.h"
#include "core/edit/MemberDefaults.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// One bulk selection and the exact suffix it must give. With areAllSelected set, items holds the
// rows to leave out, and the suffix says exclude=True; otherwise items holds the picked rows
// themselves.
struct SuffixRow {
    const char* name;
    QStringList items;
    bool areAllSelected;
    QString filter;
    QString paramName;
    QString expected;
};

// GoogleTest finds this through argument-dependent lookup and prints the row's name in a failure,
// not the raw bytes of the struct.
void PrintTo(const SuffixRow& row, std::ostream* os) { *os << row.name; }

class SelectionSuffix : public ::testing::TestWithParam<SuffixRow> {};

TEST_P(SelectionSuffix, Builds)
{
    const SuffixRow& r = GetParam();
    // The filter brings its own leading "&" and is appended as it stands, after exclude. Ids are
    // escaped one by one before joining, so in grp%267,a%2Cb the one bare comma is the separator
    // between two ids.
    EXPECT_EQ(DataEditManager::GetParameterListItems(r.items, r.areAllSelected, r.filter, r.paramName), r.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edit, SelectionSuffix,
    ::testing::Values(
        SuffixRow{"PickedRows", {"a1", "b2"}, false, "", "Users", "&Users=a1,b2&exclude=False"},
        SuffixRow{"SelectAllButOneWithFilter", {"c3"}, true, "&Groups=g1", "ids", "&ids=c3&exclude=True&Groups=g1"},
        SuffixRow{"SelectAllNothingUnticked", {}, true, "", "users", "&users=&exclude=True"},
        SuffixRow{"SelectAllWithUntickedAndTwoFilters",
                  {"a1", "b2"},
                  true,
                  "&Groups=g1&Search=lee",
                  "Users",
                  "&Users=a1,b2&exclude=True&Groups=g1&Search=lee"},
        SuffixRow{"NothingPicked", {}, false, "", "Users", "&Users=&exclude=False"},
        // An id with a query's own characters stays one value.
        SuffixRow{"IdsArePercentEncoded", {"grp&7", "a,b"}, false, "", "ids", "&ids=grp%267,a%2Cb&exclude=False"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EscapeQueryValue, EscapesWhatAQueryWouldMisread)
{
    // A plus sign has to become %2B, because form decoding reads a bare "+" as a blank.
    EXPECT_EQ(DataEditManager::EscapeQueryValue("ann+1@example.org"), "ann%2B1%40example.org");
    EXPECT_EQ(DataEditManager::EscapeQueryValue("a&b=c d@x.org"), "a%26b%3Dc%20d%40x.org");
    EXPECT_EQ(DataEditManager::EscapeQueryValue("plain-name_1.x~"), "plain-name_1.x~");
}

// Returns an optional so that a loaded record and std::nullopt, for no record, go through the same
// parameter.
std::optional<OrgInfoDetails> Org(int target, int duration, float threshold)
{
    OrgInfoDetails d;
    d.DefaultTarget = target;
    d.DefaultTrialDuration = duration;
    d.DefaultThreshold = threshold;
    return d;
}

TEST(MemberDefaults, FormValueThenOrganisationThenFallback)
{
    struct Row {
        int formValue;
        std::optional<OrgInfoDetails> org;
        int target;
        int duration;
    };
    // One form value is fed to both functions, so each row checks two chains. Zero and negative
    // numbers count as open at every step: 0 with Org(-4, -1, 1) passes the form and the
    // organisation and ends at 2 and 6.
    const Row rows[] = {
        {5, Org(3, 9, 1), 5, 5},    // the form wins
        {0, Org(0, 9, 1), 2, 9},    // target 0 everywhere gives 2
        {-1, Org(3, 9, 1), 3, 9},   // duration -1 takes the organisation's 9
        {0, Org(-4, -1, 1), 2, 6},  // nothing usable anywhere
        {0, std::nullopt, 2, 6},    // no organisation record loaded
    };
    for (const Row& r : rows) {
        EXPECT_EQ(MemberDefaults::Target(r.formValue, r.org), r.target);
        EXPECT_EQ(MemberDefaults::TrialDuration(r.formValue, r.org), r.duration);
    }
}

TEST(MemberDefaults, ThresholdIsClampedToItsRange)
{
    struct Row {
        float organisation;
        float expected;
    };
    // The range is 0.5 to 5 with both ends included. A value outside it gives 1 and not the nearer
    // end, so 5.01 becomes 1 and not 5. NaN fails every ordered comparison, so it needs a row of
    // its own.
    const Row rows[] = {{0.4f, 1.0f},
                        {0.5f, 0.5f},
                        {2.5f, 2.5f},
                        {5.0f, 5.0f},
                        {5.01f, 1.0f},
                        {-3.0f, 1.0f},
                        {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
    for (const Row& r : rows)
        EXPECT_FLOAT_EQ(MemberDefaults::Threshold(Org(0, 0, r.organisation)), r.expected) << r.organisation;
    EXPECT_FLOAT_EQ(MemberDefaults::Threshold(std::nullopt), 1.0f);
}

TEST(AddressesInUse, TakesTheParenthesisedListAsItCame)
{
    EXPECT_EQ(DataEditManager::AddressesInUse("Already in use (a@x.org,b@y.org)"), (QStringList{"a@x.org", "b@y.org"}));
    // A blank after the comma stays with the second address.
    EXPECT_EQ(DataEditManager::AddressesInUse("already in use (A@x.org, b@y.org)"),
              (QStringList{"A@x.org", " b@y.org"}));
    // First "(" to last ")".
    EXPECT_EQ(DataEditManager::AddressesInUse("in use (a@x.org (old)) here"), QStringList{"a@x.org (old)"});
    // No parentheses gives an empty optional, which a caller can tell apart from a list.
    EXPECT_EQ(DataEditManager::AddressesInUse("already in use"), std::nullopt);
}
}  // namespace
