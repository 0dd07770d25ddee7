#include "engine/core/Callback.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
// What a popup or a switch holds for whoever opened it.
struct Holder {
    Callback<int> onChoice;
};
}

TEST(CallbackTest, CallSaysWhetherTheHolderOutlivedIt)
{
    auto holder = std::make_unique<Holder>();
    QStringList calls;
    EXPECT_TRUE(holder->onChoice(1)) << "nothing set: the holder is still there";
    holder->onChoice = [&](int v) { calls << QString::number(v); };
    EXPECT_TRUE(holder->onChoice(2));
    holder->onChoice = [&](int v) {
        calls << QString::number(v);
        holder.reset();  // the opener closed the screen holding the popup
    };
    EXPECT_FALSE(holder->onChoice(3));
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(calls, QStringList({"2", "3"}));
}

TEST(CallbackTest, ACallbackThatReplacesOrClearsItselfFinishesItsCall)
{
    Holder holder;
    QStringList calls;
    holder.onChoice = [&](int v) {
        holder.onChoice = [&](int w) { calls << QString("next:%1").arg(w); };
        calls << QString("first:%1").arg(v);  // the replaced function is still running
    };
    EXPECT_TRUE(holder.onChoice(1));
    EXPECT_TRUE(holder.onChoice(2));
    holder.onChoice = [&](int v) {
        holder.onChoice = nullptr;
        calls << QString("last:%1").arg(v);
    };
    EXPECT_TRUE(holder.onChoice(3));
    EXPECT_FALSE(holder.onChoice);
    EXPECT_EQ(calls, QStringList({"first:1", "next:2", "last:3"}));
}

TEST(CallbackTest, ACopyTakesTheFunctionNotTheLife)
{
    // A copy kept elsewhere outlives the holder it was copied from, and says so.
    auto holder = std::make_unique<Holder>();
    int calls = 0;
    holder->onChoice = [&](int) { ++calls; };
    const Callback<int> copy = holder->onChoice;
    const std::function<void(int)> plain = holder->onChoice.Function();
    holder.reset();
    EXPECT_TRUE(copy(1));
    plain(2);
    EXPECT_EQ(calls, 2);
}
