// The designer's two list widgets on screen: pooled rows, the toggles following the
// selection rules, the "Other" field, numbering and the positions a filtered list reports.
#include "programs/widgets/ActionButtonList.h"
#include "programs/widgets/CheckboxesGrid.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
// "Other" comes on top of the count, so Purposes(3) gives four rows and "Other" is in Row(3).
std::vector<CheckboxItem> Purposes(int count, bool withOther = true)
{
    std::vector<CheckboxItem> items;
    for (int i = 0; i < count; ++i)
        items.push_back({QString("pur-%1").arg(i), QString("Purpose %1").arg(i), QString("About %1").arg(i), false});
    if (withOther) items.push_back({QString(), QStringLiteral("Other"), QString(), true});
    return items;
}

class ListWidgetsTest : public EngineFixture {
protected:
    // The scene's view becomes the parent and so owns the widget; tests must not delete it. The
    // show call is needed because Qt does not by itself show a child added to a parent that is
    // already visible.
    template <class W, class... A>
    W* Make(A&&... args)
    {
        auto* w = new W(CurrentScene().View(), std::forward<A>(args)...);
        w->show();
        return w;
    }
};

TEST_F(ListWidgetsTest, CheckboxRowsAreReusedInOrderAndExtraOnesHidden)
{
    auto* grid = Make<CheckboxesGrid>();
    grid->SetItems(Purposes(3), "pur-1");
    ASSERT_EQ(grid->RowsMade(), 4);
    // Kept to prove by address that later fills use the same widget again and do not build a new
    // one.
    QWidget* firstToggle = grid->Row(0)->toggle;
    EXPECT_TRUE(grid->Row(1)->toggle->IsOn());
    EXPECT_FALSE(grid->Row(0)->toggle->IsOn());
    // isVisibleTo asks about the row within the grid, so the answer does not depend on the window
    // being on screen.
    EXPECT_TRUE(grid->Row(3)->inputField->isVisibleTo(grid));
    EXPECT_FALSE(grid->Row(0)->inputField->isVisibleTo(grid));

    grid->SetItems(Purposes(1, false), "none");
    EXPECT_EQ(grid->RowsMade(), 4) << "fewer items hide rows, they make none";
    EXPECT_EQ(grid->Row(0)->toggle.data(), firstToggle);
    EXPECT_EQ(grid->Row(0)->title->Text(), "Purpose 0");
    EXPECT_FALSE(grid->Row(0)->toggle->IsOn()) << "no toggle group: nothing selected";
    EXPECT_EQ(grid->GetOtherFieldValue(), "") << "no item has a text field";
    EXPECT_FALSE(grid->OtherField());

    grid->SetItems(Purposes(5), "");
    // Five purposes and "Other" need six rows: the four already made are reused and two are added.
    EXPECT_EQ(grid->RowsMade(), 6);
    EXPECT_EQ(grid->Row(0)->toggle.data(), firstToggle);
    EXPECT_TRUE(grid->Row(5)->toggle->IsOn()) << "the empty Instance is the Other entry's";
}

TEST_F(ListWidgetsTest, AGroupThatForbidsAnEmptyChoiceSelectsTheFirstItem)
{
    // Both options are on: choices exclude each other, and one must stay on.
    auto* grid = Make<CheckboxesGrid>(CheckboxesGrid::Options{true, true});
    grid->SetItems(Purposes(2), "nothing-like-it");
    EXPECT_TRUE(grid->Row(0)->toggle->IsOn());
    grid->Row(1)->toggle->SetIsOn(true);
    EXPECT_FALSE(grid->Row(0)->toggle->IsOn());
    ASSERT_EQ(grid->GetSelectedItems().size(), 1u);
    EXPECT_EQ(grid->GetSelectedItems()[0].Instance, "pur-1");
    // Switching off the only choice is refused, so the toggle goes straight back on.
    grid->Row(1)->toggle->SetIsOn(false);
    EXPECT_TRUE(grid->Row(1)->toggle->IsOn()) << "the group keeps one on";
}

TEST_F(ListWidgetsTest, OtherTakesAPurposeThatIsNoInstanceAndWhatIsTyped)
{
    auto* grid = Make<CheckboxesGrid>(CheckboxesGrid::Options{true, true});
    grid->SetItems(Purposes(2), "");
    grid->SelectItem("Pre-season sharpening");
    EXPECT_TRUE(grid->Row(2)->toggle->IsOn());
    EXPECT_FALSE(grid->Row(0)->toggle->IsOn());
    EXPECT_EQ(grid->OtherField()->Text(), "Pre-season sharpening");
    EXPECT_EQ(grid->GetOtherFieldValue(), "Pre-season sharpening");
    grid->OtherField()->SetText("Return after injury");
    EXPECT_EQ(grid->GetOtherFieldValue(), "Return after injury");
    // Choosing a known Instance also clears the typed text, so an old purpose of one's own cannot
    // be read back later.
    grid->SelectItem("pur-0");
    EXPECT_TRUE(grid->Row(0)->toggle->IsOn());
    EXPECT_EQ(grid->GetOtherFieldValue(), "");
    grid->SelectFirstItem();
    EXPECT_TRUE(grid->Row(0)->toggle->IsOn());
    EXPECT_EQ(grid->OtherField()->Text(), "");
    // Typing an own purpose turns "Other" on, and its row shows it.
    grid->OtherField()->SetText("Own words");
    EXPECT_TRUE(grid->Row(2)->toggle->IsOn());
    EXPECT_FALSE(grid->Row(0)->toggle->IsOn());
    ASSERT_EQ(grid->GetSelectedItems().size(), 1u);
    EXPECT_EQ(grid->GetOtherFieldValue(), "Own words");
}

TEST_F(ListWidgetsTest, ActionRowsAreNumberedPooledAndReportShownPositions)
{
    auto* list = Make<ActionButtonList>(true);
    std::vector<std::pair<QString, int>> left, right;
    const std::vector<ActionButtonItem> phases = {
        {"ph-1", "Warm-up", ""}, {"ph-2", "Speed block", "Two weeks"}, {"ph-3", "Speed check", ""}};
    // The first callback belongs to the left button and the second to the text button; each
    // records the Instance with the position it was given.
    list->SetItems(
        phases, [&](const ActionButtonItem& item, int index) { left.emplace_back(item.Instance, index); },
        [&](const ActionButtonItem& item, int index) { right.emplace_back(item.Instance, index); }, "P");
    ASSERT_EQ(list->RowsShown(), 3);
    EXPECT_EQ(list->Row(0)->number->Text(), "P1");
    EXPECT_EQ(list->Row(2)->number->Text(), "P3");
    EXPECT_FALSE(list->Row(0)->description->isVisibleTo(list));
    EXPECT_EQ(list->Row(1)->description->Text(), "Two weeks");
    EXPECT_TRUE(list->EmptyRow()->isVisibleTo(list));
    // The empty row carries the number the next item would get: P4 after three rows, and P3 once
    // the filter leaves two.
    EXPECT_EQ(list->EmptyRowNumber()->Text(), "P4");

    // Matching ignores case: "SPEED" finds "Speed block" and "Speed check".
    list->FilterItems("SPEED");
    ASSERT_EQ(list->RowsShown(), 2);
    EXPECT_EQ(list->Items().size(), 3u) << "a filter leaves the items";
    list->Row(1)->leftButton->Press();
    list->Row(0)->textButton->Press();
    ASSERT_EQ(left.size(), 1u);
    // The reported position counts the shown rows: ph-3 is third in the full list but second after
    // the filter, hence 1. Callers must not use it as an index into Items() while a filter is on.
    EXPECT_EQ(left[0], std::make_pair(QStringLiteral("ph-3"), 1));
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0], std::make_pair(QStringLiteral("ph-2"), 0));
    EXPECT_EQ(list->EmptyRowNumber()->Text(), "P3");

    // This index counts the full list and not the filtered one: 0 removes "Warm-up", which the
    // filter was hiding, and both "Speed" rows stay.
    list->RemoveItem(0);
    EXPECT_EQ(list->RowsShown(), 2);
    EXPECT_EQ(list->RowsMade(), 3) << "rows are kept for later fills";
    EXPECT_EQ(list->Row(0)->text->Text(), "Speed block");
    list->AddItem({"ph-4", "Maintenance", ""});
    list->AddItem({"ph-5", "Retest", ""});
    // Two items were left and two were added, so four rows are needed and one is made beyond the
    // three pooled ones. The filter no longer applies, or "Maintenance" and "Retest" would have
    // had no row.
    EXPECT_EQ(list->RowsMade(), 4);
    EXPECT_EQ(list->Row(3)->number->Text(), "P4");

    // Empty callbacks are accepted, and an empty prefix leaves the bare number.
    list->SetItems(phases, {}, {}, "", true);
    EXPECT_FALSE(list->EmptyRow()->isVisibleTo(list)) << "hidden on request";
    EXPECT_EQ(list->Row(0)->number->Text(), "1");
}
}  // namespace
