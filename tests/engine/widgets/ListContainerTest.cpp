/*
 * Checks how a ListContainer makes, shows, hides and reuses the rows of a container widget, and
 * that a row keeps the layout position of its index. The fixture's factory numbers its rows in
 * order of making, so the object name and the count of rows made tell a reused row from a new one.
 * Where positions matter, the container gets its layout before the list asks for a row.
 */
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ListContainer.h"
#include "engine/widgets/LayoutUtility.h"
#include "tests/engine/widgets/WidgetFixture.h"

#include <QVBoxLayout>

namespace {
class ListContainerTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        container = new QWidget(window.get());
        container->show();
    }
    QWidget* container = nullptr;
    // Rows made so far by Factory(), and also the number in the next row's name: after three rows
    // the next is "row3".
    int made = 0;
    ListContainer::RowFactory Factory()
    {
        return [this](QWidget* parent) {
            auto* row = new QWidget(parent);
            row->setObjectName(QString("row%1").arg(made++));
            // The 20 px height is what the position arithmetic of the last test counts on.
            row->setMinimumSize(10, 20);
            return row;
        };
    }
};
}

// A list fills a row between Prepare and Show: a new or trimmed row waits hidden in its place,
// a row already shown stays shown.
TEST_F(ListContainerTest, APreparedRowWaitsHiddenInItsPlaceUntilShown)
{
    container->setLayout(new QVBoxLayout);
    ListContainer list(container, Factory());
    QWidget* r1 = list.Prepare(1);
    ASSERT_TRUE(r1);
    EXPECT_TRUE(r1->isHidden());
    EXPECT_EQ(container->layout()->indexOf(r1), 1);
    // Row 0 was made as well, to hold the place before row 1, and neither counts as visible yet.
    EXPECT_EQ(list.VisibleCount(), 0);
    list.Show(1);
    EXPECT_FALSE(r1->isHidden());
    EXPECT_EQ(list.Prepare(1), r1);
    EXPECT_FALSE(r1->isHidden()) << "filled again while shown";
    list.Trim(0);
    EXPECT_EQ(list.Prepare(1), r1);
    EXPECT_TRUE(r1->isHidden());
    list.Show(1);
    EXPECT_EQ(list.VisibleCount(), 1);
    // The first Prepare(1) made rows 0 and 1; trimming and preparing again made none.
    EXPECT_EQ(made, 2);
}

TEST_F(ListContainerTest, RowsArePooledAndReusedInOrder)
{
    for (QLayout* layout : {static_cast<QLayout*>(new QVBoxLayout),
                            static_cast<QLayout*>(new LayoutGroup(LayoutGroup::Direction::Vertical))}) {
        made = 0;
        // A widget refuses a second layout while it still has one, so the old one must go first.
        // On the first pass this deletes null, which does nothing.
        delete container->layout();
        container->setLayout(layout);
        ListContainer list(container, Factory());
        QWidget* r2 = list.Row(2);  // rows 0 and 1 are made first, hidden until asked for
        EXPECT_EQ(list.RowCount(), 3);
        EXPECT_EQ(r2->objectName(), QString("row2"));
        EXPECT_EQ(list.VisibleCount(), 1);
        QWidget* r0 = list.Row(0);
        list.Row(1);
        EXPECT_EQ(layout->indexOf(r0), 0);
        EXPECT_EQ(layout->indexOf(r2), 2);

        list.Trim(1);  // the next fill has one item
        EXPECT_EQ(list.VisibleCount(), 1);
        EXPECT_FALSE(r0->isHidden());
        EXPECT_EQ(list.Row(0), r0) << "reused, not rebuilt";
        EXPECT_EQ(list.Row(2), r2);
        EXPECT_EQ(made, 3);
        list.Clear();
        EXPECT_EQ(list.RowCount(), 0);
        // Rows 0 to 2 took the first three numbers, so "row3" proves a fresh row; a reused one
        // would still be called "row0".
        EXPECT_EQ(list.Row(0)->objectName(), QString("row3"));
        Step();  // the cleared rows go at the end of the frame
    }
}

TEST_F(ListContainerTest, ARowDestroyedElsewhereIsMadeAgainInItsPlace)
{
    container->setLayout(new QVBoxLayout);
    ListContainer list(container, Factory());
    list.Row(2);
    // Deleting the widget also takes it out of the layout, so the list has to put the new row back
    // at index 1 rather than at the end.
    delete list.Row(1);
    QWidget* again = list.Row(1);
    EXPECT_EQ(container->layout()->indexOf(again), 1);
    EXPECT_EQ(list.RowCount(), 3);
}

TEST_F(ListContainerTest, NoFactoryOrNegativeIndexGivesNothing)
{
    ListContainer list(container, {});
    EXPECT_EQ(list.Row(0), nullptr);
    ListContainer list2(container, Factory());
    EXPECT_EQ(list2.Row(-1), nullptr);
    list2.Trim(-3);
    list2.Clear();
}

TEST_F(ListContainerTest, RowsGoBeforeItemsAfterThemAndAfterARowDestroyedBelow)
{
    auto* layout = new QVBoxLayout;
    container->setLayout(layout);
    layout->addStretch(1);  // a screen's filler under its rows
    ListContainer list(container, Factory());
    for (int i = 0; i < 4; ++i) list.Row(i);
    ASSERT_EQ(layout->count(), 5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(layout->itemAt(i)->widget(), list.At(i));
    EXPECT_NE(layout->itemAt(4)->spacerItem(), nullptr);

    delete list.At(0);  // gone elsewhere: the next ask makes it again, first
    QWidget* again = list.Row(3);
    // Four rows from the first fill plus the new row 0: asking for row 3 fills the gap below it
    // and leaves the other rows alone.
    EXPECT_EQ(made, 5);
    EXPECT_EQ(layout->indexOf(list.At(0)), 0);
    EXPECT_EQ(layout->indexOf(again), 3);
    EXPECT_TRUE(list.At(0)->isHidden()) << "made again, shown only when asked for";
    list.Row(4);
    EXPECT_EQ(layout->indexOf(list.At(4)), 4);
    EXPECT_NE(layout->itemAt(5)->spacerItem(), nullptr);
}

TEST_F(ListContainerTest, AFactoryThatAddsItsRowToTheLayoutGetsItPlacedOnce)
{
    auto* layout = new QVBoxLayout;
    container->setLayout(layout);
    ListContainer list(container, [](QWidget* parent) {
        auto* row = new QWidget(parent);
        // The row is already in the layout when the list receives it, so adding it once more would
        // push the count above 3.
        parent->layout()->addWidget(row);
        return row;
    });
    for (int i = 0; i < 3; ++i) list.Row(i);
    EXPECT_EQ(layout->count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(layout->indexOf(list.At(i)), i);
}

TEST_F(ListContainerTest, TheLayoutAppliesAfterAFillAndMouseEventsStillReachTheRows)
{
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ListContainer list(container, Factory());
    for (int i = 0; i < 200; ++i) list.Row(i);
    list.Trim(200);
    EXPECT_TRUE(layout->isEnabled());
    EXPECT_FALSE(container->testAttribute(Qt::WA_TransparentForMouseEvents));
    // 200 rows of 20 px without margins or spacing fill 4000 px, so row 199 starts at 3980. The
    // point at y = 145 falls in row 7, which covers 140 to 159.
    container->resize(100, 200 * 20);
    layout->activate();
    EXPECT_EQ(list.At(199)->y(), 199 * 20);
    EXPECT_EQ(container->childAt(5, 20 * 7 + 5), list.At(7));
}
