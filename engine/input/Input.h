#pragma once
// Per-frame key and pointer state. Qt events are recorded as they arrive (from the window
// level only, so a propagated event counts once); at the start of each frame the edges
// gathered since the last frame become this frame's "down" and "up", visible for exactly
// one frame. Tests inject the same events by hand.
#include <QPoint>
#include <QPointF>
#include <Qt>

class Input {
public:
    // Installs the application event filter and the frame hooks (once; later calls do nothing).
    static void Install();
    // Clears every state and pending edge; the filter and hooks stay installed.
    static void ResetForTests();

    static bool GetKey(Qt::Key key);
    static bool GetKeyDown(Qt::Key key);
    static bool GetKeyUp(Qt::Key key);
    static bool GetMouseButton(Qt::MouseButton button);
    static bool GetMouseButtonDown(Qt::MouseButton button);
    static bool GetMouseButtonUp(Qt::MouseButton button);
    static bool AnyKey();      // any key or mouse button held
    static bool AnyKeyDown();  // any key or mouse button went down this frame
    static bool AnyKeyboardKey();  // any key held (no mouse button)
    // Any key went down this frame (no mouse button), also one already released again: a tap
    // that begins and ends between two frames.
    static bool AnyKeyboardKeyDown();
    // Any key, button, pointer move or scroll this frame (the idle timer's "still here").
    static bool AnyInputThisFrame();

    static QPoint MousePosition();      // global (screen) coordinates
    static QPointF MouseScrollDelta();  // wheel steps this frame (one notch = 1)
    // Fingers on a touch screen now (0 with a mouse).
    static int TouchCount();

    // Injection, as if the window had received the event.
    static void InjectKeyDown(Qt::Key key);
    static void InjectKeyUp(Qt::Key key);
    static void InjectMouseDown(Qt::MouseButton button);
    static void InjectMouseUp(Qt::MouseButton button);
    static void InjectMouseMove(QPoint globalPosition);
    static void InjectScroll(QPointF steps);
    static void InjectTouchCount(int count);
    // Releases everything held (the window lost the focus: no key may stay stuck).
    static void ReleaseAll();

    // Called by the frame hooks; public so a driver without hooks can call them.
    static void BeginFrame();
};
