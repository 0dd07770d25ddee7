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
    int made = 0;
    ListContainer::RowFactory Factory()
    {
        return [this](QWidget* parent) {
            auto* row = new QWidget(parent);
            row->setObjectName(QString("row%1").arg(made++));
            row->setMinimumSize(10, 20);
            return row;
        };
    }
};
}

TEST_F(ListContainerTest, RowsArePooledAndReusedInOrder)
{
    for (QLayout* layout : {static_cast<QLayout*>(new QVBoxLayout), static_cast<QLayout*>(new LayoutGroup(LayoutGroup::Direction::Vertical))}) {
        made = 0;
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
        EXPECT_EQ(list.Row(0)->objectName(), QString("row3"));
        Step();  // the cleared rows go at the end of the frame
    }
}

TEST_F(ListContainerTest, ARowDestroyedElsewhereIsMadeAgainInItsPlace)
{
    container->setLayout(new QVBoxLayout);
    ListContainer list(container, Factory());
    list.Row(2);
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
