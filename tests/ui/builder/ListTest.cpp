// The builder's List: rows are small view structs bound while each row builds, made once and
// reused in order from one fill to the next, hidden past the last item, and still found when
// the view struct that holds them moves into its controller.
#include "ui/builder/Builder.h"

#include "tests/ui/UiFixture.h"

#include <QBoxLayout>

namespace {
// One of these exists for each row that is built. The row's builder binds its labels, and later
// fills reach the widgets through it.
struct NameRow {
    QPointer<Label> name;
    QPointer<Label> score;
};

struct Person {
    QString name;
    int score = 0;
};

struct BoardView {
    ListRows<NameRow> rows;
};

// Runs once for each row made, not for each item, so it leaves the texts empty and just binds the
// labels. The texts come from Show at every fill.
Builder::Item MakeRow(NameRow& row)
{
    using namespace Builder;
    return Row{Text({}, TextStyles::Body()).Name("Name").Bind(row.name), Spacer(),
               Text({}, TextStyles::Caption()).Bind(row.score)};
}

// Runs for each item of a fill. Since rows are reused, it has to set every part that can differ
// between items; a label left out would keep the text of the item shown there before.
void Show(NameRow& row, const Person& p)
{
    row.name->SetText(p.name);
    row.score->SetText(QString::number(p.score));
}

class ListTest : public UiFixture {};
}

TEST_F(ListTest, FillShowsOneBoundRowPerItemInOrder)
{
    using namespace Builder;
    BoardView view;
    QWidget* host = Hidden();
    Column{Text("Board", TextStyles::Heading()), List<NameRow>(view.rows, MakeRow).Spacing(Space::S)}.Fill(host);

    const std::vector<Person> people{{"Ada", 3}, {"Ben", 5}, {"Cy", 8}};
    // Fill returns the number of items it was given, which is also what Count reports afterwards.
    EXPECT_EQ(view.rows.Fill(people, Show), 3);
    ASSERT_EQ(view.rows.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(view.rows.At(i) && view.rows.At(i)->name && view.rows.At(i)->score);
        EXPECT_EQ(view.rows.At(i)->name->Text(), people[i].name);
        EXPECT_EQ(view.rows.At(i)->score->Text(), QString::number(people[i].score));
    }
    auto* column = qobject_cast<QBoxLayout*>(view.rows.Container()->layout());
    ASSERT_TRUE(column);
    EXPECT_EQ(column->spacing(), Space::S);
    // The layout's order must match the item order, since that is the order seen on screen.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(column->itemAt(i)->widget(), view.rows.RowWidget(i)) << "row " << i << " sits at place " << i;
    // Index 3 is one past the last item: At answers with null and does not fail, so callers have
    // to check its result.
    EXPECT_EQ(view.rows.At(3), nullptr);
}

TEST_F(ListTest, RefillReusesRowsAndHidesTheRest)
{
    using namespace Builder;
    BoardView view;
    QWidget* host = Hidden();
    // Counts calls of the row builder, which tells rows that are built from rows that are merely
    // shown again.
    int built = 0;
    Column{List<NameRow>(view.rows, [&](NameRow& row) {
        ++built;
        return MakeRow(row);
    })}.Fill(host);
    host->show();

    view.rows.Fill(std::vector<Person>{{"Ada", 1}, {"Ben", 2}, {"Cy", 3}}, Show);
    // Both the widget and the address of its view struct are kept, to prove that the next fill
    // uses the same row and not an equal new one.
    QWidget* first = view.rows.RowWidget(0);
    NameRow* firstView = view.rows.At(0);
    view.rows.Fill(std::vector<Person>{{"Dee", 4}}, Show);
    EXPECT_EQ(built, 3) << "a shorter fill builds nothing";
    EXPECT_EQ(view.rows.Count(), 1);
    EXPECT_EQ(view.rows.RowWidget(0), first);
    EXPECT_EQ(view.rows.At(0), firstView) << "the same row keeps its view";
    EXPECT_EQ(view.rows.At(0)->name->Text(), "Dee");
    EXPECT_FALSE(view.rows.RowWidget(0)->isHidden());
    // RowWidget still reaches a row that was made but lies past the last item. Count and At follow
    // the items of the latest fill, while Made counts the rows that exist.
    EXPECT_TRUE(view.rows.RowWidget(1)->isHidden());
    EXPECT_TRUE(view.rows.RowWidget(2)->isHidden());

    // Three rows exist, two of them hidden, and the four items need one more: 3 + 1 = 4 built in
    // total. The hidden rows must be shown again.
    view.rows.Fill(std::vector<Person>{{"E", 1}, {"F", 2}, {"G", 3}, {"H", 4}}, Show);
    EXPECT_EQ(built, 4) << "only the one row never made before is built";
    EXPECT_EQ(view.rows.Made(), 4);
    EXPECT_FALSE(view.rows.RowWidget(2)->isHidden());
    EXPECT_EQ(view.rows.At(3)->name->Text(), "H");

    // An empty fill is valid: it returns 0 and At(0) is null, even though four rows have been
    // made.
    EXPECT_EQ(view.rows.Fill(std::vector<Person>{}, Show), 0);
    EXPECT_EQ(view.rows.Count(), 0);
    EXPECT_EQ(view.rows.At(0), nullptr);
}

TEST_F(ListTest, RowsStayReachableAfterTheViewMovesAndAfterARowIsDestroyed)
{
    using namespace Builder;
    BoardView built;
    QWidget* host = Hidden();
    Column{List<NameRow>(built.rows, MakeRow)}.Fill(host);
    // The move comes after the tree was built against built.rows and before the first fill, so the
    // link between the list and its container must not depend on the old struct's address.
    BoardView moved = std::move(built);  // as a controller takes its view struct

    // FillCount has no items and hands the callback just the index, for rows whose data the caller
    // looks up itself.
    moved.rows.FillCount(2, [](NameRow& row, int i) { row.name->SetText(QString::number(i)); });
    ASSERT_EQ(moved.rows.Count(), 2);
    EXPECT_EQ(moved.rows.At(1)->name->Text(), "1");

    // The list is not told about this deletion and has to notice at the next fill that the widget
    // is gone. The replacement takes the old place, so Made stays at 2.
    delete moved.rows.RowWidget(0);  // the screen cleared a row under the list
    moved.rows.FillCount(2, [](NameRow& row, int i) { row.name->SetText("again " + QString::number(i)); });
    ASSERT_EQ(moved.rows.Count(), 2);
    EXPECT_EQ(moved.rows.At(0)->name->Text(), "again 0") << "a destroyed row is built anew";
    EXPECT_EQ(moved.rows.At(1)->name->Text(), "again 1");
    EXPECT_EQ(moved.rows.Made(), 2);
}

TEST_F(ListTest, RowsOfARowAndAFillWithTheIndex)
{
    using namespace Builder;
    BoardView view;
    QWidget* host = Hidden();
    Column{List<NameRow>(view.rows, MakeRow).Across()}.Fill(host);
    std::vector<int> seen;
    // Fill also accepts a callback with a third parameter, the item's index, counted from 0 in
    // item order.
    view.rows.Fill(std::vector<Person>{{"a", 1}, {"b", 2}}, [&](NameRow& row, const Person& p, int index) {
        row.name->SetText(p.name);
        seen.push_back(index);
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    auto* strip = qobject_cast<QBoxLayout*>(view.rows.Container()->layout());
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->direction(), QBoxLayout::LeftToRight);
}
