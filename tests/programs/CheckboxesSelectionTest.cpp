/*
 * Checks the selection rules on the bare CheckboxesSelection object, with no widget on screen.
 * Tests fill it through SetItems, change it by key, by index or by typed text, and read the result
 * back as comma-joined titles plus the text of "Other". The two constructor flags decide whether
 * choices exclude each other and whether one must stay on, so expected results differ by flag even
 * for the same input.
 */
#include "programs/widgets/CheckboxesSelection.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
// The wizard's purposes: two service purposes and the "Other" entry with its text field.
std::vector<CheckboxItem> Purposes()
{
    // Order and the null Instance both matter here: an empty key matches the last entry, and text
    // that matches nothing falls back to the last entry too.
    return {{QStringLiteral("pur-focus"), QStringLiteral("Focus"), QStringLiteral("d"), false},
            {QStringLiteral("pur-return"), QStringLiteral("Return to play"), QStringLiteral("d"), false},
            {QString(), QStringLiteral("Other"), QString(), true}};
}

// An empty result means nothing is on, since each entry of Purposes has a title.
QString Selected(const CheckboxesSelection& grid)
{
    QStringList titles;
    for (const CheckboxItem& item : grid.GetSelectedItems()) titles << item.Title;
    return titles.join(QLatin1Char(','));
}

TEST(CheckboxesSelection, SetItemsSelectsByInstanceOrByTheGroupsRule)
{
    const struct {
        const char* label;
        bool hasGroup, forbidsEmpty;
        QString selected;
        QString expected;
    } rows[] = {
        {"match", true, true, QStringLiteral("pur-return"), QStringLiteral("Return to play")},
        {"empty Instance is Other's", false, false, QString(), QStringLiteral("Other")},
        {"no match, group keeps one on", true, true, QStringLiteral("nothing"), QStringLiteral("Focus")},
        {"no match, group allows none", true, false, QStringLiteral("nothing"), QString()},
        {"no match, no group", false, false, QStringLiteral("nothing"), QString()},
    };
    for (const auto& row : rows) {
        // A new object for each row keeps one case's selection from leaking into the next.
        CheckboxesSelection grid(row.hasGroup, row.forbidsEmpty);
        grid.SetItems(Purposes(), row.selected);
        EXPECT_EQ(Selected(grid), row.expected) << row.label;
    }
}

TEST(CheckboxesSelection, SelectItemFallsBackToOtherWithTheText)
{
    CheckboxesSelection grid(true, true);
    // The empty key turns "Other" on first, so the next call also has to turn it off again within
    // the group.
    grid.SetItems(Purposes(), QString());
    grid.SelectItem(QStringLiteral("pur-focus"));
    EXPECT_EQ(Selected(grid), QStringLiteral("Focus"));
    EXPECT_EQ(grid.GetOtherFieldValue(), QString());

    // No Instance equals this text, so it is taken as a purpose in the user's own words and kept
    // as the text of "Other".
    grid.SelectItem(QStringLiteral("Pre-season sharpening"));
    EXPECT_EQ(Selected(grid), QStringLiteral("Other"));
    EXPECT_EQ(grid.GetOtherFieldValue(), QStringLiteral("Pre-season sharpening"));

    grid.SelectFirstItem();
    EXPECT_EQ(Selected(grid), QStringLiteral("Focus"));
    EXPECT_EQ(grid.GetOtherFieldValue(), QString());
}

TEST(CheckboxesSelection, WithoutATextFieldTheOtherValueIsEmpty)
{
    CheckboxesSelection grid;
    std::vector<CheckboxItem> items = Purposes();
    items.pop_back();
    grid.SetItems(items, QString());
    // The fallback picks the last item whether or not it has a text field; without one the typed
    // text is dropped.
    grid.SelectItem(QStringLiteral("typed"));
    EXPECT_EQ(grid.GetOtherFieldValue(), QString());
    EXPECT_EQ(Selected(grid), QStringLiteral("Return to play"));  // the last item
}

TEST(CheckboxesSelection, WithoutAGroupSeveralMayBeOn)
{
    CheckboxesSelection grid;
    grid.SetItems(Purposes(), QStringLiteral("pur-focus"));
    grid.SetOn(1, true);
    EXPECT_EQ(Selected(grid), QStringLiteral("Focus,Return to play"));
    grid.SetOn(0, false);
    grid.SetOn(1, false);
    EXPECT_EQ(Selected(grid), QString());
}
// Fixed: a purpose typed into "Other" while another purpose was on was silently not the one
// saved. Typing turns "Other" on (alone in a group); spaces only change nothing.
TEST(CheckboxesSelection, TypingIntoOtherSelectsIt)
{
    const struct {
        bool hasGroup;
        QString typed, expected;
    } rows[] = {
        {true, "Pre-season", "Other"},
        {true, "   ", "Focus"},
        {false, "Pre-season", "Focus,Other"},
    };
    for (const auto& row : rows) {
        CheckboxesSelection grid(row.hasGroup, false);
        grid.SetItems(Purposes(), QStringLiteral("pur-focus"));
        grid.TypeOtherText(row.typed);
        EXPECT_EQ(Selected(grid), row.expected) << row.typed.toStdString();
        // The text is returned exactly as typed even when it selects nothing: three spaces leave
        // "Focus" on but are still the field's value.
        EXPECT_EQ(grid.GetOtherFieldValue(), row.typed);
    }
}
}  // namespace
