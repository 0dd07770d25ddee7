/*
 * Drives real widgets with mouse events to check how canvases stack, which of them catches the
 * pointer, and how groups and layouts affect their children. The pointer rule behind most tests is
 * that a canvas catches the pointer just where it has content, so a full-size layer leaves the
 * controls beneath it usable. Blockers are the exception, covering their whole area to catch
 * clicks outside a panel. Sorting layers and the focus selection are shared by the whole process,
 * so tests that change them reset them at the end.
 */
#include "engine/core/EngineObject.h"
#include "engine/widgets/Blocker.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/FocusSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/LayoutUtility.h"
#include "tests/engine/widgets/MouseHelpers.h"
#include "tests/engine/widgets/WidgetFixture.h"

#include <QGraphicsOpacityEffect>

namespace {
class CanvasTest : public WidgetFixture {
protected:
    // Qt keeps sibling widgets in stacking order, so a higher index among the window's children
    // means nearer to the viewer.
    int StackIndex(QWidget* w) { return int(window->children().indexOf(w)); }
};
}

TEST_F(CanvasTest, CanvasesStackBySortingLayerThenOrder)
{
    Canvas::SetSortingLayers({"Default", "Popups"});
    // The negative order is deliberate: the layer is compared first, so this canvas still ends up
    // above order 10 in the default layer.
    auto* popup = new Canvas(window.get(), -5, "Popups");
    auto* high = new Canvas(window.get(), 10);
    auto* low = new Canvas(window.get(), 1);
    auto* unknownLayer = new Canvas(window.get(), 0, "Nope");  // sorts as the first layer
    EXPECT_LT(StackIndex(unknownLayer), StackIndex(low));
    EXPECT_LT(StackIndex(low), StackIndex(high));
    EXPECT_LT(StackIndex(high), StackIndex(popup));
    // A new order restacks at once: 20 now passes high's 10, but no order lifts a canvas out of
    // its layer, so the popup stays on top.
    low->SetSortOrder(20);
    EXPECT_LT(StackIndex(high), StackIndex(low));
    EXPECT_LT(StackIndex(low), StackIndex(popup));
    // The layers are static, and canvases in later tests would otherwise sort by this list.
    Canvas::SetSortingLayers({});
}

TEST_F(CanvasTest, AFullSizeCanvasLetsThePointerThroughWhereItIsEmpty)
{
    auto* base = new Canvas(window.get(), 0);
    auto* below = new Button("Below", base);
    below->setGeometry(10, 10, 100, 30);
    below->show();
    auto* overlay = new Canvas(window.get(), 5);
    auto* above = new Button("Above", overlay);
    above->setGeometry(200, 10, 100, 30);
    above->show();
    base->show();
    overlay->show();
    int belowClicks = 0, aboveClicks = 0;
    below->onClick.AddListener([&] { ++belowClicks; });
    above->onClick.AddListener([&] { ++aboveClicks; });
    // The overlay covers the window, but its one button starts at x 200, so at this place it is
    // empty and the click goes through to the canvas below.
    Mouse::Click(below);
    Mouse::Click(above);
    EXPECT_EQ(belowClicks, 1);
    EXPECT_EQ(aboveClicks, 1);
    overlay->SetHitTesting(false);
    Mouse::Click(above);
    EXPECT_EQ(aboveClicks, 1) << "hit testing off: the overlay's content ignores the pointer";
}

TEST_F(CanvasTest, ACanvasInsideACanvasLetsThePointerThroughWhereBothAreEmpty)
{
    auto* base = new Canvas(window.get(), 0);
    auto* below = new Button("Below", base);
    below->setGeometry(10, 10, 100, 30);
    auto* outer = new Canvas(window.get(), 5);
    auto* inner = new Canvas(outer, 1);  // full size, like a panel layer within a screen's
    auto* above = new Button("Above", inner);
    above->setGeometry(200, 10, 100, 30);
    // The list type is spelled out because the pointers have different types and nothing could be
    // deduced from a bare list.
    for (QWidget* w : std::initializer_list<QWidget*>{below, above, inner, base, outer}) w->show();
    int belowClicks = 0, aboveClicks = 0;
    below->onClick.AddListener([&] { ++belowClicks; });
    above->onClick.AddListener([&] { ++aboveClicks; });
    Mouse::Click(below);
    Mouse::Click(above);
    EXPECT_EQ(belowClicks, 1) << "the empty part of the inner canvas does not catch the pointer";
    EXPECT_EQ(aboveClicks, 1);
    above->move(20, 15);  // now over the button below: the upper layer wins
    // Offset (30, 15) in the lower button is window point (40, 25). The moved button spans x 20 to
    // 119 and y 15 to 44, so it covers that point and takes the click.
    Mouse::Click(below, QPoint(30, 15));
    EXPECT_EQ(belowClicks, 1);
    EXPECT_EQ(aboveClicks, 2);
    above->hide();
    Mouse::Click(below);
    EXPECT_EQ(belowClicks, 2);
}

TEST_F(CanvasTest, AnImageThatStopsCatchingThePointerOpensItsPlaceOnTheCanvas)
{
    auto* base = new Canvas(window.get(), 0);
    auto* below = new Button("Below", base);
    below->setGeometry(10, 10, 100, 30);
    auto* overlay = new Canvas(window.get(), 5);
    auto* shade = new Image(overlay);
    shade->setGeometry(0, 0, 200, 100);
    QColor clear = Qt::white;
    clear.setAlpha(0);
    // Catching depends on the raycast flag and not on what can be seen, so alpha 0 makes no
    // difference to the clicks.
    shade->SetColor(clear);  // fully transparent, yet it catches the pointer
    auto* panel = new QWidget(overlay);
    panel->setGeometry(250, 150, 50, 50);
    for (QWidget* w : std::initializer_list<QWidget*>{below, shade, panel, base, overlay}) w->show();
    int clicks = 0;
    below->onClick.AddListener([&] { ++clicks; });
    Mouse::Click(below);
    EXPECT_EQ(clicks, 0) << "a transparent image still stops the pointer";
    shade->SetRaycastTarget(false);
    Mouse::Click(below);
    EXPECT_EQ(clicks, 1);
    // Blocking is restored and checked again, so the last click can get through only because of
    // the group and not because of the flag.
    shade->SetRaycastTarget(true);
    Mouse::Click(below);
    EXPECT_EQ(clicks, 1);
    CanvasGroup::On(shade)->SetBlocksRaycasts(false);
    Mouse::Click(below);
    EXPECT_EQ(clicks, 2) << "a group that blocks no raycasts lets it through as well";
}

TEST_F(CanvasTest, BlockerSwallowsClicksAndReportsThem)
{
    auto* root = new Canvas(window.get(), 0);
    auto* button = new Button("Under", root);
    button->setGeometry(10, 10, 100, 30);
    button->show();
    auto* panel = new Canvas(root, 100);
    // A canvas fills its parent by default, so this has to be switched off for the small geometry
    // to hold.
    panel->SetFillParent(false);
    panel->setGeometry(150, 150, 100, 100);
    // The panel needs content over its whole area: an empty canvas would let the click on it
    // through to the blocker, and the last count would be wrong.
    auto* content = new QWidget(panel);
    content->setGeometry(panel->rect());
    content->show();
    root->show();
    panel->show();
    Blocker* blocker = Blocker::CreateBelow(panel);
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->objectName(), QString("Blocker"));
    // One below the panel's order of 100, so the blocker covers the rest of the root but never the
    // panel itself.
    EXPECT_EQ(blocker->SortOrder(), 99);
    EXPECT_EQ(blocker->geometry(), root->rect());
    int buttonClicks = 0, blockerClicks = 0;
    button->onClick.AddListener([&] { ++buttonClicks; });
    blocker->onClick.AddListener([&] { ++blockerClicks; });
    Mouse::Click(button);
    EXPECT_EQ(buttonClicks, 0);
    EXPECT_EQ(blockerClicks, 1);
    Mouse::Click(panel);
    EXPECT_EQ(blockerClicks, 1) << "the panel sits above its blocker";
    EXPECT_EQ(Blocker::CreateBelow(nullptr), nullptr);
}

namespace {
// Counts the presses that reach it.
class PressCounter : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        // An unaccepted press would travel on to the parent widget.
        event->accept();
    }
};
}

TEST_F(CanvasTest, ABlockerThatLetsControlsThroughHandsOnPressesOnControlsOnly)
{
    auto* root = new Canvas(window.get(), 0);
    auto* field = new Button("Field", root);  // holds the selection before the panel opens
    field->setGeometry(10, 10, 100, 30);
    auto* button = new Button("Under", root);
    button->setGeometry(10, 60, 100, 30);
    auto* disabled = new Button("Off", root);
    disabled->setGeometry(10, 110, 100, 30);
    disabled->SetInteractable(false);
    auto* plain = new PressCounter(root);
    plain->setGeometry(120, 10, 20, 20);
    auto* panel = new Canvas(root, 100);
    panel->SetFillParent(false);
    panel->setGeometry(150, 150, 100, 100);
    (new QWidget(panel))->setGeometry(panel->rect());
    root->show();
    // Runs before the blocker exists, so the loop shows the controls and the panel only.
    for (QWidget* w : root->findChildren<QWidget*>()) w->show();
    int buttonClicks = 0, blockerClicks = 0;
    button->onClick.AddListener([&] { ++buttonClicks; });

    Blocker* blocker = Blocker::CreateBelow(panel);
    ASSERT_TRUE(blocker);
    blocker->SetLetControlsThrough(true);
    // The listener below hides both, so each case has to bring them back before its click.
    const auto open = [&] {
        panel->show();
        blocker->show();
    };
    blocker->onClick.AddListener([&] {
        ++blockerClicks;
        panel->hide();
        blocker->hide();
    });

    // The selection serves as a marker: it should move only when a press is really handed on to a
    // usable control.
    FocusSystem::Get().SetSelected(field);
    open();
    Mouse::Click(plain);
    EXPECT_EQ(blockerClicks, 1);
    EXPECT_EQ(plain->presses, 0) << "no control: swallowed";
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), field) << "and the selection stays";
    open();
    Mouse::Click(disabled);
    EXPECT_EQ(blockerClicks, 2);
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), field) << "a disabled control is no control";
    open();
    // The blocker's listener runs and hides the panel, then the press goes on to the button. One
    // click therefore raises both counts and moves the selection.
    Mouse::Click(button);
    EXPECT_EQ(blockerClicks, 3);
    EXPECT_EQ(buttonClicks, 1) << "the same click closes the panel and presses the control";
    EXPECT_EQ(FocusSystem::Get().CurrentSelected(), button);
    Mouse::Click(button);
    EXPECT_EQ(buttonClicks, 2);
    EXPECT_EQ(blockerClicks, 3) << "a closed blocker catches nothing";

    // A listener that keeps the panel open keeps the press too.
    blocker->onClick.RemoveAllListeners();
    // This listener counts without hiding anything. The blocker is still open after its notice, so
    // it keeps the press and the button's count stays at 2.
    blocker->onClick.AddListener([&] { ++blockerClicks; });
    open();
    Mouse::Click(button);
    EXPECT_EQ(blockerClicks, 4);
    EXPECT_EQ(buttonClicks, 2);
    Mouse::Click(panel);
    EXPECT_EQ(blockerClicks, 4) << "the panel sits above its blocker";
    // The focus system outlives this test, while the selected button goes away with the window.
    FocusSystem::Get().ClearSelection();
}

TEST_F(CanvasTest, GroupAlphaAndInteractableCoverTheSubtree)
{
    auto* panel = new QWidget(window.get());
    auto* inner = new QWidget(panel);
    auto* button = new Button("In", inner);
    button->setGeometry(0, 0, 80, 30);
    panel->setGeometry(0, 0, 200, 200);
    panel->show();
    inner->show();
    button->show();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    CanvasGroup* outerGroup = CanvasGroup::On(panel);
    EXPECT_EQ(CanvasGroup::On(panel), outerGroup) << "one group per widget";
    outerGroup->SetAlpha(0.5f);
    CanvasGroup::On(inner)->SetAlpha(0.5f);
    // Alphas multiply along the parents: 0.5 of the inner group times 0.5 of the outer one gives
    // 0.25.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button), 0.25f);
    EXPECT_NE(qobject_cast<QGraphicsOpacityEffect*>(panel->graphicsEffect()), nullptr);

    // Set on the outermost widget, yet the button two levels down has to report it, since the
    // state is looked up through all its parents.
    outerGroup->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    Mouse::Click(button);
    EXPECT_EQ(clicks, 0);
    outerGroup->SetInteractable(true);
    EXPECT_TRUE(button->IsInteractable());
    Mouse::Click(button);
    EXPECT_EQ(clicks, 1);

    // The button is still interactable here; the click is lost only because the group no longer
    // catches the pointer.
    outerGroup->SetBlocksRaycasts(false);
    Mouse::Click(button);
    EXPECT_EQ(clicks, 1);
    outerGroup->SetAlpha(1);
    EXPECT_EQ(panel->graphicsEffect(), nullptr) << "an opaque group drops its effect";
}

TEST_F(CanvasTest, LayoutGroupPlacesChildren)
{
    struct Row {
        const char* name;
        LayoutGroup::Direction direction;
        bool reverse;
        Qt::Alignment alignment;
        std::vector<QPoint> expected;  // top-left of children a, b
    };
    // Child a is 30 x 40 and b is 10 x 40, with 20 between them. In a row, b starts at 5 + 30 + 20
    // = 55; reversed, b comes first and a starts at 5 + 10 + 20 = 35. Centred, half of the spare
    // 185 - 60 is 62 after rounding down, plus 5 gives 67, and vertically 72 + 5 gives 77. At the
    // bottom right the inner edge is 190, so a sits at x 190 - 30 and b at 190 - 10, and the 100
    // tall column starts at y 90.
    const std::vector<Row> rows = {
        {"horizontal, padding and spacing",
         LayoutGroup::Direction::Horizontal,
         false,
         Qt::AlignLeft | Qt::AlignTop,
         {{5, 5}, {55, 5}}},
        {"reversed", LayoutGroup::Direction::Horizontal, true, Qt::AlignLeft | Qt::AlignTop, {{35, 5}, {5, 5}}},
        // The area inside the padding is 185 x 185; the row is 60 long.
        {"centred", LayoutGroup::Direction::Horizontal, false, Qt::AlignCenter, {{67, 77}, {117, 77}}},
        {"vertical to the bottom right",
         LayoutGroup::Direction::Vertical,
         false,
         Qt::AlignRight | Qt::AlignBottom,
         {{160, 90}, {180, 150}}},
    };
    for (const Row& row : rows) {
        // The host lives for one row and takes its layout and both children with it.
        QWidget host(window.get());
        host.setGeometry(0, 0, 200, 200);
        auto* layout = new LayoutGroup(row.direction, &host);
        layout->SetPadding(QMargins(5, 5, 10, 10));
        layout->SetSpacing(20);
        layout->SetReverseArrangement(row.reverse);
        layout->SetChildAlignment(row.alignment);
        auto* a = new QWidget;
        auto* b = new QWidget;
        // A plain widget has no size hint of its own, so without this the layout would have no
        // size to place it with.
        LayoutGroup::SetPreferredSize(a, QSize(30, 40));
        LayoutGroup::SetPreferredSize(b, QSize(10, 40));
        layout->addWidget(a);
        layout->addWidget(b);
        host.show();
        // Places the children now instead of waiting for the event loop, so the positions can be
        // read right away.
        LayoutUtility::ForceRebuildLayoutImmediate(&host);
        EXPECT_EQ(a->pos(), row.expected[0]) << row.name;
        EXPECT_EQ(b->pos(), row.expected[1]) << row.name;
        // The hint includes the padding: a row is 5 + 30 + 20 + 10 + 10 = 75 wide and 5 + 40 + 10
        // = 55 high, a column 5 + 30 + 10 = 45 wide and 5 + 40 + 20 + 40 + 10 = 115 high.
        EXPECT_EQ(layout->sizeHint(),
                  row.direction == LayoutGroup::Direction::Horizontal ? QSize(75, 55) : QSize(45, 115))
            << row.name;
    }
}

TEST_F(CanvasTest, ScreenPointToLocalPoint)
{
    auto* w = new QWidget(window.get());
    w->setGeometry(30, 40, 100, 50);
    w->show();
    QPointF local;
    ASSERT_TRUE(LayoutUtility::ScreenPointToLocalPointInRectangle(w, w->mapToGlobal(QPoint(7, 9)), &local));
    EXPECT_EQ(local, QPointF(7, 9));
    // The widget is 100 x 50, so (99, 49) is its last pixel and x = 100 already lies outside.
    EXPECT_TRUE(LayoutUtility::RectangleContainsScreenPoint(w, w->mapToGlobal(QPoint(99, 49))));
    EXPECT_FALSE(LayoutUtility::RectangleContainsScreenPoint(w, w->mapToGlobal(QPoint(100, 10))));
    // A null widget counts as a miss and gives false.
    EXPECT_FALSE(LayoutUtility::ScreenPointToLocalPointInRectangle(nullptr, QPoint(), &local));
}
