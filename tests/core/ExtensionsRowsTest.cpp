/*
 * Two helpers for child widgets are checked here: one hands out list rows by index, the other
 * trims a container to a given number of children. ListContainer calls the test's factory for each
 * missing row, so a counter in that factory tells reuse from creation.
 */
#include "core/Extensions.h"
#include "engine/widgets/ListContainer.h"
#include "tests/support/EngineFixture.h"

#include <QLabel>

namespace {
class ExtensionsRowsTest : public EngineFixture {};

int Children(QWidget* w) { return static_cast<int>(w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size()); }
}

TEST_F(ExtensionsRowsTest, PoolFirstChildReusesRowsInOrderAndMakesOneWhenMissing)
{
    auto* box = new QWidget(CurrentScene().View());
    int made = 0;
    ListContainer list(box, [&](QWidget* parent) {
        ++made;
        return new QLabel(parent);
    });
    QWidget* first = Extensions::PoolFirstChild(list, 0);
    EXPECT_EQ(made, 1);
    // Indexes go up one at a time, so 1 and 2 each add a row and made ends at 3.
    for (int i = 1; i < 3; ++i) Extensions::PoolFirstChild(list, i);
    EXPECT_EQ(Extensions::PoolFirstChild(list, 0), first) << "rows are reused";
    EXPECT_EQ(made, 3);
    Extensions::PoolFirstChild(list, 3);
    EXPECT_EQ(made, 4);
}

TEST_F(ExtensionsRowsTest, ClearAllChildrenKeepsTheAskedOnesAndWaitsForTheFrameEnd)
{
    struct Case {
        int keep;
        bool atStart;
        int left;
        QString firstLeft;
    };
    // With labels 0 to 3, keeping one from the end leaves "3"; asking to keep 9 of 4 keeps them
    // all.
    for (Case c : {Case{1, true, 1, "0"}, Case{0, true, 0, ""}, Case{1, false, 1, "3"}, Case{9, true, 4, "0"}}) {
        auto* box = new QWidget(CurrentScene().View());
        for (int i = 0; i < 4; ++i) new QLabel(QString::number(i), box);
        Extensions::ClearAllChildren(box, c.keep, c.atStart);
        EXPECT_EQ(Children(box), 4) << "nothing goes before the frame ends";
        Step();
        EXPECT_EQ(Children(box), c.left) << c.keep << c.atStart;
        if (c.left > 0) {
            auto* first = static_cast<QLabel*>(box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).first());
            EXPECT_EQ(first->text(), c.firstLeft);
        }
    }
}
