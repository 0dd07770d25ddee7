/*
 * Checks a draggable scrollbar and three small layout components against exact pixel sizes and
 * counts. The tests build plain widgets on the fixture's screen, wire a component through its
 * public fields and show the screen, then call Step() where a frame has to pass. The scrollbar
 * tests share one builder, whose listener gathers the raised values for the checks. The number of
 * frames matters, because part of the work is put off until a frame has ended.
 */
#include "ui/layout/ItemWidthResizer.h"
#include "ui/layout/LayoutElementScreenAdapter.h"
#include "ui/layout/LayoutHelper.h"
#include "ui/paging/CustomScrollbar.h"

#include "tests/ui/UiFixture.h"

#include <QApplication>
#include <QMouseEvent>

namespace {
class LayoutAidsTest : public UiFixture {
protected:
    // Builds a track 400 wide between two buttons, holding a scrubber 100 wide, which leaves 300
    // of travel. The bar gets the scrubber and the padding by pointer but finds the buttons by
    // their object names, so those names must stay as they are.
    CustomScrollbar* Scrollbar()
    {
        auto* host = new QWidget(screen);
        host->setGeometry(100, 100, 440, 20);
        auto* left = new Button("<", host);
        left->setObjectName("Left");
        left->setGeometry(0, 0, 20, 20);
        auto* right = new Button(">", host);
        right->setObjectName("Right");
        right->setGeometry(420, 0, 20, 20);
        track = new QWidget(host);
        track->setGeometry(20, 0, 400, 20);
        padding = new QWidget(track);
        scrubber = new QWidget(track);
        scrubber->setGeometry(0, 0, 100, 20);
        auto* bar = Engine::AddComponent<CustomScrollbar>(host);
        bar->scrollbar = scrubber;
        bar->scrollbarPadding = padding;
        screen->show();  // awake already: the scrubber is taken up when first needed
        bar->OnDragScrollbar.AddListener([this](float v) { raised.push_back(v); });
        return bar;
    }
    QWidget* track = nullptr;
    QWidget* padding = nullptr;
    QWidget* scrubber = nullptr;
    std::vector<float> raised;
};

TEST_F(LayoutAidsTest, ScrollbarEndsAndClamping)
{
    CustomScrollbar* bar = Scrollbar();
    ASSERT_TRUE(bar->rightButton && bar->leftButton) << "found by name";
    bar->rightButton->Press();
    EXPECT_EQ(raised.back(), 1);
    EXPECT_FLOAT_EQ(bar->PaddingWidth(), 300) << "track 400 less the scrubber's 100";
    bar->leftButton->Press();
    EXPECT_EQ(raised.back(), 0);
    bar->ScrollTo(-1);
    EXPECT_EQ(raised.back(), 0);
    EXPECT_FLOAT_EQ(bar->PaddingWidth(), 0);
    bar->ScrollTo(0.5f);
    EXPECT_FLOAT_EQ(bar->PaddingWidth(), 150);
    EXPECT_EQ(scrubber->x(), 150);
}

TEST_F(LayoutAidsTest, ScrubberSizeWaitsForTheFirstFrame)
{
    CustomScrollbar* bar = Scrollbar();
    EXPECT_FALSE(bar->firstFrameLoaded);
    bar->ScrollTo(1);
    bar->SetScrubberSize(200, 800);
    EXPECT_FLOAT_EQ(bar->ScrubberWidth(), 100) << "not before the first frame ended";
    Step();
    EXPECT_TRUE(bar->firstFrameLoaded);
    // 200 / 800 * 400 = 100, which equals the starting width. The next call gives 100 / 800 * 400
    // = 50, and at value 1 the padding becomes 400 - 50 = 350.
    EXPECT_FLOAT_EQ(bar->ScrubberWidth(), 100) << "a quarter of the track";
    bar->SetScrubberSize(100, 800);
    EXPECT_FLOAT_EQ(bar->ScrubberWidth(), 50);
    EXPECT_FLOAT_EQ(bar->PaddingWidth(), 350) << "the value re-applied";
}

// Mended: no content, or a scrubber as wide as the track, used to divide by zero.
TEST_F(LayoutAidsTest, NoContentOrATrackWideScrubberGivesZero)
{
    CustomScrollbar* bar = Scrollbar();
    Step();
    // Zero content makes the scrubber fill the 400 wide track. No travel is left, so the value and
    // the padding come out as 0 whatever the pointer or the requested value.
    bar->SetScrubberSize(300, 0);
    EXPECT_FLOAT_EQ(bar->ScrubberWidth(), 400);
    EXPECT_EQ(bar->ValueAt(track->mapToGlobal(QPoint(300, 10))), 0);
    bar->ScrollTo(0.7f);
    EXPECT_FLOAT_EQ(bar->PaddingWidth(), 0);
}

TEST_F(LayoutAidsTest, DraggingTheScrubberFollowsThePointer)
{
    CustomScrollbar* bar = Scrollbar();
    Step();
    // Between 50 (half the scrubber) and 350 across the track.
    EXPECT_FLOAT_EQ(bar->ValueAt(track->mapToGlobal(QPoint(200, 10))), 0.5f);
    // ValueAt takes a global position and centres the scrubber on it, so 200 gives (200 - 50) /
    // 300 = 0.5. 10 lies below 50 and 390 above 350, so these two clamp to 0 and 1.
    EXPECT_FLOAT_EQ(bar->ValueAt(track->mapToGlobal(QPoint(10, 10))), 0);
    EXPECT_FLOAT_EQ(bar->ValueAt(track->mapToGlobal(QPoint(390, 10))), 1);
    const QPoint local(50, 10);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), QPointF(scrubber->mapToGlobal(local)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(scrubber, &press);
    EXPECT_FLOAT_EQ(raised.back(), 0) << "a press at the scrubber's centre on the start";
}

TEST_F(LayoutAidsTest, LayoutHelperRebuildsNowLaterOrBoth)
{
    auto* w = Hidden();
    auto* helper = Engine::AddComponent<LayoutHelper>(w);
    helper->RefreshOnStart = true;
    w->show();
    screen->show();
    Step();
    EXPECT_EQ(helper->RefreshCount(), 0) << "a frame after it starts";
    Step();
    EXPECT_EQ(helper->RefreshCount(), 1);
    // Does one rebuild inside the call and another a frame later, so the count goes from 1 to 2
    // and then to 3.
    helper->RefreshLayoutBoth();
    EXPECT_EQ(helper->RefreshCount(), 2);
    Step();
    EXPECT_EQ(helper->RefreshCount(), 3);
}

TEST_F(LayoutAidsTest, ScreenAdapterFitsTheHeight)
{
    auto* element = Hidden();
    auto* adapter = Engine::AddComponent<LayoutElementScreenAdapter>(element);
    adapter->canvas = screen;
    adapter->TopMargin = 40;
    adapter->BottomMargin = 60;
    adapter->MaxSize = 900;
    element->show();
    screen->show();
    Step();
    EXPECT_EQ(element->minimumHeight(), 800 - 100) << "a short screen: its height less the margins";
    // At 800 high the result, 700, was under MaxSize. Now 1200 - 100 = 1100 is over it, so 900
    // wins.
    Resize(1280, 1200);
    Step();
    EXPECT_EQ(element->minimumHeight(), 900) << "a tall one: the maximum";
}

TEST_F(LayoutAidsTest, WidthResizerFollowsItsReference)
{
    auto* reference = new QWidget(screen);
    reference->setGeometry(0, 0, 300, 10);
    auto* item = new QWidget(screen);
    item->setGeometry(20, 50, 10, 30);
    auto* resizer = Engine::AddComponent<ItemWidthResizer>(item);
    resizer->ReferenceItem = reference;
    // The offset is added to the reference's width: 300 - 40 = 260, later 500 - 40 = 460. The
    // item's position and height stay as set.
    resizer->offset = -40;
    screen->show();
    Step();
    EXPECT_EQ(item->geometry(), QRect(20, 50, 260, 30));
    reference->resize(500, 10);
    Step();
    EXPECT_EQ(item->width(), 460);
    EXPECT_FLOAT_EQ(resizer->refPrevWidth, 500);
}
}
