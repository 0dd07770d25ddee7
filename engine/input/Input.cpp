/*
 * Keeps one shared record of what is held and what has changed, and answers the polling queries
 * from it. The Inject calls change the held state at once and note the change among the pending
 * edges. BeginFrame then turns those into the current frame's edges, which the Down, Up and scroll
 * queries read. A held query can therefore already be true while the matching Down query still
 * waits for the next frame.
 */
#include "engine/input/Input.h"

#include "engine/core/FrameDriver.h"
#include "engine/input/InputEventFilter.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace {
// Sets and flags rather than one last event, so a key tapped between two frames shows up as both
// down and up.
struct Edges {
    QSet<int> keysDown, keysUp;
    Qt::MouseButtons buttonsDown, buttonsUp;
    QPointF scroll;
    bool moved = false;
    bool Any() const
    {
        return !keysDown.isEmpty() || !keysUp.isEmpty() || buttonsDown || buttonsUp || moved || !scroll.isNull();
    }
};

struct State {
    QSet<int> keysHeld;
    Qt::MouseButtons buttonsHeld;
    QPoint mouse;
    int touches = 0;
    Edges pending;  // gathered since the last frame began
    Edges frame;    // this frame's
    bool installed = false;
};

State& S()
{
    static State state;
    return state;
}
}

void Input::Install()
{
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(new InputEventFilter(app));
    FrameDriver::Get().AddFrameBeginHook([] { Input::BeginFrame(); });
}

void Input::ResetForTests()
{
    State& s = S();
    // The flag must survive the reset: a second Install would add another filter and hook, and a
    // second BeginFrame in one frame would replace the edges with the emptied pending set.
    const bool installed = s.installed;
    s = State{};
    s.installed = installed;
}

void Input::BeginFrame()
{
    State& s = S();
    s.frame = s.pending;
    s.pending = Edges{};
}

bool Input::GetKey(Qt::Key key) { return S().keysHeld.contains(key); }
bool Input::GetKeyDown(Qt::Key key) { return S().frame.keysDown.contains(key); }
bool Input::GetKeyUp(Qt::Key key) { return S().frame.keysUp.contains(key); }
bool Input::GetMouseButton(Qt::MouseButton button) { return S().buttonsHeld.testFlag(button); }
bool Input::GetMouseButtonDown(Qt::MouseButton button) { return S().frame.buttonsDown.testFlag(button); }
bool Input::GetMouseButtonUp(Qt::MouseButton button) { return S().frame.buttonsUp.testFlag(button); }
bool Input::AnyKey() { return !S().keysHeld.isEmpty() || S().buttonsHeld; }
bool Input::AnyKeyboardKey() { return !S().keysHeld.isEmpty(); }
bool Input::AnyKeyboardKeyDown() { return !S().frame.keysDown.isEmpty(); }
bool Input::AnyKeyDown() { return !S().frame.keysDown.isEmpty() || S().frame.buttonsDown; }
// A key held without any new edge still counts, so a long press is input in every frame it lasts.
bool Input::AnyInputThisFrame() { return S().frame.Any() || AnyKey(); }
QPoint Input::MousePosition() { return S().mouse; }
QPointF Input::MouseScrollDelta() { return S().frame.scroll; }
int Input::TouchCount() { return S().touches; }
void Input::InjectTouchCount(int count) { S().touches = std::max(0, count); }

void Input::InjectKeyDown(Qt::Key key)
{
    State& s = S();
    if (s.keysHeld.contains(key)) return;  // auto-repeat is not a new press
    s.keysHeld.insert(key);
    s.pending.keysDown.insert(key);
}

void Input::InjectKeyUp(Qt::Key key)
{
    State& s = S();
    // A release without a recorded press is dropped, for example one that arrives after ReleaseAll
    // has already reported that key as up.
    if (!s.keysHeld.remove(key)) return;
    s.pending.keysUp.insert(key);
}

void Input::InjectMouseDown(Qt::MouseButton button)
{
    State& s = S();
    if (s.buttonsHeld.testFlag(button)) return;
    s.buttonsHeld |= button;
    s.pending.buttonsDown |= button;
}

void Input::InjectMouseUp(Qt::MouseButton button)
{
    State& s = S();
    if (!s.buttonsHeld.testFlag(button)) return;
    s.buttonsHeld &= ~Qt::MouseButtons(button);
    s.pending.buttonsUp |= button;
}

void Input::InjectMouseMove(QPoint globalPosition)
{
    State& s = S();
    if (s.mouse == globalPosition) return;
    s.mouse = globalPosition;
    s.pending.moved = true;
}

// Steps add up until the next frame: two events of one notch read as 2.
void Input::InjectScroll(QPointF steps) { S().pending.scroll += steps; }

void Input::ReleaseAll()
{
    State& s = S();
    // Each held key gets its up edge before the set is cleared, so code waiting for a release
    // still sees one.
    for (int key : std::as_const(s.keysHeld)) s.pending.keysUp.insert(key);
    s.keysHeld.clear();
    s.pending.buttonsUp |= s.buttonsHeld;
    s.buttonsHeld = {};
    s.touches = 0;
}
