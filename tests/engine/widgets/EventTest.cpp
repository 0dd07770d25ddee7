/*
 * Checks in which order an event calls its listeners and what happens when a listener changes the
 * event, destroys it, or loses its owner. Listeners are mostly lambdas that write to a local log
 * or counter; a test raises the event with Invoke and compares the result. Persistent listeners
 * run first and survive RemoveAllListeners, while code-added ones are removed by it, by id, or
 * with their owner. The tests with owners run on the engine fixture, because a component is
 * destroyed only at the end of a frame and Step is what runs one.
 */
#include "engine/widgets/Event.h"

#include "engine/core/Behaviour.h"
#include "engine/core/EngineObject.h"
#include "tests/support/EngineFixture.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The two kinds are added alternately, so calling them in plain order of adding would fail here.
TEST(EventTest, PersistentListenersRunFirstThenCodeAddedInOrder)
{
    Event<int> e;
    QStringList calls;
    e.AddListener([&](int v) { calls << QString("code1:%1").arg(v); });
    e.AddPersistentListener([&](int v) { calls << QString("layout1:%1").arg(v); });
    e.AddListener([&](int v) { calls << QString("code2:%1").arg(v); });
    e.AddPersistentListener([&](int v) { calls << QString("layout2:%1").arg(v); });
    e.Invoke(7);
    EXPECT_EQ(calls, QStringList({"layout1:7", "layout2:7", "code1:7", "code2:7"}));
}

TEST(EventTest, RemoveAllListenersKeepsTheLayoutsBindings)
{
    Event<> e;
    int layout = 0, code = 0;
    e.AddPersistentListener([&] { ++layout; });
    e.AddListener([&] { ++code; });
    e.AddListener([&] { ++code; });
    e.RemoveAllListeners();
    e.Invoke();
    EXPECT_EQ(layout, 1);
    EXPECT_EQ(code, 0);
    // The two counts are separate: this one covers code-added listeners and leaves out the
    // persistent one that still ran.
    EXPECT_EQ(e.ListenerCount(), 0);
    EXPECT_EQ(e.PersistentListenerCount(), 1);
}

TEST(EventTest, RemoveListenerById)
{
    Event<> e;
    QStringList calls;
    e.AddListener([&] { calls << "a"; });
    // The id is kept because a lambda cannot be compared with another, so nothing else could name
    // this listener later.
    const auto b = e.AddListener([&] { calls << "b"; });
    e.RemoveListener(b);
    e.Invoke();
    EXPECT_EQ(calls, QStringList({"a"}));
}

TEST(EventTest, ListenerThatRemovesListenersDuringInvoke)
{
    Event<> e;
    QStringList calls;
    e.AddListener([&] {
        calls << "first";
        // This also removes the listener that is running, which then goes on to use its captures,
        // so the raise must keep it alive until it returns.
        e.RemoveAllListeners();
        e.AddListener([&] { calls << "added later"; });
    });
    e.AddListener([&] { calls << "removed before its turn"; });
    e.Invoke();
    EXPECT_EQ(calls, QStringList({"first"})) << "removed ones are skipped, added ones wait for the next raise";
    e.Invoke();
    // "first" appears once although there were two raises, because it removed itself during the
    // first one.
    EXPECT_EQ(calls, QStringList({"first", "added later"}));
}

TEST(EventTest, ListenerThatDestroysTheOwnerEndsTheRaise)
{
    struct Owner {
        Event<> onClick;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    // Frees the event in the middle of its own raise, along with its listeners, including this
    // one; the second listener must then never run.
    owner->onClick.AddListener([&] { owner.reset(); });
    owner->onClick.AddListener([&] { ++after; });
    owner->onClick.Invoke();  // must not touch the destroyed event
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(EventTest, RaiseSaysWhetherTheEventOutlivedIt)
{
    // What a holder reads before it touches itself again after raising its own event.
    struct Holder {
        Event<int> onChange;
    };
    auto holder = std::make_unique<Holder>();
    int seen = 0;
    holder->onChange.AddListener([&](int v) { seen = v; });
    EXPECT_TRUE(holder->onChange.Invoke(1));
    Event<int> empty;
    // With no listeners nothing could destroy the event, so the answer is true here as well.
    EXPECT_TRUE(empty.Invoke(1));
    holder->onChange.AddListener([&](int) { holder.reset(); });
    // The first listener still runs and sets seen to 2; the second destroys the holder, and false
    // tells the caller not to touch it again.
    EXPECT_FALSE(holder->onChange.Invoke(2));
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(seen, 2);
}

TEST(EventTest, EmptyListenerIsIgnored)
{
    Event<int> e;
    // Id 0 stands for "nothing was added"; an empty function is refused on adding, so the raise
    // has nothing to trip over.
    EXPECT_EQ(e.AddListener({}), 0u);
    e.Invoke(1);
    EXPECT_EQ(e.ListenerCount(), 0);
}

// Listeners added with an owner go with it: a widget, a plain object, or a component the
// engine destroys at the end of a frame.
namespace {
struct OwnerProbe : Behaviour {};

class OwnedListenerTest : public EngineFixture {};
}

// Runs the same steps for each kind of owner. The unowned listener beside the owned one shows that
// only the latter goes.
TEST_F(OwnedListenerTest, ListenerIsNotCalledAfterItsOwnerIsDestroyed)
{
    enum class Kind { Object, Widget, Component };
    for (Kind kind : {Kind::Object, Kind::Widget, Kind::Component}) {
        Event<int> e;
        QStringList calls;
        // Deleted last in each round, so the listener disappears because of its owner and not
        // together with the host.
        auto* host = new EngineObject(QStringLiteral("Host"));
        QObject* owner = kind == Kind::Object   ? new QObject(host)
                         : kind == Kind::Widget ? static_cast<QObject*>(new QWidget)
                                                : Engine::AddComponent<OwnerProbe>(host);
        // Turns null by itself when the owner dies, which proves the owner is really gone before
        // the counts are checked.
        QPointer<QObject> watch(owner);
        e.AddListener(owner, [&](int v) { calls << QString("owned:%1").arg(v); });
        e.AddListener([&](int v) { calls << QString("plain:%1").arg(v); });
        e.Invoke(1);
        if (kind == Kind::Component) {
            Engine::Destroy(owner);  // at the end of the frame
            // Without this frame the component would still be alive at the assertion below.
            Step();
        } else {
            delete owner;
        }
        ASSERT_TRUE(watch.isNull());
        EXPECT_EQ(e.ListenerCount(), 1) << int(kind);
        e.Invoke(2);
        EXPECT_EQ(calls, QStringList({"owned:1", "plain:1", "plain:2"})) << int(kind);
        delete host;
    }
}

// The owner is alive when the raise starts and dead when its listener's turn comes, so its life
// has to be checked just before the call, not once at the start.
TEST_F(OwnedListenerTest, OwnerDestroyedByAnEarlierListenerOfTheSameRaise)
{
    Event<> e;
    auto owner = std::make_unique<QObject>();
    QStringList calls;
    e.AddListener([&] {
        calls << "first";
        owner.reset();
    });
    e.AddListener(owner.get(), [&] { calls << "owned"; });
    e.Invoke();
    EXPECT_EQ(calls, QStringList({"first"}));
    EXPECT_EQ(e.ListenerCount(), 1);
}

TEST_F(OwnedListenerTest, OwnedListenersAreCodeAddedOnes)
{
    Event<> e;
    QObject owner;
    QStringList calls;
    e.AddListener(&owner, [&] { calls << "owned"; });
    e.AddPersistentListener([&] { calls << "layout"; });
    e.AddListener([&] { calls << "code"; });
    e.Invoke();
    EXPECT_EQ(calls, QStringList({"layout", "owned", "code"})) << "the layout's bindings still run first";
    const auto id = e.AddListener(&owner, [&] { calls << "removed by id"; });
    e.RemoveListener(id);
    // Takes both the owned and the plain listener; the one added last has already gone by its id,
    // so only the persistent one is left.
    e.RemoveAllListeners();
    calls.clear();
    e.Invoke();
    EXPECT_EQ(calls, QStringList({"layout"}));
    EXPECT_EQ(e.ListenerCount(), 0);
    EXPECT_EQ(e.PersistentListenerCount(), 1);
}

TEST_F(OwnedListenerTest, NullOwnerAddsNothing)
{
    Event<> e;
    int calls = 0;
    // The cast selects the overload that takes an owner. A null owner is refused with id 0 rather
    // than treated as a listener without an owner.
    EXPECT_EQ(e.AddListener(static_cast<QObject*>(nullptr), [&] { ++calls; }), 0u);
    e.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(e.ListenerCount(), 0);
}

TEST_F(OwnedListenerTest, ScreensRebuiltOverALongLivedEventLeaveNoSlotsBehind)
{
    // A screen adds its listener to an event that outlives it, then is replaced: without a
    // raise in between, the listeners of the gone screens (and what they hold) are freed.
    Event<> e;
    // An owner that stays alive throughout: clearing out dead listeners must not take its listener
    // along.
    QObject keeper;
    int kept = 0;
    e.AddListener(&keeper, [&] { ++kept; });
    // Weak pointers show whether a listener still holds its state without keeping that state alive
    // themselves.
    std::vector<std::weak_ptr<int>> held;
    for (int rebuild = 0; rebuild < 1000; ++rebuild) {
        auto screen = std::make_unique<QObject>();
        auto state = std::make_shared<int>(rebuild);
        held.push_back(state);
        // The screen and the local pointer both go at the end of the round, so after that only the
        // copy inside the listener can keep the state alive.
        e.AddListener(screen.get(), [state] { ++*state; });
    }
    const auto stillHeld = std::count_if(held.begin(), held.end(), [](const auto& w) { return !w.expired(); });
    // Dead listeners are cleared while others are being added, but not at once for each, so a few
    // of the 1000 may still be held.
    EXPECT_LE(stillHeld, 32) << "freed as the list grows, not kept until a raise";
    e.Invoke();
    EXPECT_EQ(kept, 1);
    // The raise has cleared the remainder, which leaves the keeper's listener as the only one.
    EXPECT_TRUE(std::all_of(held.begin(), held.end(), [](const auto& w) { return w.expired(); }));
    EXPECT_EQ(e.ListenerCount(), 1);
}
