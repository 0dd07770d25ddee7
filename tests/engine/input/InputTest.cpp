/*
 * Checks the frame-based input state: events are injected, or sent through a Qt window, between
 * frames, and the next Step turns them into down and up edges that last one frame. Held keys and
 * the touch count change at once, without waiting for a frame. The state is static and shared by
 * all tests, so the fixture resets it after installing the input hook.
 */
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {
class InputTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::Install();
        Input::ResetForTests();
    }
};
}

TEST_F(InputTest, KeyEdgesLastExactlyOneFrame)
{
    Input::InjectKeyDown(Qt::Key_A);
    EXPECT_FALSE(Input::GetKeyDown(Qt::Key_A)) << "edges appear when the next frame begins";
    EXPECT_TRUE(Input::GetKey(Qt::Key_A));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Qt::Key_A));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(Qt::Key_A));
    EXPECT_TRUE(Input::GetKey(Qt::Key_A));
    Input::InjectKeyUp(Qt::Key_A);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Qt::Key_A));
    EXPECT_FALSE(Input::GetKey(Qt::Key_A));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(Qt::Key_A));
}

TEST_F(InputTest, EdgesBetweenFrames)
{
    struct Row {
        const char* name;
        std::function<void()> inject;
        // The expected state of Key_B after the one Step that follows the injection.
        bool down, up, held, anyInput;
    };
    const std::vector<Row> rows = {
        {"press and release in one frame shows both edges",
         [] {
             // Both edges fall between the same two frames. Neither may cancel the other, though
             // the key no longer counts as held.
             Input::InjectKeyDown(Qt::Key_B);
             Input::InjectKeyUp(Qt::Key_B);
         },
         true, true, false, true},
        {"a repeated press is one press",
         [] {
             Input::InjectKeyDown(Qt::Key_B);
             Input::InjectKeyDown(Qt::Key_B);
         },
         true, false, true, true},
        {"a release without a press is nothing", [] { Input::InjectKeyUp(Qt::Key_B); }, false, false, false, false},
        {"losing the focus releases held keys",
         [this] {
             Input::InjectKeyDown(Qt::Key_B);
             // This frame uses up the down edge, so the frame checked below sees only the release.
             Step();
             Input::ReleaseAll();
         },
         false, true, false, true},
    };
    for (const Row& row : rows) {
        // All rows use the same key, and the repeated press leaves it held, so each row needs a
        // clean start.
        Input::ResetForTests();
        row.inject();
        Step();
        EXPECT_EQ(Input::GetKeyDown(Qt::Key_B), row.down) << row.name;
        EXPECT_EQ(Input::GetKeyUp(Qt::Key_B), row.up) << row.name;
        EXPECT_EQ(Input::GetKey(Qt::Key_B), row.held) << row.name;
        // A release alone counts as input too: the focus row expects true here with no down edge.
        EXPECT_EQ(Input::AnyInputThisFrame(), row.anyInput) << row.name;
        // Follows the down edge, not the held state: the first row expects true although the key
        // is already up.
        EXPECT_EQ(Input::AnyKeyboardKeyDown(), row.down) << row.name;
    }
}

TEST_F(InputTest, MouseButtonsPositionAndScroll)
{
    Input::InjectMouseMove(QPoint(40, 50));
    Input::InjectMouseDown(Qt::LeftButton);
    Input::InjectScroll(QPointF(0, 1));
    Input::InjectScroll(QPointF(0, 2));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(Qt::LeftButton));
    EXPECT_FALSE(Input::GetMouseButtonDown(Qt::RightButton));
    EXPECT_TRUE(Input::AnyKey());
    EXPECT_FALSE(Input::AnyKeyboardKeyDown()) << "a button is no key";
    EXPECT_EQ(Input::MousePosition(), QPoint(40, 50));
    // Scroll injected between two frames adds up, 1 + 2 = 3, and is back at zero one frame later.
    EXPECT_EQ(Input::MouseScrollDelta(), QPointF(0, 3));
    Input::InjectMouseUp(Qt::LeftButton);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(Qt::LeftButton));
    EXPECT_FALSE(Input::AnyKey());
    EXPECT_EQ(Input::MouseScrollDelta(), QPointF(0, 0));
    Step();
    EXPECT_FALSE(Input::AnyInputThisFrame());
}

TEST_F(InputTest, WindowKeyEventsAreCountedOnce)
{
    QWidget window;
    window.resize(100, 100);
    // The native window behind windowHandle() is created by showing the widget; before that the
    // handle is null.
    window.show();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &press);
    // The last argument marks this as an auto-repeat, which must not count as a new press.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(window.windowHandle(), &repeat);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Qt::Key_Return));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &release);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(Qt::Key_Return));
    EXPECT_FALSE(Input::GetKey(Qt::Key_Return));
}

TEST_F(InputTest, TouchCountIsInjectableAndFollowsTouchEvents)
{
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::InjectTouchCount(2);
    // Unlike key edges, the touch count is readable at once, with no Step in between.
    EXPECT_EQ(Input::TouchCount(), 2);
    Input::ReleaseAll();
    EXPECT_EQ(Input::TouchCount(), 0) << "losing the window lifts every finger";
    // A negative count is clamped to zero.
    Input::InjectTouchCount(-3);
    EXPECT_EQ(Input::TouchCount(), 0);
}
