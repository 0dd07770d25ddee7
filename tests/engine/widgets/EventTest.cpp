#include "engine/widgets/Event.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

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
    EXPECT_EQ(e.ListenerCount(), 0);
    EXPECT_EQ(e.PersistentListenerCount(), 1);
}

TEST(EventTest, RemoveListenerById)
{
    Event<> e;
    QStringList calls;
    e.AddListener([&] { calls << "a"; });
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
        e.RemoveAllListeners();
        e.AddListener([&] { calls << "added later"; });
    });
    e.AddListener([&] { calls << "removed before its turn"; });
    e.Invoke();
    EXPECT_EQ(calls, QStringList({"first"})) << "removed ones are skipped, added ones wait for the next raise";
    e.Invoke();
    EXPECT_EQ(calls, QStringList({"first", "added later"}));
}

TEST(EventTest, ListenerThatDestroysTheOwnerEndsTheRaise)
{
    struct Owner {
        Event<> onClick;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    owner->onClick.AddListener([&] { owner.reset(); });
    owner->onClick.AddListener([&] { ++after; });
    owner->onClick.Invoke();  // must not touch the destroyed event
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(EventTest, EmptyListenerIsIgnored)
{
    Event<int> e;
    EXPECT_EQ(e.AddListener({}), 0u);
    e.Invoke(1);
    EXPECT_EQ(e.ListenerCount(), 0);
}
