/*
 * Checks a wrapper that ties a callback to a QObject's lifetime: calls pass through with their
 * arguments while the object lives and are silently dropped afterwards.
 */
#include "engine/core/WhileAlive.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

TEST(WhileAliveTest, CallsThroughWhileTheOwnerLivesAndNeverAfter)
{
    auto owner = std::make_unique<QObject>();
    QStringList calls;
    std::function<void(int, const QString&)> callback =
        WhileAlive(owner.get(), [&](int n, const QString& s) { calls << QString("%1:%2").arg(n).arg(s); });
    callback(1, "a");
    owner.reset();
    callback(2, "b");
    EXPECT_EQ(calls, QStringList({"1:a"}));
}

TEST(WhileAliveTest, NullOwnerNeverCalls)
{
    int calls = 0;
    // A null owner counts as one already gone, not as a request for an unguarded callback.
    std::function<void()> callback = WhileAlive(nullptr, [&] { ++calls; });
    callback();
    EXPECT_EQ(calls, 0);
}

TEST(WhileAliveTest, OwnerDestroyedByTheCallbackItselfEndsCleanly)
{
    // A reply handler that closes its own screen: the next call finds the owner gone.
    auto owner = std::make_unique<QObject>();
    int calls = 0;
    std::function<void()> callback = WhileAlive(owner.get(), [&] {
        ++calls;
        // This destroys the owner while the wrapper's call is still on the stack, so the wrapper
        // must not touch the owner after the callback returns.
        owner.reset();
    });
    callback();
    callback();
    EXPECT_EQ(calls, 1);
}
