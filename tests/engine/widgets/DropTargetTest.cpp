// Drop targets of a pointer drag: which target hears enter, exit and drop, and in what order
// against the source's end of drag, for the shapes a drag meets on a screen.
#include "engine/core/EngineObject.h"
#include "engine/widgets/PointerHandler.h"
#include "tests/engine/widgets/MouseHelpers.h"
#include "tests/engine/widgets/WidgetFixture.h"

#include <QPointer>
#include <QStringList>

#include <functional>

namespace {
// One log for every handler in a scene, which is what makes the order between source and targets
// comparable. It outlives a single test, so each test must clear it before use.
QStringList calls;

// The dragged side. It logs the begin and the end of the drag, so the targets' notices can be
// placed between them.
class Source : public PointerHandler {
public:
    void OnBeginDrag(const PointerEventData&) override { calls << "Source.Begin"; }
    void OnEndDrag(const PointerEventData&) override { calls << "Source.End"; }
};

// Logs each notice under its own name, which keeps two targets in one scene apart in the shared
// log.
class Target : public PointerHandler {
public:
    explicit Target(QString name) : _name(std::move(name)) {}
    // Source does not override this, and moves over it log no Enter.
    bool WantsDrop() const override { return true; }
    bool WantsPress() const override { return false; }
    void OnDragEnter(const PointerEventData&) override { calls << _name + ".Enter"; }
    void OnDragExit(const PointerEventData&) override { calls << _name + ".Exit"; }
    void OnDrop(const PointerEventData& e) override
    {
        calls << _name + ".Drop";
        dropTarget = e.target;
    }
    QPointer<QWidget> dropTarget;

private:
    QString _name;
};

// The pointers do not own the widgets; the window's child tree does. Cases get the scene by
// reference, so one that deletes a widget can set its pointer to null.
struct DragScene {
    QWidget* source = nullptr;
    QWidget* outer = nullptr;  // a target
    QWidget* inner = nullptr;  // a target inside outer
    QWidget* ghost = nullptr;  // over both, transparent for the mouse
    QWidget* empty = nullptr;  // no target
};

struct DragCase {
    // Also becomes the end of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    std::function<void(DragScene&)> drag;  // after the press on the source
    // The whole log, including the "Source.Begin" that SetUp has already caused.
    QStringList expected;
};

// Moves with the left button held, as a drag needs. The point is in the coordinates of the widget
// passed, not of the window.
void DragTo(QWidget* over, QPoint at = QPoint(5, 5)) { Mouse::Move(over, at, Qt::LeftButton); }

// Builds the scene and starts the drag, so a case holds only the moves and the release that make
// it different.
class DropTargetTest : public WidgetFixture, public ::testing::WithParamInterface<DragCase> {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        calls.clear();
        s.source = Place(QRect(0, 0, 50, 50));
        s.outer = Place(QRect(100, 0, 200, 150));
        // Made by hand because Place would parent it to the window; it has to be a child of the
        // outer target to test nesting. Its geometry is relative to outer, so it starts at (200,
        // 20) in the window.
        s.inner = new QWidget(s.outer);
        s.inner->setGeometry(100, 20, 60, 60);
        s.inner->show();
        s.empty = Place(QRect(0, 200, 100, 80));
        // Spans x 90 to 129 in the window while outer starts at x 100, so the right 30 pixels of
        // the ghost lie over outer.
        s.ghost = Place(QRect(90, 0, 40, 40));
        s.ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
        s.ghost->raise();
        Engine::AddComponent<Source>(s.source);
        Engine::AddComponent<Target>(s.outer, "Outer");
        Engine::AddComponent<Target>(s.inner, "Inner");
        Mouse::Move(s.source, QPoint(10, 10));
        // Pressed at (10, 10) and then moved 20 pixels each way, which is enough to begin the
        // drag; this is why each expected list opens with "Source.Begin".
        Mouse::Press(s.source, QPoint(10, 10));
        DragTo(s.source, QPoint(30, 30));  // past the threshold: the drag begins over no target
    }
    // Takes a rectangle in window coordinates. The window is the parent and deletes the widget at
    // the end, unless a case has done so already.
    QWidget* Place(const QRect& r)
    {
        auto* w = new QWidget(window.get());
        w->setGeometry(r);
        w->show();
        return w;
    }
    DragScene s;
};
}  // namespace

TEST_P(DropTargetTest, NoticesComeInOrder)
{
    GetParam().drag(s);
    EXPECT_EQ(calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DropTargetTest,
    ::testing::Values(
        DragCase{"one_target",
                 [](DragScene& s) {
                     // Window position (150, 100): inside outer, but clear of both the inner
                     // target and the ghost.
                     DragTo(s.outer, QPoint(50, 100));
                     DragTo(s.outer, QPoint(60, 110));  // moving within keeps the target
                     Mouse::Release(s.outer, QPoint(60, 110));
                 },
                 {"Source.Begin", "Outer.Enter", "Outer.Drop", "Source.End"}},
        DragCase{"nested_takes_the_nearest",
                 [](DragScene& s) {
                     DragTo(s.outer, QPoint(50, 100));
                     // Inner lies within outer, yet outer hears an exit: one target is current at
                     // a time, and the old one's exit comes before the new one's enter.
                     DragTo(s.inner);
                     DragTo(s.outer, QPoint(50, 100));
                     DragTo(s.inner);
                     Mouse::Release(s.inner, QPoint(5, 5));
                 },
                 {"Source.Begin", "Outer.Enter", "Outer.Exit", "Inner.Enter", "Inner.Exit", "Outer.Enter",
                  "Outer.Exit", "Inner.Enter", "Inner.Drop", "Source.End"}},
        DragCase{"under_the_ghost",
                 [](DragScene& s) {
                     // The event is sent to the ghost itself, at window position (120, 10), which
                     // is (20, 10) in outer.
                     DragTo(s.ghost, QPoint(30, 10));  // the ghost covers the outer target here
                     Mouse::Release(s.ghost, QPoint(30, 10));
                 },
                 {"Source.Begin", "Outer.Enter", "Outer.Drop", "Source.End"}},
        DragCase{"released_outside",
                 [](DragScene& s) {
                     DragTo(s.outer, QPoint(50, 100));
                     // The exit comes from this move, so the release finds no current target and
                     // only the source hears of it.
                     DragTo(s.empty);
                     Mouse::Release(s.empty, QPoint(5, 5));
                 },
                 {"Source.Begin", "Outer.Enter", "Outer.Exit", "Source.End"}},
        DragCase{"released_on_a_target_no_move_reached",
                 [](DragScene& s) { Mouse::Release(s.outer, QPoint(50, 100)); },
                 {"Source.Begin", "Outer.Enter", "Outer.Drop", "Source.End"}},
        DragCase{"target_destroyed_mid_drag",
                 [](DragScene& s) {
                     DragTo(s.inner);
                     // Worked out while inner still exists; it gives (105, 25) in outer, the same
                     // spot on the screen.
                     QPoint at = s.inner->mapTo(s.outer, QPoint(5, 5));
                     // Deleted while it is the current target: no "Inner.Exit" is expected, and
                     // the next move enters outer.
                     delete s.inner;
                     s.inner = nullptr;
                     DragTo(s.outer, at);  // the outer target is under the pointer now
                     // The same again for outer, this time followed directly by the release, which
                     // must reach the source without touching the deleted target.
                     delete s.outer;
                     s.outer = nullptr;
                     Mouse::Release(s.empty, QPoint(5, 5));
                 },
                 {"Source.Begin", "Inner.Enter", "Outer.Enter", "Source.End"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Asks the lookup functions directly, without a drag, and so runs on the plain fixture with a
// scene of its own.
TEST_F(WidgetFixture, ADisabledTargetIsPassedOverForTheNextAbove)
{
    calls.clear();
    auto* outer = new QWidget(window.get());
    outer->setGeometry(0, 0, 200, 200);
    auto* inner = new QWidget(outer);
    inner->setGeometry(10, 10, 50, 50);
    outer->show();
    inner->show();
    auto* outerTarget = Engine::AddComponent<Target>(outer, "Outer");
    auto* innerTarget = Engine::AddComponent<Target>(inner, "Inner");
    // Global coordinates, as the lookup expects; the point is (15, 15) in outer, so both targets
    // cover it.
    const QPoint over = inner->mapToGlobal(QPoint(5, 5));
    EXPECT_EQ(PointerHandler::DropTargetAt(window.get(), over), innerTarget);
    // Disables the component, not its widget: inner is still the widget under the pointer, and the
    // search goes on to its parent.
    innerTarget->SetEnabled(false);
    EXPECT_EQ(PointerHandler::DropTargetAt(window.get(), over), outerTarget);
    // Looks at the given widget alone, so it answers null where DropTargetAt went on to outer.
    EXPECT_EQ(PointerHandler::DropTargetOf(inner), nullptr);
}
