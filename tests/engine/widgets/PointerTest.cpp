/*
 * Checks which pointer handlers hear of a mouse action, and in what order, on three nested
 * widgets: outer, inner and leaf. Probe components write their calls into one shared list of
 * strings, Mouse sends the input through the window, and the tests compare the list with the
 * expected sequence. Probes are attached after the fixture has parked the pointer outside the
 * widgets, so the first move onto them counts as an enter.
 */
#include "engine/core/EngineObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PointerHandler.h"
#include "tests/engine/widgets/MouseHelpers.h"
#include "tests/engine/widgets/WidgetFixture.h"

#include <QStringList>

namespace {
// Shared by the probes of a test so that the order between different handlers shows too; SetUp
// empties it for the next test.
QStringList calls;

// Logs each call as name and event. Drag and scroll entries also carry a number, the horizontal
// drag delta or the vertical scroll delta, as in "Inner.Drag20". With `press` false it declines
// presses but still hears enter and exit.
class Probe : public PointerHandler {
public:
    Probe(QString name, bool press = true) : _name(std::move(name)), _press(press) {}
    bool WantsPress() const override { return _press; }
    bool WantsScroll() const override { return true; }
    void OnPointerEnter(const PointerEventData&) override { calls << _name + ".Enter"; }
    void OnPointerExit(const PointerEventData&) override { calls << _name + ".Exit"; }
    void OnPointerDown(const PointerEventData&) override { calls << _name + ".Down"; }
    void OnPointerUp(const PointerEventData&) override { calls << _name + ".Up"; }
    void OnPointerClick(const PointerEventData&) override { calls << _name + ".Click"; }
    void OnBeginDrag(const PointerEventData&) override { calls << _name + ".BeginDrag"; }
    void OnDrag(const PointerEventData& e) override { calls << _name + QString(".Drag%1").arg(e.delta.x()); }
    void OnEndDrag(const PointerEventData&) override { calls << _name + ".EndDrag"; }
    void OnScroll(const PointerEventData& e) override { calls << _name + QString(".Scroll%1").arg(e.scrollDelta.y()); }

private:
    QString _name;
    bool _press;
};

class PointerTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        calls.clear();
        outer = new QWidget(window.get());
        outer->setGeometry(0, 0, 300, 200);
        inner = new QWidget(outer);
        inner->setGeometry(50, 50, 100, 100);
        leaf = new QWidget(inner);  // no handler of its own
        // In window coordinates inner covers 50 to 149 both ways and leaf 60 to 99, so a point in
        // leaf lies in all three widgets.
        leaf->setGeometry(10, 10, 40, 40);
        outer->show();
        inner->show();
        leaf->show();
        Mouse::Move(window.get(), QPoint(390, 290));  // start outside outer
    }
    QWidget* outer = nullptr;
    QWidget* inner = nullptr;
    QWidget* leaf = nullptr;
};
}

TEST_F(PointerTest, EnterAndExitForEveryAncestor)
{
    Engine::AddComponent<Probe>(outer, "Outer");
    Engine::AddComponent<Probe>(inner, "Inner");
    Mouse::Move(outer, QPoint(10, 10));
    EXPECT_EQ(calls, QStringList({"Outer.Enter"}));
    Mouse::Move(leaf, QPoint(5, 5));
    EXPECT_EQ(calls, QStringList({"Outer.Enter", "Inner.Enter"})) << "entering a child does not exit the parent";
    Mouse::Move(outer, QPoint(10, 10));
    EXPECT_EQ(calls, QStringList({"Outer.Enter", "Inner.Enter", "Inner.Exit"}));
    Mouse::Move(window.get(), QPoint(390, 290));
    EXPECT_EQ(calls, QStringList({"Outer.Enter", "Inner.Enter", "Inner.Exit", "Outer.Exit"}));
}

TEST_F(PointerTest, PressGoesToTheNearestHandlerUpTheChain)
{
    Engine::AddComponent<Probe>(outer, "Outer");
    Engine::AddComponent<Probe>(inner, "Inner");
    Mouse::Click(leaf);
    // Click() moves the pointer first, which logs the enters; they are dropped here because only
    // the press sequence matters.
    calls.removeIf([](const QString& c) { return c.endsWith("Enter"); });
    EXPECT_EQ(calls, QStringList({"Inner.Down", "Inner.Up", "Inner.Click"}));
}

TEST_F(PointerTest, HoverOnlyHandlerLetsPressesThrough)
{
    Engine::AddComponent<Probe>(outer, "Outer");
    // The press on leaf climbs past inner, whose probe declines it, and ends at outer.
    Engine::AddComponent<Probe>(inner, "Inner", false);
    Mouse::Click(leaf);
    calls.removeIf([](const QString& c) { return c.endsWith("Enter"); });
    EXPECT_EQ(calls, QStringList({"Outer.Down", "Outer.Up", "Outer.Click"}));
}

TEST_F(PointerTest, DragBeginsPastTheThresholdAndSuppressesTheClick)
{
    Engine::AddComponent<Probe>(inner, "Inner");
    Mouse::Move(inner, QPoint(20, 20));
    Mouse::Press(inner, QPoint(20, 20));
    Mouse::Move(inner, QPoint(24, 20), Qt::LeftButton);  // below the threshold
    // The first move went 4 px and stayed silent. This one begins the drag, and its delta of 20
    // counts from the press at x = 20, not from the last move at 24; the next delta is 45 - 40 =
    // 5.
    Mouse::Move(inner, QPoint(40, 20), Qt::LeftButton);
    Mouse::Move(inner, QPoint(45, 20), Qt::LeftButton);
    Mouse::Release(inner, QPoint(45, 20));
    calls.removeIf([](const QString& c) { return c.endsWith("Enter"); });
    EXPECT_EQ(calls, QStringList({"Inner.Down", "Inner.BeginDrag", "Inner.Drag20", "Inner.Drag5", "Inner.Up",
                                  "Inner.EndDrag"}));
}

TEST_F(PointerTest, ReleaseOutsideIsNoClick)
{
    Engine::AddComponent<Probe>(inner, "Inner");
    Mouse::Move(inner, QPoint(5, 5));
    Mouse::Press(inner, QPoint(5, 5));
    // The press grab still delivers this release to the pressed widget, so inner hears Up although
    // the pointer is over outer; no click follows.
    Mouse::Release(outer, QPoint(280, 5));  // a jump, no drag notices in between
    calls.removeIf([](const QString& c) { return c.endsWith("Enter"); });
    EXPECT_EQ(calls, QStringList({"Inner.Down", "Inner.Up", "Inner.Exit"})) << "the exit waits for the release";
}

TEST_F(PointerTest, ScrollAndDisabledHandler)
{
    auto* probe = Engine::AddComponent<Probe>(inner, "Inner");
    // Beside the leaf: a synthetic wheel event is not passed on to parents as a real one is.
    Mouse::Wheel(inner, QPoint(80, 80), 2);
    EXPECT_EQ(calls.filter("Scroll"), QStringList({"Inner.Scroll2"}));
    probe->SetEnabled(false);
    calls.clear();
    // This moves onto leaf as well as pressing it, so the empty list shows that a disabled handler
    // hears neither enters nor presses.
    Mouse::Click(leaf);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(PointerTest, HandlerOnAControlOnlyListens)
{
    auto* button = new Button("Go", inner);
    button->setGeometry(0, 0, 80, 30);
    button->show();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Engine::AddComponent<Probe>(button, "Button");
    Mouse::Click(button);
    // The handler must not swallow the press: the button's own onClick fires exactly once while
    // the probe logs the full sequence.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(calls, QStringList({"Button.Enter", "Button.Down", "Button.Up", "Button.Click"}));
}
