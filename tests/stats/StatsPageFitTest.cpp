// The statistics page in the room the organisation dashboard gives its pages in the 1440×900
// window: the three cards leave the panel buttons their full height, the page asks no more
// height than that room (more squeezes the dashboard's tabs) and each card's list shows rows.
#include "tests/stats/StatsPageFixture.h"

#include "engine/widgets/ScrollView.h"

namespace {
using StatsPageFitTest = StatsPageFixture;

// The dashboard's pages room in the 1440×900 window, under the top bar and the page tabs.
constexpr QSize kPageRoom{1000, 680};

ScrollView* ScrollOf(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* scroll = qobject_cast<ScrollView*>(w)) return scroll;
    return nullptr;
}

TEST_F(StatsPageFitTest, TheCardsFitUnderTheButtonsAndListThreeRowsEach)
{
    Open();
    host->setGeometry(QRect(QPoint(), kPageRoom));
    Step();
    Step();
    EXPECT_LE(host->minimumSizeHint().height(), kPageRoom.height());
    for (Button* button : {page->view.FiltersButton.data(), page->view.UsersButton.data()}) {
        ASSERT_TRUE(button);
        EXPECT_GE(button->height(), button->sizeHint().height()) << button->Text().toStdString();
    }
    for (const QPointer<StatsGraph>& graph : page->graphs) {
        ASSERT_TRUE(graph);
        StatsGraphRowView* row = graph->view.Users.At(0);
        ASSERT_TRUE(row && row->root);
        ScrollView* list = ScrollOf(row->root);
        ASSERT_TRUE(list);
        EXPECT_GE(list->viewport()->height(), 3 * row->root->height()) << graph->metaObject()->className();
    }
}
}
